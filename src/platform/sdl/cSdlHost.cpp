/*
 * Runs the stage in an SDL window: it turns SDL events into stage input, advances and draws frames
 * at a steady rate, and reads the picture back. create() builds all the parts into one cImpl, and
 * the runtime holds plain pointers to them. In run(), queued events go through handle() to the
 * stage before the frame is advanced, drawn and presented. The view set by fitStage() serves both
 * drawing and the mapping of pointer positions, so the two agree. The pushRaw calls only queue
 * events, which take effect when run() polls them.
 */
#include "platform/sdl/cSdlHost.h"

#include <cstdlib>
#include <iostream>
#include <map>

#include <SDL.h>

#include "platform/sdl/cSdlAudio.h"
#include "platform/sdl/cLetterbox.h"
#include "platform/sdl/cSdlImage.h"
#include "platform/sdl/cSdlRenderer.h"
#include "platform/sdl/cSdlSystem.h"
#include "platform/display/cKeyCode.h"
#include "platform/services/cFileStorage.h"
#include "platform/services/cSettings.h"
#include "platform/services/cStreamLog.h"

namespace {
// Milliseconds since the clock was made. It is a member of cImpl, so the count starts in create(),
// not when SDL started.
class cSdlClock : public IClock {
public:
    cSdlClock() : m_start(SDL_GetTicks64()) {}
    std::int64_t getTimer() const override { return static_cast<std::int64_t>(SDL_GetTicks64() - m_start); }

private:
    Uint64 m_start;
};

// Holds the log by reference, so the log must outlive it; in cImpl the log is declared earlier and
// is therefore destroyed later.
class cSdlUrlOpener : public IUrlOpener {
public:
    explicit cSdlUrlOpener(ILog& log) : m_log(log) {}
    void openUrl(const std::string& url) override {
        if (SDL_OpenURL(url.c_str()) != 0) m_log.log("Open URL failed: " + url + " (" + SDL_GetError() + ")");
    }

private:
    ILog& m_log;
};

// Left and right Shift, and left and right Control, become one code each. Keys without a code give
// UNKNOWN, which handle() drops.
int keyCodeOf(SDL_Keycode k) {
    switch (k) {
        case SDLK_LEFT: return cKeyCode::LEFT;
        case SDLK_UP: return cKeyCode::UP;
        case SDLK_RIGHT: return cKeyCode::RIGHT;
        case SDLK_DOWN: return cKeyCode::DOWN;
        case SDLK_BACKSPACE: return cKeyCode::BACKSPACE;
        case SDLK_TAB: return cKeyCode::TAB;
        case SDLK_RETURN: return cKeyCode::ENTER;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return cKeyCode::SHIFT;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return cKeyCode::CONTROL;
        case SDLK_ESCAPE: return cKeyCode::ESCAPE;
        case SDLK_SPACE: return cKeyCode::SPACE;
        case SDLK_AC_BACK: return cKeyCode::BACK;
        default: break;
    }
    // SDL names letter keys by their lower-case characters, while the codes here are upper-case:
    // SDLK_c is 2 past SDLK_a, so it gives 'A' + 2 = 'C'.
    if (k >= SDLK_a && k <= SDLK_z) return 'A' + (k - SDLK_a);
    if (k >= SDLK_0 && k <= SDLK_9) return '0' + (k - SDLK_0);
    return cKeyCode::UNKNOWN;
}

// The first that is given wins: the directory in the options, the environment variable, SDL's
// preference path, then the current directory. A variable that is set but empty counts as not set.
std::string chooseStorage(const cHostOptions& o) {
    if (!o.storageDirectory.empty()) return o.storageDirectory;
    if (const char* env = std::getenv("ROVANEL_STORAGE"); env && *env) return env;
    std::string pref = cSdlSystem::prefPath(o.organisation, o.application);
    return pref.empty() ? "./" : pref;
}
}  // namespace

// Owns all that the host needs. The runtime and the helpers keep raw pointers into this object, so
// it stays in one place on the heap and only the unique_ptr to it is moved.
class cSdlHost::cImpl {
public:
    cHostOptions options;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<cSdlRenderer> draw;
    std::shared_ptr<cStage> stage;
    cStreamLog log{std::cerr};
    cSdlClock clock;
    std::unique_ptr<cSdlAudio> audio;
    std::unique_ptr<cSdlUrlOpener> urls;
    std::unique_ptr<cFileStorage> storage;
    cSettings settings;
    cTextureCache textures{[](const std::string& p, std::string& e) { return cSdlImage::load(p, e); }};
    cRuntime runtime;
    bool quit = false;
    bool active = false;
    // SDL's finger ids mapped to the small touch ids given to the stage. An entry lasts from the
    // finger's press to its release; numbering starts at 1 because touch 0 is the mouse.
    std::map<SDL_FingerID, int> fingers;
    int nextFinger = 1;

    // Also runs when create() gives up halfway, hence the null checks. The drawing object works on
    // the renderer and the renderer belongs to the window, so they go in that order. The last call
    // pairs with the SDL_InitSubSystem in create(), which has succeeded before a cImpl is made.
    ~cImpl() {
        stage.reset();
        draw.reset();
        audio.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }

    // The stage keeps the size it started with; the window shows it scaled to fit.
    void fitStage() {
        // Needs the renderer, the drawing object and the stage to exist. For a stage of 800 x 600
        // and an output of 1600 x 900 the scale is min(2, 1.5) = 1.5, and the bars left and right
        // are (1600 - 1200) / 2 = 200 pixels wide.
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        draw->setView(cLetterbox::fit(stage->stageWidth(), stage->stageHeight(), w, h));
    }

    // A mouse position (window points) or a finger position (0 to 1 across the window) on the
    // stage. Window points and render pixels differ on high-density screens.
    cPoint mouseToStage(int x, int y) const {
        int ww = 0, wh = 0, pw = 0, ph = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        SDL_GetRendererOutputSize(renderer, &pw, &ph);
        // Render pixels per window point: a window 800 points wide with an output of 1600 pixels
        // gives 2, so a mouse at x = 100 is at pixel 200 before the view is undone. A size of zero
        // falls back to 1, which avoids a division by zero.
        const double sx = ww > 0 && pw > 0 ? static_cast<double>(pw) / ww : 1.0;
        const double sy = wh > 0 && ph > 0 ? static_cast<double>(ph) / wh : 1.0;
        return draw->view().toStage(x * sx, y * sy);
    }
    // Finger positions are fractions of the window, so multiplying by the output size gives render
    // pixels directly, with no step through window points.
    cPoint fingerToStage(float x, float y) const {
        int pw = 0, ph = 0;
        SDL_GetRendererOutputSize(renderer, &pw, &ph);
        return draw->view().toStage(static_cast<double>(x) * pw, static_cast<double>(y) * ph);
    }

    // Several events can report the same change, such as focus gained and restored, so only a real
    // change reaches the stage. Touches are cancelled on the way out because their releases may
    // never arrive once the window is inactive.
    void setActive(bool a) {
        if (a == active) return;
        active = a;
        if (!a) stage->cancelTouches();
        stage->activateInput(a);
    }

    // Only a press creates an id; a motion or release of an unknown finger gets -1 and is ignored
    // by the caller. Ids are not reused: if fingers 1 and 2 are down and the first lifts and
    // presses again, it becomes 3.
    int fingerId(SDL_FingerID f, bool create) {
        auto it = fingers.find(f);
        if (it != fingers.end()) return it->second;
        if (!create) return -1;
        int id = nextFinger++;
        fingers[f] = id;
        return id;
    }

    void handle(const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT: quit = true; break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // A held key makes SDL send repeated key-down events; the stage gets just the
                // first.
                if (e.key.repeat) break;
                int code = keyCodeOf(e.key.keysym.sym);
                if (code != cKeyCode::UNKNOWN) stage->keyInput(e.type == SDL_KEYDOWN, code);
                break;
            }
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                // Mouse events that SDL made from a finger are skipped, since the finger event
                // itself is handled below. Only the left button counts as a touch.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                const cPoint p = mouseToStage(e.button.x, e.button.y);
                stage->touchInput(0, e.type == SDL_MOUSEBUTTONDOWN ? cTouchPhase::Began : cTouchPhase::Ended, p.x, p.y);
                break;
            }
            case SDL_MOUSEMOTION: {
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                const cPoint p = mouseToStage(e.motion.x, e.motion.y);
                // Sent whether or not the button is down, so the stage also hears of plain pointer
                // movement as touch 0.
                stage->touchInput(0, cTouchPhase::Moved, p.x, p.y);
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // The mouse already counts as touch 0: its copies as fingers are left out.
                if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
                const cPoint p = fingerToStage(e.tfinger.x, e.tfinger.y);
                const double x = p.x, y = p.y;
                if (e.type == SDL_FINGERDOWN) {
                    stage->touchInput(fingerId(e.tfinger.fingerId, true), cTouchPhase::Began, x, y);
                } else {
                    int id = fingerId(e.tfinger.fingerId, false);
                    if (id < 0) break;
                    if (e.type == SDL_FINGERUP) {
                        // The entry goes at release, so that the next press gets a new id; the
                        // local copy still names this touch for its Ended call.
                        fingers.erase(e.tfinger.fingerId);
                        stage->touchInput(id, cTouchPhase::Ended, x, y);
                    } else {
                        stage->touchInput(id, cTouchPhase::Moved, x, y);
                    }
                }
                break;
            }
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                    case SDL_WINDOWEVENT_RESTORED: setActive(true); break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                    case SDL_WINDOWEVENT_MINIMIZED: setActive(false); break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                    case SDL_WINDOWEVENT_RESIZED: fitStage(); break;
                    default: break;
                }
                break;
            case SDL_RENDER_DEVICE_RESET: draw->forgetTextures(); break;  // the context was lost
            case SDL_APP_WILLENTERBACKGROUND: setActive(false); break;
            case SDL_APP_DIDENTERFOREGROUND: setActive(true); break;
            default: break;
        }
    }

    // The window's size is read again before each drawing: a resize whose event has not come
    // yet still shows the whole stage.
    void drawStage() {
        fitStage();
        stage->renderStage(*draw);
    }

    void render() {
        drawStage();
        SDL_RenderPresent(renderer);
    }
};

// Returns null on failure and puts the reason in error if one is given. Missing sound is not a
// failure: the audio object then stays silent and the host is still made.
std::unique_ptr<cSdlHost> cSdlHost::create(const cHostOptions& options, std::string* error) {
    // Each press once: the mouse is not copied into finger events, nor fingers into mouse events.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        if (error) *error = std::string("Cannot start the video system: ") + SDL_GetError();
        return nullptr;
    }
    // From here on, an early return lets the destructor of cImpl release whatever has been made,
    // the video subsystem included.
    auto impl = std::make_unique<cImpl>();
    impl->options = options;
    impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                    options.height, SDL_WINDOW_RESIZABLE);
    if (!impl->window) {
        if (error) *error = std::string("Cannot open the window: ") + SDL_GetError();
        return nullptr;
    }
    // SDL reads this hint when a renderer is created, so it has to be set before the next call.
    if (!options.renderDriver.empty()) SDL_SetHint(SDL_HINT_RENDER_DRIVER, options.renderDriver.c_str());
    impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_ACCELERATED);
    // Without an accelerated renderer the software one is tried before giving up.
    if (!impl->renderer) impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
    if (!impl->renderer) {
        if (error) *error = std::string("Cannot make a renderer: ") + SDL_GetError();
        return nullptr;
    }
    impl->draw = std::make_unique<cSdlRenderer>(impl->renderer);
    int w = options.width, h = options.height;
    // The stage is sized in render pixels, which on a high-density screen can differ from the
    // window size asked for.
    SDL_GetRendererOutputSize(impl->renderer, &w, &h);
    impl->stage = std::make_shared<cStage>(w, h);
    impl->fitStage();
    impl->audio = std::make_unique<cSdlAudio>(&impl->log);
    impl->urls = std::make_unique<cSdlUrlOpener>(impl->log);
    // Storage comes before the settings, which are loaded from it.
    impl->storage = std::make_unique<cFileStorage>(chooseStorage(options));
    impl->settings = cSettings::load(impl->storage.get());
    for (const auto& w2 : impl->settings.warnings()) impl->log.log(w2);
    // The addresses taken here stay valid when impl is moved into the host below, because the move
    // passes on the pointer and not the object.
    impl->runtime.clock = &impl->clock;
    impl->runtime.log = &impl->log;
    impl->runtime.storage = impl->storage.get();
    impl->runtime.audio = impl->audio.get();
    impl->runtime.urls = impl->urls.get();
    impl->runtime.settings = &impl->settings;
    impl->runtime.basePath = cSdlSystem::basePath();
    return std::unique_ptr<cSdlHost>(new cSdlHost(std::move(impl)));
}

cSdlHost::cSdlHost(std::unique_ptr<cImpl> impl) : m_impl(std::move(impl)) {}
// Defined here because the unique_ptr needs the complete cImpl to delete it.
cSdlHost::~cSdlHost() = default;

cStage& cSdlHost::stage() { return *m_impl->stage; }
cRuntime& cSdlHost::runtime() { return m_impl->runtime; }
cTextureCache& cSdlHost::textures() { return m_impl->textures; }
std::uint64_t cSdlHost::frameCount() const { return m_impl->stage->frameCount(); }
// run() looks at the flag after polling events and before starting another frame. It clears the
// flag on entry, so only a call made while it runs ends it.
void cSdlHost::quit() { m_impl->quit = true; }

std::string cSdlHost::rendererName() const {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(m_impl->renderer, &info) != 0) return "";
    return info.name;
}

void cSdlHost::renderFrame() { m_impl->render(); }
// Draws without showing, so that the pixels can be read before present() swaps the picture away.
void cSdlHost::drawStage() { m_impl->drawStage(); }
void cSdlHost::present() { SDL_RenderPresent(m_impl->renderer); }
int cSdlHost::drawCalls() const { return m_impl->draw->drawCalls(); }

// Returns rows of four bytes a pixel, w * h * 4 in all, or an empty vector if the output has no
// area or the read fails.
std::vector<std::uint8_t> cSdlHost::readPixels() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_impl->renderer, &w, &h);
    if (w <= 0 || h <= 0) return {};
    // Read in the window's own layout (0xXXRRGGBB words, the fastest read on GL), then reorder
    // into R, G, B, A bytes; the window is opaque.
    const std::size_t n = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    std::vector<Uint32> words(n);
    if (SDL_RenderReadPixels(m_impl->renderer, nullptr, SDL_PIXELFORMAT_RGB888, words.data(), w * 4) != 0) return {};
    std::vector<std::uint8_t> px(n * 4);
    for (std::size_t i = 0; i < n; ++i) {
        Uint32 v = words[i];
        // The cast keeps the lowest byte after each shift: the word 0x00112233 becomes 0x11, 0x22,
        // 0x33 and then 255 for alpha.
        px[i * 4] = static_cast<std::uint8_t>(v >> 16);
        px[i * 4 + 1] = static_cast<std::uint8_t>(v >> 8);
        px[i * 4 + 2] = static_cast<std::uint8_t>(v);
        px[i * 4 + 3] = 255;
    }
    return px;
}

bool cSdlHost::saveSnapshot(const std::string& pngPath, std::string* error) {
    // Drawn again so that the picture is what the window shows now, then read back.
    m_impl->drawStage();
    std::vector<std::uint8_t> px = readPixels();
    // Presented only after the read, as the back buffer's content is not reliable once it has been
    // presented.
    SDL_RenderPresent(m_impl->renderer);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_impl->renderer, &w, &h);
    if (px.empty()) {
        if (error) *error = std::string("Snapshot ") + pngPath + ": cannot read the window (" + SDL_GetError() + ")";
        return false;
    }
    return cSdlImage::savePng(pngPath, w, h, px.data(), error);
}

// Runs until quit is set or maxFrames frames have been shown, with 0 meaning no limit, and returns
// the number shown.
std::uint64_t cSdlHost::run(std::uint64_t maxFrames) {
    m_impl->quit = false;
    const int fps = m_impl->options.framesPerSecond > 0 ? m_impl->options.framesPerSecond : 24;
    const Uint64 freq = SDL_GetPerformanceFrequency();
    // Due times are worked out from this one moment and not from the frame before, so rounding
    // does not add up. At 24 frames a second and a counter of 1,000,000 a second, frame 1 is due
    // at 41,666 and frame 24 at exactly 1,000,000.
    Uint64 start = SDL_GetPerformanceCounter();
    std::uint64_t frames = 0;
    // The window may have the focus already, so input is switched on without waiting for a focus
    // event.
    if (SDL_GetWindowFlags(m_impl->window) & SDL_WINDOW_INPUT_FOCUS) m_impl->setActive(true);
    while (!m_impl->quit && (maxFrames == 0 || frames < maxFrames)) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) m_impl->handle(e);
        // Leaves before the frame is advanced, so the count holds only frames that were shown.
        if (m_impl->quit) break;
        m_impl->stage->advanceFrame();
        m_impl->render();
        ++frames;
        // Wait for the next frame's moment; after a long stall, start counting afresh.
        Uint64 due = start + frames * freq / static_cast<Uint64>(fps);
        Uint64 now = SDL_GetPerformanceCounter();
        if (now + 5 * freq / static_cast<Uint64>(fps) < due) due = now;
        // More than five frames late, about 208 ms at 24 a second. Moving start makes this frame
        // due now and the next one a frame later; otherwise the loop would rush through all the
        // missed frames without a pause.
        if (now > due + 5 * freq / static_cast<Uint64>(fps)) {
            start = now - frames * freq / static_cast<Uint64>(fps);
            continue;
        }
        while (now < due) {
            // Rounded down, and the sleep is a millisecond shorter still, as SDL_Delay can
            // overrun. With 41 ms left it sleeps 40 and reads the counter again; with 1 ms or less
            // it goes on to the next frame.
            Uint64 leftMs = (due - now) * 1000 / freq;
            SDL_Delay(leftMs > 1 ? static_cast<Uint32>(leftMs - 1) : 0);
            now = SDL_GetPerformanceCounter();
            if (leftMs <= 1) break;
        }
    }
    return frames;
}

// Queues each input twice, as the real event and as the copy SDL can make for the other device,
// marked with SDL's special ids. handle() drops the copy, so one press must reach the stage once.
// The position is in window points, and finger matters only for the finger kinds.
void cSdlHost::pushRawInput(cRawInput kind, double x, double y, std::int64_t finger) {
    Uint32 window = SDL_GetWindowID(m_impl->window);
    int ww = 0, wh = 0;
    SDL_GetWindowSize(m_impl->window, &ww, &wh);
    const double w = ww > 0 ? ww : 1.0, h = wh > 0 ? wh : 1.0;
    auto mouse = [&](Uint32 type, Uint32 which) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = window;
            e.motion.which = which;
            e.motion.x = static_cast<Sint32>(x);
            e.motion.y = static_cast<Sint32>(y);
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.windowID = window;
            e.button.which = which;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = static_cast<Sint32>(x);
            e.button.y = static_cast<Sint32>(y);
        }
        SDL_PushEvent(&e);
    };
    auto touch = [&](Uint32 type, SDL_TouchID device, SDL_FingerID id) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = device;
        e.tfinger.fingerId = id;
        // Fingers are reported as fractions: x = 200 in a window 800 points wide becomes 0.25,
        // which fingerToStage() turns back into render pixels.
        e.tfinger.x = static_cast<float>(x / w);
        e.tfinger.y = static_cast<float>(y / h);
        e.tfinger.pressure = 1.0f;
        e.tfinger.windowID = window;
        SDL_PushEvent(&e);
    };
    switch (kind) {
        case cRawInput::MouseDown:
            mouse(SDL_MOUSEBUTTONDOWN, 0);
            touch(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 0);
            break;
        case cRawInput::MouseMove:
            mouse(SDL_MOUSEMOTION, 0);
            touch(SDL_FINGERMOTION, SDL_MOUSE_TOUCHID, 0);
            break;
        case cRawInput::MouseUp:
            mouse(SDL_MOUSEBUTTONUP, 0);
            touch(SDL_FINGERUP, SDL_MOUSE_TOUCHID, 0);
            break;
        case cRawInput::FingerDown:
            touch(SDL_FINGERDOWN, 1, finger);
            mouse(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID);
            break;
        case cRawInput::FingerMove:
            touch(SDL_FINGERMOTION, 1, finger);
            mouse(SDL_MOUSEMOTION, SDL_TOUCH_MOUSEID);
            break;
        case cRawInput::FingerUp:
            touch(SDL_FINGERUP, 1, finger);
            mouse(SDL_MOUSEBUTTONUP, SDL_TOUCH_MOUSEID);
            break;
    }
}

// The reverse of keyCodeOf() for the keys listed. Any other code goes out as SDLK_UNKNOWN, which
// handle() ignores.
void cSdlHost::pushRawKey(int keyCode, bool down) {
    SDL_Keycode sym = SDLK_UNKNOWN;
    switch (keyCode) {
        case cKeyCode::LEFT: sym = SDLK_LEFT; break;
        case cKeyCode::UP: sym = SDLK_UP; break;
        case cKeyCode::RIGHT: sym = SDLK_RIGHT; break;
        case cKeyCode::DOWN: sym = SDLK_DOWN; break;
        case cKeyCode::ESCAPE: sym = SDLK_ESCAPE; break;
        case cKeyCode::SPACE: sym = SDLK_SPACE; break;
        case cKeyCode::ENTER: sym = SDLK_RETURN; break;
        case cKeyCode::BACK: sym = SDLK_AC_BACK; break;
        default:
            if (keyCode >= 'A' && keyCode <= 'Z') sym = SDLK_a + (keyCode - 'A');
            else if (keyCode >= '0' && keyCode <= '9') sym = SDLK_0 + (keyCode - '0');
            break;
    }
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = SDL_GetWindowID(m_impl->window);
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
    SDL_PushEvent(&e);
    if (down) {
        // A press is followed by a repeat, like a key being held; handle() must let only the first
        // through.
        e.key.repeat = 1;
        SDL_PushEvent(&e);
    }
}

// The view follows at the next drawing, which reads the output size again.
void cSdlHost::resizeWindow(int width, int height) { SDL_SetWindowSize(m_impl->window, width, height); }

// Goes through the queue like a real focus change, so setActive() runs when the event is polled
// and not during this call.
void cSdlHost::pushRawFocus(bool gained) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(m_impl->window);
    e.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&e);
}
