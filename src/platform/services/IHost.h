#pragma once

#include <cstdint>
#include <string>

#include "platform/display/cStage.h"
#include "platform/display/cTextureCache.h"
#include "platform/services/cRuntime.h"

// A backend: the window with SDL (cSdlHost) or the headless runner (cHeadlessHost). It owns
// the stage, the runtime services and the texture cache, and runs the frame loop: every frame
// it turns waiting input into key, touch and activate events on the stage, then sends one
// EnterFrame, then draws the stage.
class IHost {
public:
    virtual ~IHost() = default;

    virtual cStage& stage() = 0;
    virtual cRuntime& runtime() = 0;
    virtual cTextureCache& textures() = 0;

    // Runs frames until quit() or the window closes, or until maxFrames frames (0: no limit)
    // have run. Returns the number of frames run by this call.
    virtual std::uint64_t run(std::uint64_t maxFrames = 0) = 0;
    // Makes run() return after the current frame.
    virtual void quit() = 0;
    virtual std::uint64_t frameCount() const = 0;
    // Writes what the stage shows now as a PNG; false with a message in error if it failed.
    virtual bool saveSnapshot(const std::string& pngPath, std::string* error = nullptr) = 0;
    virtual bool headless() const = 0;
};
