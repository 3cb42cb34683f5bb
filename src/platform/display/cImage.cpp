#include "platform/display/cImage.h"

#include "platform/display/IRenderer.h"

cImage::cImage(cTexture::Ptr texture) : m_texture(std::move(texture)) { readjustSize(); }

void cImage::setTexture(cTexture::Ptr texture) { m_texture = std::move(texture); }

void cImage::readjustSize() {
    if (!m_texture) return;
    m_width = m_texture->width();
    m_height = m_texture->height();
}

cRectangle cImage::boundsIn(const cMatrix& toTarget) const {
    return transformedBox(toTarget, 0, 0, m_width, m_height);
}

cDisplayObject* cImage::hitTest(const cPoint& local) {
    if (!visible() || !touchable()) return nullptr;
    return cRectangle(0, 0, m_width, m_height).contains(local.x, local.y) ? this : nullptr;
}

void cImage::render(IRenderer& renderer, const cMatrix& toStage, double parentAlpha, const cRectangle& viewport) const {
    double a = parentAlpha * alpha();
    if (!visible() || a <= 0.0 || !m_texture || !m_texture->data()) return;
    const cTexture& t = *m_texture;
    double tw = t.width(), th = t.height();
    if (tw <= 0.0 || th <= 0.0) return;
    // The image may be sized apart from its texture: stretch the picture to it.
    double sx = m_width / tw, sy = m_height / th;
    const cRectangle& r = t.region();
    double x0 = 0.0, y0 = 0.0;
    if (t.frame()) {
        x0 = -t.frame()->x * sx;
        y0 = -t.frame()->y * sy;
    }
    double x1 = x0 + r.width * sx, y1 = y0 + r.height * sy;
    cPoint c[4];
    if (!transformQuad(toStage, x0, y0, x1, y1, c, viewport)) return;
    renderer.drawTexturedQuad(*t.data(), c, r.x, r.y, r.x + r.width, r.y + r.height, m_color, a);
}
