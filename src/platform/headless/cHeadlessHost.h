#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "platform/headless/cFrameClock.h"
#include "platform/headless/cRecordingUrlOpener.h"
#include "platform/headless/cSilentAudio.h"
#include "platform/services/IHost.h"
#include "platform/services/cFileStorage.h"
#include "platform/services/cHostOptions.h"
#include "platform/services/cRecordingLog.h"
#include "platform/services/cSettings.h"
#include "platform/services/cStreamLog.h"

// The backend without a window: no audio device (cSilentAudio), the clock derived from the
// frame count, frames as fast as they are asked for, and snapshots drawn by SDL's software
// renderer into a PNG. Log lines go to standard error and are also kept (log()).
//
// Input is queued with the touch and key calls and delivered at the start of the next frame,
// through the same stage routing as a window's input, in the order queued.
class cHeadlessHost : public IHost {
public:
    explicit cHeadlessHost(const cHostOptions& options = cHostOptions());
    ~cHeadlessHost() override;

    cStage& stage() override { return *m_stage; }
    cRuntime& runtime() override { return m_runtime; }
    cTextureCache& textures() override { return m_textures; }
    // Runs maxFrames frames (0 counts as 1 here: a headless run must end), or fewer if quit()
    // is called from inside a frame.
    std::uint64_t run(std::uint64_t maxFrames = 0) override;
    void quit() override { m_quit = true; }
    std::uint64_t frameCount() const override { return m_stage->frameCount(); }
    bool saveSnapshot(const std::string& pngPath, std::string* error = nullptr) override;
    bool headless() const override { return true; }

    // One frame: queued input, then EnterFrame. The clock shows frame * 1000 / 24 during the
    // frame, the frame counted from 0.
    void step(std::uint64_t frames = 1);

    // --- input, delivered at the next step
    void touchBegan(int id, double x, double y);
    void touchMoved(int id, double x, double y);
    void touchEnded(int id, double x, double y);
    void keyDown(int keyCode);
    void keyUp(int keyCode);
    void activate();
    void deactivate();
    // Delivers what is queued now, without a frame.
    void flushInput();

    cRecordingLog& log() { return m_log; }
    cSilentAudio& audio() { return m_audio; }
    cRecordingUrlOpener& urls() { return m_urls; }
    cFrameClock& clock() { return m_clock; }
    cSettings& settings() { return m_settings; }
    IStorage& storage() { return *m_storage; }

private:
    struct cInput {
        enum class cKind { Touch, Key, Activate } kind;
        int id;
        cTouchPhase phase;
        double x, y;
        bool down;
    };

    cHostOptions m_options;
    std::shared_ptr<cStage> m_stage;
    cStreamLog m_errLog;
    cRecordingLog m_log;
    cFrameClock m_clock;
    cSilentAudio m_audio;
    cRecordingUrlOpener m_urls;
    std::unique_ptr<cFileStorage> m_storage;
    cSettings m_settings;
    cTextureCache m_textures;
    cRuntime m_runtime;
    std::deque<cInput> m_input;
    bool m_quit = false;
};
