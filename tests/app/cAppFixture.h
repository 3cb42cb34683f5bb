#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "cAppMode.h"
#include "cAssets.h"
#include "cMain.h"
#include "cRovanel.h"
#include "platform/display/cBitmapFont.h"
#include "platform/display/cButton.h"
#include "platform/display/cImage.h"
#include "platform/display/cStage.h"
#include "platform/headless/cHeadlessHost.h"

// A whole application on the headless host: its own empty storage folder, the assets the
// build made, and helpers to touch objects and find pictures on the screen.
class cAppFixture {
public:
    static std::string assetDirectory() { return std::string(ROVANEL_BINARY_DIR) + "/assets"; }

    // An empty folder of its own for each test (ctest runs tests side by side).
    static std::string freshStorage(const std::string& name) {
        std::string folder = name;
        if (const auto* test = ::testing::UnitTest::GetInstance()->current_test_info()) {
            folder = std::string(test->test_suite_name()) + "." + test->name() + "." + name;
            for (char& c : folder) {
                if (c == '/') c = '_';
            }
        }
        const std::filesystem::path dir = std::filesystem::path(ROVANEL_BINARY_DIR) / "test-storage" / "app" / folder;
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        return dir.string() + "/";
    }

    cAppFixture(const std::string& name, int width = 960, int height = 640) {
        cHostOptions options;
        options.width = width;
        options.height = height;
        options.storageDirectory = freshStorage(name);
        m_storage = options.storageDirectory;
        m_host = std::make_unique<cHeadlessHost>(options);
    }

    ~cAppFixture() {
        m_main.reset();
        cBitmapFont::unregisterFont("GameFont");
    }

    // Starts the application: the entry object puts the root on the stage (the logo shows).
    void start() { m_main = std::make_shared<cMain>(*m_host, assetDirectory()); }

    cHeadlessHost& host() { return *m_host; }
    cRovanel& root() { return *cRovanel::instance(); }
    cAppMode* mode() { return root().currentMode(); }
    template <class T>
    T* modeAs() {
        return dynamic_cast<T*>(mode());
    }
    const std::string& storage() const { return m_storage; }

    void step(int frames = 1) { m_host->step(static_cast<std::uint64_t>(frames)); }

    // A touch that begins and ends on the middle of the object, one frame each.
    void tap(const cDisplayObject& object) {
        const cRectangle box = object.getBounds(nullptr);
        tapAt(box.x + box.width / 2.0, box.y + box.height / 2.0);
    }
    void tapAt(double x, double y) {
        m_host->touchBegan(1, x, y);
        step();
        m_host->touchEnded(1, x, y);
        step();
    }

    // Registers the counter font as the game mode does at every level start.
    static void registerGameFont() {
        auto font = cBitmapFont::parse(cAssets::getTexture("FontArialTexture"), cAssets::FontArialXml(), "FontArialXml");
        ASSERT_TRUE(font);
        cBitmapFont::registerFont("GameFont", font);
    }

    // Every picture shown below the object (a button shows its picture as an image too).
    static void collectPictures(const cDisplayObject& object, std::vector<const cTexture*>& out) {
        if (auto image = dynamic_cast<const cImage*>(&object)) out.push_back(image->texture().get());
        if (auto sprite = dynamic_cast<const cSprite*>(&object)) {
            for (const auto& child : sprite->children()) collectPictures(*child, out);
        }
    }
    // How many times the named image is shown below the object.
    static int countPicture(const cDisplayObject& object, const std::string& name) {
        std::vector<const cTexture*> pictures;
        collectPictures(object, pictures);
        const cTexture* wanted = cAssets::getTexture(name).get();
        int n = 0;
        for (const cTexture* t : pictures) n += t == wanted ? 1 : 0;
        return n;
    }

    std::string snapshotPath(const std::string& name) const {
        const std::filesystem::path dir = std::filesystem::path(ROVANEL_BINARY_DIR) / "snapshots" / "app";
        std::filesystem::create_directories(dir);
        return (dir / (name + ".png")).string();
    }

private:
    std::unique_ptr<cHeadlessHost> m_host;
    std::shared_ptr<cMain> m_main;
    std::string m_storage;
};
