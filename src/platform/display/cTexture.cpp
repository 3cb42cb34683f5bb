/*
 * Builds textures as light views: each holds a shared pointer to the pixel buffer and a region of
 * it, so sub-textures copy no pixels and keep the buffer alive without their parent. Every factory
 * ends in the one constructor, and a null source gives nullptr.
 */
#include "platform/display/cTexture.h"

#include <algorithm>
#include <cmath>

cTexture::Ptr cTexture::fromData(std::shared_ptr<const cTextureData> data) {
    if (!data) return nullptr;
    cRectangle region(0, 0, data->width(), data->height());
    return std::make_shared<cTexture>(std::move(data), region, std::nullopt);
}

// Negative sizes become 0, and bits of color above the low 24 are ignored. Alpha is clamped, then
// rounded: 0.5 gives 127.5, stored as 128.
cTexture::Ptr cTexture::fromColor(int width, int height, unsigned color, double alpha) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    std::vector<std::uint8_t> px(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    auto a = static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255.0));
    for (std::size_t i = 0; i < px.size(); i += 4) {
        px[i] = static_cast<std::uint8_t>((color >> 16) & 0xFF);
        px[i + 1] = static_cast<std::uint8_t>((color >> 8) & 0xFF);
        px[i + 2] = static_cast<std::uint8_t>(color & 0xFF);
        px[i + 3] = a;
    }
    return fromData(std::make_shared<cTextureData>(width, height, std::move(px), "colour"));
}

cTexture::Ptr cTexture::fromTexture(const Ptr& parent, const cRectangle& region, std::optional<cRectangle> frame,
                                    double scale) {
    if (!parent) return nullptr;
    // Regions stay in root image pixels however deep the nesting: (10, 5) inside a parent at (100,
    // 50) becomes (110, 55).
    cRectangle r(parent->m_region.x + region.x, parent->m_region.y + region.y, region.width, region.height);
    return std::make_shared<cTexture>(parent->m_data, r, frame, scale);
}

cTexture::cTexture(std::shared_ptr<const cTextureData> data, const cRectangle& region, std::optional<cRectangle> frame,
                   double scale)
    : m_data(std::move(data)), m_region(region), m_frame(frame), m_scale(scale > 0.0 && std::isfinite(scale) ? scale : 1.0) {}

double cTexture::width() const { return m_frame ? m_frame->width : m_region.width / m_scale; }
double cTexture::height() const { return m_frame ? m_frame->height : m_region.height / m_scale; }
