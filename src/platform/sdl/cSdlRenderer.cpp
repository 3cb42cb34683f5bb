#include "platform/sdl/cSdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <SDL.h>

#include "platform/display/cTextureData.h"

cSdlRenderer::cSdlRenderer(SDL_Renderer* renderer) : m_renderer(renderer) {}

cSdlRenderer::~cSdlRenderer() {
    for (auto& [id, t] : m_textures) {
        if (t) SDL_DestroyTexture(t);
    }
}

void cSdlRenderer::forgetTextures() {
    flush();
    for (auto& [id, t] : m_textures) {
        if (t) SDL_DestroyTexture(t);
    }
    m_textures.clear();
}

SDL_Texture* cSdlRenderer::textureFor(const cTextureData& data) {
    auto it = m_textures.find(data.id());
    if (it != m_textures.end()) return it->second;
    SDL_Texture* tex = nullptr;
    if (data.width() > 0 && data.height() > 0) {
        tex = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, data.width(), data.height());
        if (tex) {
            SDL_UpdateTexture(tex, nullptr, data.pixels().data(), data.width() * 4);
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
        }
    }
    m_textures[data.id()] = tex;
    return tex;
}

void cSdlRenderer::beginFrame(int width, int height, std::uint32_t clearColor) {
    m_drawCalls = 0;
    m_batchOpen = false;
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    if (m_view.identity()) {
        SDL_RenderSetClipRect(m_renderer, nullptr);
        SDL_SetRenderDrawColor(m_renderer, (clearColor >> 16) & 0xFF, (clearColor >> 8) & 0xFF, clearColor & 0xFF, 255);
        SDL_RenderClear(m_renderer);
        return;
    }
    // Black bars, then the stage's own rectangle (whole pixels it touches) in its colour; the
    // stage's pictures are clipped to that rectangle.
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_renderer);
    const cPoint topLeft = m_view.toWindow(0.0, 0.0);
    const cPoint bottomRight = m_view.toWindow(width, height);
    SDL_Rect stage;
    stage.x = static_cast<int>(std::floor(topLeft.x + 1e-6));
    stage.y = static_cast<int>(std::floor(topLeft.y + 1e-6));
    stage.w = static_cast<int>(std::ceil(bottomRight.x - 1e-6)) - stage.x;
    stage.h = static_cast<int>(std::ceil(bottomRight.y - 1e-6)) - stage.y;
    SDL_RenderSetClipRect(m_renderer, &stage);
    SDL_SetRenderDrawColor(m_renderer, (clearColor >> 16) & 0xFF, (clearColor >> 8) & 0xFF, clearColor & 0xFF, 255);
    SDL_RenderFillRect(m_renderer, &stage);
}

void cSdlRenderer::push(SDL_Texture* tex, const cPoint corners[4], const float uv[8], std::uint32_t rgb, double alpha) {
    if (m_batchOpen && tex != m_batchTexture) flush();
    m_batchTexture = tex;
    m_batchOpen = true;
    int base = static_cast<int>(m_xy.size() / 2);
    SDL_Color c;
    c.r = static_cast<Uint8>((rgb >> 16) & 0xFF);
    c.g = static_cast<Uint8>((rgb >> 8) & 0xFF);
    c.b = static_cast<Uint8>(rgb & 0xFF);
    c.a = static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255.0));
    int packed;
    std::memcpy(&packed, &c, sizeof(packed));
    for (int i = 0; i < 4; ++i) {
        const cPoint p = m_view.toWindow(corners[i].x, corners[i].y);
        m_xy.push_back(static_cast<float>(p.x));
        m_xy.push_back(static_cast<float>(p.y));
        m_color.push_back(packed);
        m_uv.push_back(uv[i * 2]);
        m_uv.push_back(uv[i * 2 + 1]);
    }
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    for (int i : idx) m_indices.push_back(base + i);
}

void cSdlRenderer::drawTexturedQuad(const cTextureData& texture, const cPoint corners[4], double u0, double v0,
                                    double u1, double v1, std::uint32_t tint, double alpha) {
    SDL_Texture* tex = textureFor(texture);
    if (!tex) return;
    float w = static_cast<float>(texture.width()), h = static_cast<float>(texture.height());
    float a0 = static_cast<float>(u0) / w, b0 = static_cast<float>(v0) / h;
    float a1 = static_cast<float>(u1) / w, b1 = static_cast<float>(v1) / h;
    const float uv[8] = {a0, b0, a1, b0, a1, b1, a0, b1};
    push(tex, corners, uv, tint, alpha);
}

void cSdlRenderer::drawColorQuad(const cPoint corners[4], std::uint32_t color, double alpha) {
    const float uv[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    push(nullptr, corners, uv, color, alpha);
}

void cSdlRenderer::flush() {
    if (!m_batchOpen || m_indices.empty()) {
        m_batchOpen = false;
        return;
    }
    SDL_RenderGeometryRaw(m_renderer, m_batchTexture, m_xy.data(), 2 * sizeof(float),
                          reinterpret_cast<const SDL_Color*>(m_color.data()), sizeof(int),
                          m_batchTexture ? m_uv.data() : nullptr, 2 * sizeof(float), static_cast<int>(m_xy.size() / 2),
                          m_indices.data(), static_cast<int>(m_indices.size()), sizeof(int));
    ++m_drawCalls;
    m_xy.clear();
    m_color.clear();
    m_uv.clear();
    m_indices.clear();
    m_batchOpen = false;
}

void cSdlRenderer::endFrame() {
    flush();
    SDL_RenderSetClipRect(m_renderer, nullptr);
}
