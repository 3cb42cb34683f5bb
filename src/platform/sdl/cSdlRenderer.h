#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/display/IRenderer.h"
#include "platform/sdl/cLetterbox.h"

struct SDL_Renderer;
struct SDL_Texture;

// A corner of a quad in the render target with its texture coordinates.
struct cClipVertex {
    double x, y, u, v;
};

// Draws the stage's quads with SDL_RenderGeometry on an SDL renderer (the window's, or a
// software renderer on a surface): each picture is two triangles with its full affine
// transform; consecutive quads of the same texture go out in one call. On SDL's software
// renderer a turned quad goes out in tiles of at most 64 pixels a side cut to the target: across
// larger triangles that renderer shows texels from elsewhere in the texture or reads outside it
// (a crash). Textures are uploaded
// on first use and kept for the renderer's life. A letterbox view draws the stage scaled and
// centred in a target of another size: the spare sides are black and nothing of the stage's
// tree spills into them.
class cSdlRenderer : public IRenderer {
public:
    explicit cSdlRenderer(SDL_Renderer* renderer);
    ~cSdlRenderer() override;
    cSdlRenderer(const cSdlRenderer&) = delete;
    cSdlRenderer& operator=(const cSdlRenderer&) = delete;

    void beginFrame(int width, int height, std::uint32_t clearColor) override;
    void drawTexturedQuad(const cTextureData& texture, const cPoint corners[4], double u0, double v0, double u1,
                          double v1, std::uint32_t tint, double alpha) override;
    void drawColorQuad(const cPoint corners[4], std::uint32_t color, double alpha) override;
    void endFrame() override;

    // Where the stage lies in the render target from the next frame on (the identity at start).
    void setView(const cLetterbox& view) { m_view = view; }
    const cLetterbox& view() const { return m_view; }

    // After a lost graphics context: drops every uploaded texture, so that each is uploaded
    // again from its pixels in memory when it is next drawn.
    void forgetTextures();

    // Draw calls sent in the last frame (for measurements).
    int drawCalls() const { return m_drawCalls; }
    std::size_t textureCount() const { return m_textures.size(); }

private:
    struct cVertex {
        float x, y;
        std::uint8_t r, g, b, a;
        float u, v;
    };
    SDL_Texture* textureFor(const cTextureData& data);
    void push(SDL_Texture* tex, const cPoint corners[4], const float uv[8], std::uint32_t rgb, double alpha);
    // Appends a convex polygon (corners in order) to the batch as a fan of triangles.
    void emit(const cClipVertex* polygon, std::size_t count, int packed);
    void flush();

    SDL_Renderer* m_renderer;
    cLetterbox m_view;
    // The render target's size in pixels, taken at the start of each frame.
    int m_targetWidth = 0;
    int m_targetHeight = 0;
    // SDL's software renderer (snapshots, or a window without a GPU): turned quads go to it in
    // small tiles cut to the target.
    bool m_software = false;
    std::unordered_map<std::uint64_t, SDL_Texture*> m_textures;
    SDL_Texture* m_batchTexture = nullptr;
    bool m_batchOpen = false;
    std::vector<float> m_xy;
    std::vector<int> m_color;  // packed SDL_Color as int
    std::vector<float> m_uv;
    std::vector<int> m_indices;
    int m_drawCalls = 0;
};
