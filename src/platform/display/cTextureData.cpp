/*
 * Holds one image's pixels under an id drawn from a counter shared by all instances. The counter
 * is atomic, so images made on different threads still get different ids.
 */
#include "platform/display/cTextureData.h"

#include <atomic>

namespace {
std::atomic<std::uint64_t> s_nextId{1};
}

// Negative sizes become 0. A short buffer is padded with transparent black, a long one cut.
cTextureData::cTextureData(int width, int height, std::vector<std::uint8_t> rgba, std::string source)
    : m_width(width < 0 ? 0 : width),
      m_height(height < 0 ? 0 : height),
      m_pixels(std::move(rgba)),
      m_source(std::move(source)),
      m_id(s_nextId++) {
    // Keep the buffer exactly as large as the size says, so readers never run past it.
    m_pixels.resize(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height) * 4, 0);
}

std::uint32_t cTextureData::pixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return 0;
    // Rows follow each other without padding: in an image 4 wide, (1, 2) starts at byte (2 * 4 +
    // 1) * 4 = 36.
    std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)) * 4;
    return (std::uint32_t(m_pixels[i]) << 24) | (std::uint32_t(m_pixels[i + 1]) << 16) |
           (std::uint32_t(m_pixels[i + 2]) << 8) | std::uint32_t(m_pixels[i + 3]);
}
