#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/IRenderer.h"

// A renderer that draws with SDL's software renderer onto an SDL surface in memory: needs no
// video driver and gives the same pixels on every machine (headless snapshots).
class cSoftwareCanvas : public IRenderer {
public:
    cSoftwareCanvas(int width, int height);
    ~cSoftwareCanvas() override;
    cSoftwareCanvas(const cSoftwareCanvas&) = delete;
    cSoftwareCanvas& operator=(const cSoftwareCanvas&) = delete;

    bool ok() const;
    const std::string& error() const;
    int width() const;
    int height() const;

    void beginFrame(int width, int height, std::uint32_t clearColor) override;
    void drawTexturedQuad(const cTextureData& texture, const cPoint corners[4], double u0, double v0, double u1,
                          double v1, std::uint32_t tint, double alpha) override;
    void drawColorQuad(const cPoint corners[4], std::uint32_t color, double alpha) override;
    void endFrame() override;

    // The pixels drawn, RGBA, row by row.
    std::vector<std::uint8_t> pixels() const;
    bool savePng(const std::string& path, std::string* error = nullptr) const;

    class cImpl;

private:
    std::unique_ptr<cImpl> m_impl;
};
