#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/cDisplayObject.h"

// A solid rectangle of one colour (0xRRGGBB) from (0, 0) to (width, height) in its own space.
// It takes touches over its whole area whatever its alpha, so a full-stage quad, even a
// translucent one, catches the touches aimed at what lies below it.
class cQuad : public cDisplayObject {
public:
    using Ptr = std::shared_ptr<cQuad>;

    cQuad(double width, double height, std::uint32_t color = 0xFFFFFF);

    std::uint32_t color() const { return m_color; }
    void setColor(std::uint32_t c) { m_color = c; }
    // The rectangle's own size (before the object's transform).
    double quadWidth() const { return m_width; }
    double quadHeight() const { return m_height; }
    void setQuadSize(double w, double h) { m_width = w; m_height = h; }

    cRectangle boundsIn(const cMatrix& toTarget) const override;
    cDisplayObject* hitTest(const cPoint& local) override;
    void render(IRenderer& renderer, const cMatrix& toStage, double parentAlpha,
                const cRectangle& viewport) const override;

protected:
    double m_width;
    double m_height;
    std::uint32_t m_color;
};
