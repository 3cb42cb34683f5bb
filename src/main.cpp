// The game program. Runs in a window by default; --headless runs the same game without a
// window or audio, as fast as it can, and ends by itself.
//
//   rovanel [--headless] [--frames N] [--snapshot FILE.png [--at-frame N]] [--level N]
//           [--storage DIR] [--size WxH] [--replay FILE] [--record FILE]
//
// --replay feeds recorded input to a headless run (its level unless --level says otherwise);
// --record writes the input of the session's first level played to a replay file at its end.
// A headless run ends by printing one JSON line of the play's results on standard output.
//
// The assets folder is "assets" beside the program, or the folder named by ROVANEL_ASSETS.
// Log lines go to standard error. A missing or damaged vehicle clip or atlas ends the program
// at once with status 1 and a message naming the file; a bad command line or replay, with 2.

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "cAssets.h"
#include "cMain.h"
#include "cReplay.h"
#include "cReplayRunner.h"
#include "cRovanel.h"
#include "platform/headless/cHeadlessHost.h"
#include "platform/sdl/cSdlHost.h"
#include "platform/services/cHostOptions.h"

namespace {

// A headless run without --frames stops after one minute of game time.
constexpr std::uint64_t DEFAULT_HEADLESS_FRAMES = 24 * 60;

struct cOptions {
    bool headless = false;
    std::uint64_t frames = 0;  // 0: until the window closes (headless: the default above)
    std::string snapshot;
    std::uint64_t atFrame = 0;  // 0: at the end of the run
    int level = 0;              // 0: start with the logo
    std::string storage;
    int width = 960;
    int height = 640;
    std::string replay;
    std::string record;
};

const char* const USAGE =
    "usage: rovanel [--headless] [--frames N] [--snapshot FILE.png [--at-frame N]] [--level N]\n"
    "               [--storage DIR] [--size WxH]\n";

bool parseCount(const std::string& text, std::uint64_t& out) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 12) return false;
    out = std::stoull(text);
    return true;
}

bool parseSize(const std::string& text, int& width, int& height) {
    const std::size_t x = text.find('x');
    std::uint64_t w = 0, h = 0;
    if (x == std::string::npos || !parseCount(text.substr(0, x), w) || !parseCount(text.substr(x + 1), h)) return false;
    if (w < 1 || h < 1 || w > 16384 || h > 16384) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

// Reads the command line; false with a message for anything it does not understand.
bool parseOptions(int argc, char** argv, cOptions& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--frames") {
            if (!value(v)) return false;
            if (!parseCount(v, options.frames) || options.frames == 0) {
                error = "--frames needs a number of frames above 0";
                return false;
            }
        } else if (arg == "--snapshot") {
            if (!value(options.snapshot)) return false;
        } else if (arg == "--at-frame") {
            if (!value(v)) return false;
            if (!parseCount(v, options.atFrame) || options.atFrame == 0) {
                error = "--at-frame needs a frame number above 0";
                return false;
            }
        } else if (arg == "--level") {
            if (!value(v)) return false;
            std::uint64_t level = 0;
            if (!parseCount(v, level) || level < 1 || level > 9) {
                error = "--level needs a level from 1 to 9";
                return false;
            }
            options.level = static_cast<int>(level);
        } else if (arg == "--storage") {
            if (!value(options.storage)) return false;
        } else if (arg == "--replay" || arg == "--record") {
            if (i + 1 >= argc) {
                error = arg + " needs a file";
                return false;
            }
            (arg == "--replay" ? options.replay : options.record) = argv[++i];
        } else if (arg == "--size") {
            if (!value(v)) return false;
            if (!parseSize(v, options.width, options.height)) {
                error = "--size needs WIDTHxHEIGHT, for example 960x640";
                return false;
            }
        } else {
            error = "unknown option " + arg;
            return false;
        }
    }
    if (options.atFrame != 0 && options.snapshot.empty()) {
        error = "--at-frame goes with --snapshot";
        return false;
    }
    return true;
}

// The assets folder: ROVANEL_ASSETS, else "assets" beside the program.
std::string assetDirectory(const std::string& basePath, const char* argv0) {
    if (const char* env = std::getenv("ROVANEL_ASSETS"); env && *env) return env;
    std::filesystem::path base = basePath;
    if (basePath.empty()) base = std::filesystem::path(argv0 ? argv0 : "").parent_path();
    return (base / "assets").string();
}

}  // namespace

int main(int argc, char** argv) {
    // A write beyond the file size limit (ulimit -f) then fails like one to a full disk, and the
    // storage logs it, instead of the signal ending the program.
    std::signal(SIGXFSZ, SIG_IGN);

    cOptions options;
    std::string error;
    if (!parseOptions(argc, argv, options, error)) {
        std::cerr << "rovanel: " << error << '\n' << USAGE;
        return 2;
    }

    cHostOptions hostOptions;
    hostOptions.width = options.width;
    hostOptions.height = options.height;
    hostOptions.storageDirectory = options.storage;

    std::unique_ptr<IHost> host;
    if (options.headless) {
        host = std::make_unique<cHeadlessHost>(hostOptions);
    } else {
        host = cSdlHost::create(hostOptions, &error);
        if (!host) {
            std::cerr << "rovanel: no window could be opened: " << error << '\n'
                      << "rovanel: --headless runs the game without one\n";
            return 1;
        }
    }

    auto entry = std::make_shared<cMain>(*host, assetDirectory(host->runtime().basePath, argv[0]));
    // No level can be played without the vehicle clips and the atlas: they are read now,
    // before anything is shown, rather than found wanting at a level's start.
    if (!cAssets::checkEssentials(error)) {
        std::cerr << "rovanel: " << error << '\n' << "rovanel: the game cannot run without this file\n";
        return 1;
    }
    if (options.headless) {
        // A phone brings the application to the foreground at launch; the window backend
        // does so when the window first has focus.
        static_cast<cHeadlessHost&>(*host).activate();
    }
    if (!options.replay.empty() && !options.headless) {
        std::cerr << "rovanel: --replay goes with --headless\n";
        return 2;
    }
    if (!options.replay.empty() && options.level == 0) {
        cReplay replay;
        if (!cReplay::load(options.replay, replay, error)) {
            std::cerr << "rovanel: " << error << '\n';
            return 2;
        }
        options.level = replay.level;
    }
    cReplayRecorder recorder;
    if (!options.record.empty()) {
        recorder.attach(host->stage());
    }
    if (options.level != 0) {
        cRovanel& root = *cRovanel::instance();
        root.setCurrentLevel(options.level);
        root.changeMode("Game");
    }

    std::uint64_t frames = options.frames;
    if (frames == 0 && options.headless) frames = DEFAULT_HEADLESS_FRAMES;

    int status = 0;
    if (options.headless) {
        std::string json;
        status = cReplayRunner::runHeadless(static_cast<cHeadlessHost&>(*host), options.replay, options.frames,
                                            options.snapshot, options.atFrame, error, json);
        if (!error.empty()) std::cerr << "rovanel: " << error << '\n';
        std::cout << json << std::endl;
    }
    auto snapshot = [&]() {
        if (!host->saveSnapshot(options.snapshot, &error)) {
            std::cerr << "rovanel: snapshot not written: " << error << '\n';
            status = 1;
        }
    };
    if (options.headless) {
        // Run above.
    } else if (options.atFrame != 0) {
        const std::uint64_t ran = host->run(options.atFrame);
        snapshot();
        // The rest of the run, unless the window was closed or the game ended it.
        if (ran == options.atFrame && (frames == 0 || frames > options.atFrame)) {
            host->run(frames == 0 ? 0 : frames - options.atFrame);
        }
    } else {
        host->run(frames);
        if (!options.snapshot.empty()) snapshot();
    }

    if (!options.record.empty() && !recorder.replay().save(options.record, error)) {
        std::cerr << "rovanel: " << error << '\n';
        status = 1;
    }
    entry.reset();
    return status;
}
