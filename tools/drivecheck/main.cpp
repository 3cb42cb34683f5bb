// drivecheck: drops the game's vehicle at a level's start and drives right holding
// accelerate, leaning to keep level, with the physics alone. Reports where it stalls,
// falls out of the level, or lies on its roof, and which save point windows and whether
// the finish window it reaches. A quick test of new ground, not a proof of play.
//
//   drivecheck --level 7 --clip assets/levels/exLevel7_collision.svg --clips assets/clips
//              [--frames 4000] [--start X Y] [--path path.txt]
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "CDriveVehicle.h"
#include "CLevelFactory.h"
#include "platform/vector/cClipLibrary.h"
#include "platform/vector/cVectorClip.h"
#include "tovrin/CParticleEngine.h"

namespace {

// An upright rectangle in level units with y growing downward, so top is the smaller y. The test
// takes in all four edges: a window 30 wide at left 500 holds both x 500 and x 530.
struct Zone {
    double left, top, width, height;
    bool holds(double x, double y) const { return x >= left && x <= left + width && y >= top && y <= top + height; }
};

// Returns 2 so that main can hand it straight back, which keeps bad arguments apart from the 1 of
// a failed run.
int usage() {
    std::cerr << "usage: drivecheck --level N --clip CLIP.svg --clips DIR [--frames N] [--start X Y] [--path FILE]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int level = 0, frames = 4000;
    std::string clipPath, clipsDir, pathFile;
    bool haveStart = false;
    double startX = 0.0, startY = 0.0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Steps i on only when an argument is left. A flag at the very end gets nullptr, fails its
        // own test and every later one in the chain, and so ends in usage().
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* value = nullptr;
        if (arg == "--level" && (value = next())) level = std::atoi(value);
        else if (arg == "--clip" && (value = next())) clipPath = value;
        else if (arg == "--clips" && (value = next())) clipsDir = value;
        else if (arg == "--path" && (value = next())) pathFile = value;
        else if (arg == "--frames" && (value = next())) frames = std::atoi(value);
        else if (arg == "--start" && i + 2 < argc) {
            // Takes two arguments, which is why the test above asks for i + 2 and does not go
            // through next().
            startX = std::strtod(argv[++i], nullptr);
            startY = std::strtod(argv[++i], nullptr);
            haveStart = true;
        } else return usage();
    }
    auto levelClass = CLevelFactory::create(level);
    // Level stays 0 when --level is left out or is no number; the factory has no class 0, so that
    // case ends here as well.
    if (!levelClass || clipPath.empty() || clipsDir.empty()) return usage();

    std::string error;
    const std::filesystem::path clipFile(clipPath);
    // The library is opened on the clip's own folder and asked for the bare name:
    // assets/levels/exLevel7_collision.svg gives the folder assets/levels and the clip
    // exLevel7_collision.
    cClipLibrary levelClips(clipFile.parent_path().string());
    cClipLibrary vehicleClips(clipsDir);
    cVectorClip::Ptr collision = levelClips.create(clipFile.stem().string(), &error);
    if (!collision) {
        std::cerr << "drivecheck: " << error << "\n";
        return 1;
    }
    cVectorClip::Ptr hit = collision->getChildByName("mcHit");
    cVectorClip::Ptr place = collision->getChildByName("mcVehiclePlace");
    cVectorClip::Ptr body = vehicleClips.create("dmCarBody", &error);
    cVectorClip::Ptr back = vehicleClips.create("dmWheel2", &error);
    cVectorClip::Ptr front = vehicleClips.create("dmWheel", &error);
    if (!hit || !place || !body || !back || !front) {
        std::cerr << "drivecheck: missing clip or child: " << error << "\n";
        return 1;
    }
    // Has to come before the place is set to 0, 0 below, or the start drawn in the clip would be
    // lost.
    if (!haveStart) {
        startX = place->x();
        startY = place->y();
    }
    // init() wants the place emptied and at the origin; the start goes in as startX and startY
    // instead, so the body's x and y can be compared with level positions in the loop.
    place->setX(0.0);
    place->setY(0.0);
    place->removeChildren();

    // Save point windows and the finish window from the description, as the game reads them.
    const cLevelNode root = levelClass->getLevelDescription();
    std::vector<Zone> savePoints;
    // Stays without size if the level has no finish node. The overlap test in the loop is strict,
    // so such a window can't be reached and the run ends some other way.
    Zone finish{0, 0, 0, 0};
    for (const auto& node : root.children) {
        // The window begins 100 above the node: a save point at (500, 300) covers x 500 to 530 and
        // y 200 to 430.
        if (node.name == "_FLD_BONUS__savePoint") savePoints.push_back({node.x, node.y - 100.0, 30.0, 230.0});
        if (node.name == "_FLD_LEVEL_Finish") finish = {std::trunc(node.x), std::trunc(node.y), 150.0, 270.0};
    }

    CParticleEngine engine(hit, 7.0);
    CDriveVehicle vehicle;
    vehicle.init(place, engine, body, back, front, startX, startY);

    std::ofstream path;
    if (!pathFile.empty()) path.open(pathFile);
    // One flag for each save point, so that each is reported only on the first frame that reaches
    // it.
    std::vector<bool> reached(savePoints.size(), false);
    double bestX = startX;
    int bestFrame = 0, deathFrames = 0, mask = CVehicle::KM_ACCELERATE;
    bool finished = false;
    std::printf("start (%.1f, %.1f)\n", startX, startY);
    for (int frame = 1; frame <= frames; ++frame) {
        // Both steps run before the position is read, so all the checks below judge the state this
        // frame ended in. The key mask chosen below acts from the next frame on.
        engine.process();
        vehicle.process();
        const double x = body->x(), y = body->y(), angle = vehicle.getVehicleAngle();
        if (path) path << x << ' ' << y << '\n';

        // Lean: nose up is a negative angle when facing right.
        mask = CVehicle::KM_ACCELERATE;
        // On the ground the slope itself tilts the body, so up to 35 degrees is left alone; in the
        // air 8 is the limit. At angle -20 the driver does nothing on the ground but leans forward
        // in the air.
        const double limit = vehicle.onGround() ? 35.0 : 8.0;
        if (angle < -limit) mask |= CVehicle::KM_MOVE_BODY_FORWARD;
        else if (angle > limit) mask |= CVehicle::KM_MOVE_BODY_BACK;
        vehicle.setKeyState(mask);

        for (std::size_t i = 0; i < savePoints.size(); ++i) {
            if (!reached[i] && savePoints[i].holds(x, y)) {
                reached[i] = true;
                std::printf("frame %d: save point %zu at (%.1f, %.1f)\n", frame, i + 1, x, y);
            }
        }
        // Overlap of a box around the body (30 left, 20 right, 30 up, 40 down) with the finish
        // window. Edges that only touch don't count: with the window's left at 1000, x 980 misses
        // and x 981 is in.
        const double l = std::max(x - 30.0, finish.left), r = std::min(x + 20.0, finish.left + finish.width);
        const double t = std::max(y - 30.0, finish.top), b = std::min(y + 40.0, finish.top + finish.height);
        if (l < r && t < b) {
            std::printf("frame %d: finish at (%.1f, %.1f)\n", frame, x, y);
            finished = true;
            break;
        }
        if (vehicle.checkDeathPoints(*hit)) {
            // Counts frames in a row, and one free frame starts the count again. The test for
            // exactly 13 prints once for each spell; the run goes on, since the vehicle may still
            // roll free.
            if (++deathFrames == 13) std::printf("frame %d: WRECK at (%.1f, %.1f), angle %.0f\n", frame, x, y, angle);
        } else {
            deathFrames = 0;
        }
        if (y > 2000.0) {
            std::printf("frame %d: FELL out of the level at x %.1f\n", frame, x);
            break;
        }
        // Progress is a gain of more than 1 over the best x, so jitter on the spot doesn't count
        // but a slow crawl does once its small steps add up. Without such a gain the run stops 121
        // frames after the last one; rolling back counts as no gain.
        if (x > bestX + 1.0) {
            bestX = x;
            bestFrame = frame;
        } else if (frame - bestFrame > 120) {
            std::printf("frame %d: STALL at (%.1f, %.1f), angle %.0f, best x %.1f\n", frame, x, y, angle, bestX);
            break;
        }
        if (frame % 48 == 0) std::printf("  frame %d (%.1f, %.1f) angle %.0f %s\n", frame, x, y, angle, vehicle.onGround() ? "ground" : "air");
    }
    // bestX moves only in gains of more than 1, so the farthest point reached may lie up to 1
    // beyond the number printed.
    std::printf("%s; best x %.1f\n", finished ? "FINISHED" : "not finished", bestX);
    // Only the finish decides the exit code; save points passed by and wrecks are just printed.
    return finished ? 0 : 1;
}
