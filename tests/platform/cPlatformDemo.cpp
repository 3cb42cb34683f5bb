// A small scene in a window, to look at the window backend by eye (and under Xvfb):
// pictures turned, mirrored and faded, a button that shrinks while pressed, a moving quad.
// Usage: platform_demo [frames] [snapshot.png]
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <numbers>
#include <string>

#include "platform/display/cButton.h"
#include "platform/display/cImage.h"
#include "platform/display/cQuad.h"
#include "platform/sdl/cSdlHost.h"

// Without a first argument, or with one that is not a number, the frame count passed on is 0.
int main(int argc, char** argv) {
    std::uint64_t frames = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 0;
    cHostOptions o;
    o.storageDirectory = "/tmp/rovanel-platform-demo";
    std::string err;
    auto host = cSdlHost::create(o, &err);
    // Where no window can be opened, the reason goes to the error stream and the exit code is 1.
    if (!host) {
        std::cerr << err << "\n";
        return 1;
    }
    cStage& stage = host->stage();
    stage.setColor(0x203040);
    stage.setMultitouchEnabled(true);
    // Makes a 120 by 60 opaque texture with stripes 20 pixels wide. Columns 0 to 19 take the
    // second colour, 20 to 39 the first, and so on.
    auto stripes = [](unsigned c1, unsigned c2) {
        std::vector<std::uint8_t> px(120 * 60 * 4);
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 120; ++x) {
                unsigned c = (x / 20) % 2 ? c1 : c2;
                std::uint8_t* p = &px[(y * 120 + x) * 4];
                p[0] = (c >> 16) & 0xFF;
                p[1] = (c >> 8) & 0xFF;
                p[2] = c & 0xFF;
                p[3] = 255;
            }
        return cTexture::fromData(std::make_shared<cTextureData>(120, 60, std::move(px), "stripes"));
    };
    auto turned = std::make_shared<cImage>(stripes(0xE04030, 0xF0D040));
    turned->setPosition(200, 100);
    turned->setRotation(std::numbers::pi / 6);
    stage.addChild(turned);
    auto mirrored = std::make_shared<cImage>(stripes(0x30A0E0, 0xFFFFFF));
    mirrored->setPosition(600, 120);
    // Mirrored and doubled, the picture extends 240 pixels to the left of its position, over x 360
    // to 600.
    mirrored->setScaleX(-2);
    mirrored->setAlpha(0.6);
    stage.addChild(mirrored);
    auto button = std::make_shared<cButton>(stripes(0x40C040, 0x208020), stripes(0xC04040, 0x802020));
    button->setPosition(400, 400);
    button->addTriggeredListener([&](const cEvent&) { host->runtime().log->log("button triggered"); });
    stage.addChild(button);
    auto mover = std::make_shared<cQuad>(60, 60, 0xFFFFFF);
    mover->setY(300);
    stage.addChild(mover);
    // The quad moves 8 pixels a frame and starts again at the left edge; on a stage 960 wide that
    // is every 120 frames. The pointer is captured by reference, because a copy kept in the quad's
    // own listener would make the quad own itself.
    mover->onEnterFrame([&](const cEvent&) { mover->setX(std::fmod(stage.frameCount() * 8.0, stage.stageWidth())); });
    stage.addEventListener(cEventType::KeyDown, [&](const cEvent& e) {
        host->runtime().log->log("key " + std::to_string(e.keyCode));
        // Quitting ends the loop in run(), so the snapshot and the summary below still follow.
        if (e.keyCode == 27) host->quit();
    });
    host->run(frames);
    // The snapshot is the second argument, so a frame count must be given before it. A failed save
    // is reported but leaves the exit code at 0.
    if (argc > 2 && !host->saveSnapshot(argv[2], &err)) std::cerr << err << "\n";
    std::cout << "renderer " << host->rendererName() << ", frames " << host->frameCount() << "\n";
    return 0;
}
