/*
 * Runs the stage without a window, with time taken from the stage's frame count instead of the
 * wall clock. Input calls only queue records; each step first delivers them to the stage, then
 * advances one frame. Running is a loop of single steps that ends at the limit or on quit, and a
 * snapshot draws the stage as it stands, without advancing it.
 */
#include "platform/headless/cHeadlessHost.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "platform/sdl/cSdlImage.h"
#include "platform/sdl/cSdlSystem.h"
#include "platform/sdl/cSoftwareCanvas.h"

namespace {
// The option wins over the environment variable, and a variable set to empty text counts as unset.
// Runs that give neither share one folder under the temporary directory, or under the current one
// if the system names none.
std::string chooseStorage(const cHostOptions& o) {
    if (!o.storageDirectory.empty()) return o.storageDirectory;
    if (const char* env = std::getenv("ROVANEL_STORAGE"); env && *env) return env;
    std::error_code ec;
    std::filesystem::path tmp = std::filesystem::temp_directory_path(ec);
    if (ec) tmp = ".";
    return (tmp / "rovanel-headless").string();
}
}  // namespace

cHeadlessHost::cHeadlessHost(const cHostOptions& options)
    : m_options(options),
      m_stage(std::make_shared<cStage>(options.width, options.height)),
      m_errLog(std::cerr),
      m_log(&m_errLog),
      m_clock(options.framesPerSecond > 0 ? options.framesPerSecond : 24),
      m_audio(true),
      m_urls(&m_log),
      m_storage(std::make_unique<cFileStorage>(chooseStorage(options))),
      m_settings(cSettings::load(m_storage.get())),
      m_textures([](const std::string& p, std::string& e) { return cSdlImage::load(p, e); }) {
    // Settings load in the initializer list, so their warnings are passed on once the log is in
    // place.
    for (const auto& w : m_settings.warnings()) m_log.log(w);
    // The runtime gets plain pointers to this host's members, so it must not be used after the
    // host is gone.
    m_runtime.clock = &m_clock;
    m_runtime.log = &m_log;
    m_runtime.storage = m_storage.get();
    m_runtime.audio = &m_audio;
    m_runtime.urls = &m_urls;
    m_runtime.settings = &m_settings;
    m_runtime.basePath = cSdlSystem::basePath();
}

cHeadlessHost::~cHeadlessHost() = default;

void cHeadlessHost::touchBegan(int id, double x, double y) {
    m_input.push_back({cInput::cKind::Touch, id, cTouchPhase::Began, x, y, false});
}
void cHeadlessHost::touchMoved(int id, double x, double y) {
    m_input.push_back({cInput::cKind::Touch, id, cTouchPhase::Moved, x, y, false});
}
void cHeadlessHost::touchEnded(int id, double x, double y) {
    m_input.push_back({cInput::cKind::Touch, id, cTouchPhase::Ended, x, y, false});
}
// Key records carry the key code in id and leave phase and position as unread filler; down tells
// press from release.
void cHeadlessHost::keyDown(int keyCode) { m_input.push_back({cInput::cKind::Key, keyCode, cTouchPhase::Began, 0, 0, true}); }
void cHeadlessHost::keyUp(int keyCode) { m_input.push_back({cInput::cKind::Key, keyCode, cTouchPhase::Began, 0, 0, false}); }
void cHeadlessHost::activate() { m_input.push_back({cInput::cKind::Activate, 0, cTouchPhase::Began, 0, 0, true}); }
void cHeadlessHost::deactivate() { m_input.push_back({cInput::cKind::Activate, 0, cTouchPhase::Began, 0, 0, false}); }

void cHeadlessHost::flushInput() {
    // Listeners called for input see the time of the frame about to run: at 24 frames per second,
    // frame 12 gives 12 * 1000 / 24 = 500 ms.
    m_clock.setFrame(m_stage->frameCount());
    // Input queued by a listener while this runs waits for the next frame.
    std::deque<cInput> now;
    now.swap(m_input);
    for (const cInput& in : now) {
        switch (in.kind) {
            case cInput::cKind::Touch: m_stage->touchInput(in.id, in.phase, in.x, in.y); break;
            case cInput::cKind::Key: m_stage->keyInput(in.down, in.id); break;
            case cInput::cKind::Activate: m_stage->activateInput(in.down); break;
        }
    }
}

void cHeadlessHost::step(std::uint64_t frames) {
    for (std::uint64_t i = 0; i < frames; ++i) {
        flushInput();
        m_clock.setFrame(m_stage->frameCount());
        m_stage->advanceFrame();
        // Tested after the frame, so the frame that calls quit() still completes and later ones
        // are dropped. The flag is not cleared here, only in run().
        if (m_quit) break;
    }
}

std::uint64_t cHeadlessHost::run(std::uint64_t maxFrames) {
    m_quit = false;
    if (maxFrames == 0) maxFrames = 1;
    std::uint64_t n = 0;
    while (n < maxFrames && !m_quit) {
        // Single steps keep the count exact: a quit in the third frame returns 3.
        step(1);
        ++n;
    }
    return n;
}

bool cHeadlessHost::saveSnapshot(const std::string& pngPath, std::string* error) {
    cSoftwareCanvas canvas(m_stage->stageWidth(), m_stage->stageHeight());
    if (!canvas.ok()) {
        if (error) *error = "Snapshot " + pngPath + ": " + canvas.error();
        return false;
    }
    m_stage->renderStage(canvas);
    return canvas.savePng(pngPath, error);
}
