#include "platform/sdl/cSdlRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include <SDL.h>

#include "platform/display/cTextureData.h"

namespace {

// Cuts a convex polygon (at most 8 corners after four cuts of a quad) to 0 <= x <= width,
// 0 <= y <= height, one side at a time; gives the number of corners left.
std::size_t clipToRectangle(std::array<cClipVertex, 8>& polygon, std::size_t count, double width, double height) {
    struct cSide {
        int axis;      // 0: x, 1: y
        double bound;
        bool keepBelow;  // keep the side where the coordinate is at most the bound
    };
    const cSide sides[] = {{0, 0.0, false}, {0, width, true}, {1, 0.0, false}, {1, height, true}};
    for (const cSide& side : sides) {
        std::array<cClipVertex, 8> out{};
        std::size_t kept = 0;
        auto coordinate = [&](const cClipVertex& v) { return side.axis == 0 ? v.x : v.y; };
        auto in = [&](const cClipVertex& v) {
            return side.keepBelow ? coordinate(v) <= side.bound : coordinate(v) >= side.bound;
        };
        for (std::size_t i = 0; i < count && kept + 1 < out.size(); ++i) {
            const cClipVertex& a = polygon[i];
            const cClipVertex& b = polygon[(i + 1) % count];
            if (in(a)) out[kept++] = a;
            if (in(a) != in(b)) {
                const double t = (side.bound - coordinate(a)) / (coordinate(b) - coordinate(a));
                out[kept++] = {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.u + (b.u - a.u) * t, a.v + (b.v - a.v) * t};
            }
        }
        polygon = out;
        count = kept;
        if (count < 3) return count;
    }
    return count;
}

}  // namespace

cSdlRenderer::cSdlRenderer(SDL_Renderer* renderer) : m_renderer(renderer) {
    SDL_RendererInfo info;
    m_software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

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
    if (SDL_GetRendererOutputSize(m_renderer, &m_targetWidth, &m_targetHeight) != 0) {
        m_targetWidth = 0;
        m_targetHeight = 0;
    }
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
    SDL_Color c;
    c.r = static_cast<Uint8>((rgb >> 16) & 0xFF);
    c.g = static_cast<Uint8>((rgb >> 8) & 0xFF);
    c.b = static_cast<Uint8>(rgb & 0xFF);
    c.a = static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255.0));
    int packed;
    std::memcpy(&packed, &c, sizeof(packed));

    // The corners in the target with their texture coordinates; a picture is an affine image of
    // a rectangle, so texture coordinates interpolate linearly along any cut.
    std::array<cClipVertex, 4> quad;
    bool inside = true;
    for (int i = 0; i < 4; ++i) {
        const cPoint p = m_view.toWindow(corners[i].x, corners[i].y);
        quad[static_cast<std::size_t>(i)] = {p.x, p.y, uv[i * 2], uv[i * 2 + 1]};
        inside = inside && p.x >= 0.0 && p.y >= 0.0 && p.x <= m_targetWidth && p.y <= m_targetHeight;
    }
    // An upright rectangle goes to SDL whole: its software renderer copies it as a scaled blit
    // from whole texels (the stage cuts far-stretched pictures along whole texels already),
    // which a cut would spoil.
    const bool upright = (quad[0].y == quad[1].y && quad[1].x == quad[2].x && quad[2].y == quad[3].y &&
                          quad[3].x == quad[0].x) ||
                         (quad[0].x == quad[1].x && quad[1].y == quad[2].y && quad[2].x == quad[3].x &&
                          quad[3].y == quad[0].y);
    if (!m_software || upright || m_targetWidth <= 0 || m_targetHeight <= 0) {
        emit(quad.data(), 4, packed);
        return;
    }
    // A turned quad on the software renderer: it maps the texture wrongly across large triangles
    // (it shows texels from elsewhere in the atlas, or reads outside it), so a turned quad goes
    // out in tiles of at most TILE pixels a side, each cut to the target.
    constexpr double TILE = 64.0;
    auto length = [](const cClipVertex& a, const cClipVertex& b) { return std::hypot(b.x - a.x, b.y - a.y); };
    const int across = std::clamp(static_cast<int>(std::ceil(std::max(length(quad[0], quad[1]), length(quad[3], quad[2])) / TILE)), 1, 256);
    const int down = std::clamp(static_cast<int>(std::ceil(std::max(length(quad[0], quad[3]), length(quad[1], quad[2])) / TILE)), 1, 256);
    auto at = [&](double s, double t) {
        // The parallelogram's point at (s, t): corner 0 plus s along edge 0-1 and t along 0-3.
        const cClipVertex& o = quad[0];
        const cClipVertex& a = quad[1];
        const cClipVertex& d = quad[3];
        return cClipVertex{o.x + (a.x - o.x) * s + (d.x - o.x) * t, o.y + (a.y - o.y) * s + (d.y - o.y) * t,
                           o.u + (a.u - o.u) * s + (d.u - o.u) * t, o.v + (a.v - o.v) * s + (d.v - o.v) * t};
    };
    for (int j = 0; j < down; ++j) {
        for (int i = 0; i < across; ++i) {
            const double s0 = static_cast<double>(i) / across, s1 = static_cast<double>(i + 1) / across;
            const double t0 = static_cast<double>(j) / down, t1 = static_cast<double>(j + 1) / down;
            std::array<cClipVertex, 8> tile{at(s0, t0), at(s1, t0), at(s1, t1), at(s0, t1)};
            std::size_t count = 4;
            if (!inside) {
                count = clipToRectangle(tile, count, m_targetWidth, m_targetHeight);
                if (count < 3) continue;
            }
            emit(tile.data(), count, packed);
        }
    }
}

void cSdlRenderer::emit(const cClipVertex* polygon, std::size_t count, int packed) {
    const int base = static_cast<int>(m_xy.size() / 2);
    for (std::size_t i = 0; i < count; ++i) {
        m_xy.push_back(static_cast<float>(polygon[i].x));
        m_xy.push_back(static_cast<float>(polygon[i].y));
        m_color.push_back(packed);
        m_uv.push_back(static_cast<float>(polygon[i].u));
        m_uv.push_back(static_cast<float>(polygon[i].v));
    }
    // A fan: for a whole quad the two triangles 0 1 2 and 0 2 3.
    for (std::size_t i = 1; i + 1 < count; ++i) {
        m_indices.push_back(base);
        m_indices.push_back(base + static_cast<int>(i));
        m_indices.push_back(base + static_cast<int>(i) + 1);
    }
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
