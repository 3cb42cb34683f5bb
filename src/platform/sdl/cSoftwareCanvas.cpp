/*
 * Draws frames into a surface in memory by passing each call to a cSdlRenderer on SDL's software
 * renderer, then gives the result as RGBA rows or a PNG. The constructor makes surface, renderer
 * and draw in that order and stops with a message at the first failure. draw comes last, so ok()
 * means that all three exist, and drawing on a failed canvas does nothing. Read the pixels after
 * endFrame, since quads wait in a batch until then.
 */
#include "platform/sdl/cSoftwareCanvas.h"

#include <cstring>

#include <SDL.h>

#include "platform/sdl/cSdlImage.h"
#include "platform/sdl/cSdlRenderer.h"

class cSoftwareCanvas::cImpl {
public:
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<cSdlRenderer> draw;
    std::string error;
};

cSoftwareCanvas::cSoftwareCanvas(int width, int height) : m_impl(std::make_unique<cImpl>()) {
    if (width <= 0 || height <= 0) {
        m_impl->error = "Canvas: empty size";
        return;
    }
    m_impl->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!m_impl->surface) {
        m_impl->error = std::string("Canvas: ") + SDL_GetError();
        return;
    }
    m_impl->renderer = SDL_CreateSoftwareRenderer(m_impl->surface);
    if (!m_impl->renderer) {
        m_impl->error = std::string("Canvas: ") + SDL_GetError();
        return;
    }
    m_impl->draw = std::make_unique<cSdlRenderer>(m_impl->renderer);
}

// The order matters: draw destroys textures that belong to the renderer, and the renderer draws
// into the surface, so each goes before what it depends on.
cSoftwareCanvas::~cSoftwareCanvas() {
    m_impl->draw.reset();
    if (m_impl->renderer) SDL_DestroyRenderer(m_impl->renderer);
    if (m_impl->surface) SDL_FreeSurface(m_impl->surface);
}

bool cSoftwareCanvas::ok() const { return m_impl->draw != nullptr; }
const std::string& cSoftwareCanvas::error() const { return m_impl->error; }
// Depends on the surface alone, so the size is still given when only the renderer could not be
// made.
int cSoftwareCanvas::width() const { return m_impl->surface ? m_impl->surface->w : 0; }
int cSoftwareCanvas::height() const { return m_impl->surface ? m_impl->surface->h : 0; }

void cSoftwareCanvas::beginFrame(int w, int h, std::uint32_t clearColor) {
    if (ok()) m_impl->draw->beginFrame(w, h, clearColor);
}
void cSoftwareCanvas::drawTexturedQuad(const cTextureData& texture, const cPoint corners[4], double u0, double v0,
                                       double u1, double v1, std::uint32_t tint, double alpha) {
    if (ok()) m_impl->draw->drawTexturedQuad(texture, corners, u0, v0, u1, v1, tint, alpha);
}
void cSoftwareCanvas::drawColorQuad(const cPoint corners[4], std::uint32_t color, double alpha) {
    if (ok()) m_impl->draw->drawColorQuad(corners, color, alpha);
}
void cSoftwareCanvas::endFrame() {
    if (!ok()) return;
    m_impl->draw->endFrame();
    // SDL queues its drawing commands; presenting makes sure they have reached the surface before
    // pixels() reads it.
    SDL_RenderPresent(m_impl->renderer);
}

std::vector<std::uint8_t> cSoftwareCanvas::pixels() const {
    std::vector<std::uint8_t> out;
    SDL_Surface* s = m_impl->surface;
    if (!s) return out;
    out.resize(static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h) * 4);
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        // Copied row by row because pitch may exceed the width times 4; the output has no padding,
        // so at width 3 row 2 starts at byte 24.
        std::memcpy(out.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(s->w) * 4,
                    static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch,
                    static_cast<std::size_t>(s->w) * 4);
    }
    SDL_UnlockSurface(s);
    // The stage is opaque: its clear colour covers every pixel.
    for (std::size_t i = 3; i < out.size(); i += 4) out[i] = 255;
    return out;
}

bool cSoftwareCanvas::savePng(const std::string& path, std::string* error) const {
    if (!ok()) {
        if (error) *error = m_impl->error;
        return false;
    }
    std::vector<std::uint8_t> px = pixels();
    return cSdlImage::savePng(path, width(), height(), px.data(), error);
}
