/*
 * Keeps a plain coloured rectangle whose size serves bounds, touches and drawing alike; render()
 * turns it into four stage corners and hands them to the renderer.
 */
#include "platform/display/cQuad.h"

#include "platform/display/IRenderer.h"

cQuad::cQuad(double width, double height, std::uint32_t color) : m_width(width), m_height(height), m_color(color) {}

cRectangle cQuad::boundsIn(const cMatrix& toTarget) const {
    return transformedBox(toTarget, 0, 0, m_width, m_height);
}

cDisplayObject* cQuad::hitTest(const cPoint& local) {
    if (!visible() || !touchable()) return nullptr;
    return cRectangle(0, 0, m_width, m_height).contains(local.x, local.y) ? this : nullptr;
}

void cQuad::render(IRenderer& renderer, const cMatrix& toStage, double parentAlpha, const cRectangle& viewport) const {
    double a = parentAlpha * alpha();
    // Alpha multiplies down the tree: 0.5 inside a parent at 0.5 draws at 0.25.
    if (!visible() || a <= 0.0) return;
    cPoint c[4];
    if (!transformQuad(toStage, 0, 0, m_width, m_height, c, viewport)) return;
    renderer.drawColorQuad(c, m_color, a);
}
