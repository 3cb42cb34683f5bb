#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Pixels of one texture image in memory: width x height pixels, 4 bytes each in the order
// red, green, blue, alpha (straight, not premultiplied alpha). Renderers upload it on first
// use and keep their copy for as long as the data lives.
class cTextureData {
public:
    cTextureData(int width, int height, std::vector<std::uint8_t> rgba, std::string source = "");
    cTextureData(const cTextureData&) = delete;
    cTextureData& operator=(const cTextureData&) = delete;

    int width() const { return m_width; }
    int height() const { return m_height; }
    const std::vector<std::uint8_t>& pixels() const { return m_pixels; }
    // The file it came from, or a description for made textures (used in messages).
    const std::string& source() const { return m_source; }
    // A number unique in the run, for renderer caches.
    std::uint64_t id() const { return m_id; }

    // The pixel at (x, y) as 0xRRGGBBAA; outside the image 0.
    std::uint32_t pixelAt(int x, int y) const;

private:
    int m_width;
    int m_height;
    std::vector<std::uint8_t> m_pixels;
    std::string m_source;
    std::uint64_t m_id;
};
