#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/IHost.h"
#include "platform/services/cHostOptions.h"

// The window backend: a resizable SDL window (960 by 640 unless told otherwise), the stage
// as large as the window's drawable area when it opens (top-left origin). The stage keeps that
// size: a resized window shows it scaled to fit, centred, with black bars on the spare sides,
// and mouse and finger positions are taken back into stage coordinates. SDL's accelerated
// renderer where there is one, SDL2_mixer sound (silent when there is no audio device), the
// mouse as touch 0 and each finger as a touch of its own, arrow keys as 37 to 40, focus and
// minimise as activate and deactivate, and the frame event 24 times a second.
class cSdlHost : public IHost {
public:
    // Opens the window. On failure (no video driver) returns nullptr with a message in error.
    static std::unique_ptr<cSdlHost> create(const cHostOptions& options, std::string* error = nullptr);
    ~cSdlHost() override;

    cStage& stage() override;
    cRuntime& runtime() override;
    cTextureCache& textures() override;
    std::uint64_t run(std::uint64_t maxFrames = 0) override;
    void quit() override;
    std::uint64_t frameCount() const override;
    bool saveSnapshot(const std::string& pngPath, std::string* error = nullptr) override;
    bool headless() const override { return false; }

    // The name of the SDL renderer in use ("opengl", "software", ...).
    std::string rendererName() const;
    // Draws the stage into the window now, without a frame event, and presents it.
    void renderFrame();
    // The two halves of renderFrame, for reading back what was drawn before it is presented.
    void drawStage();
    void present();
    // What the last drawing left in the window (read it before present()), RGBA rows of the
    // whole window, bars included; empty on failure.
    std::vector<std::uint8_t> readPixels();
    // Draw calls of the last drawing.
    int drawCalls() const;

    // Test facility: puts raw pointer input into SDL's event queue the way a system sends it,
    // for the next frame to take: the left mouse button (together with the copy as a finger of
    // the mouse that some systems add), or a finger (together with its copy as a mouse event).
    // x and y are window pixels.
    enum class cRawInput { MouseDown, MouseMove, MouseUp, FingerDown, FingerMove, FingerUp };
    void pushRawInput(cRawInput kind, double x, double y, std::int64_t finger = 0);
    // The same for the key with the given key code (arrows, letters, digits, the named keys of
    // cKeyCode), with a repeat of the press as a held key sends it, and for window focus.
    void pushRawKey(int keyCode, bool down);
    void pushRawFocus(bool gained);
    // Asks the system for a new window size (window pixels), as a player dragging its edge
    // does; the next frame takes it.
    void resizeWindow(int width, int height);

    class cImpl;

private:
    explicit cSdlHost(std::unique_ptr<cImpl> impl);
    std::unique_ptr<cImpl> m_impl;
};
