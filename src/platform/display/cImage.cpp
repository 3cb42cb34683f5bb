#include "platform/display/cImage.h"

#include "platform/display/IRenderer.h"

#include <algorithm>
#include <cmath>

namespace {

// True when a corner of the quad lies more than the viewport's own width or height beyond it.
bool reachesFarOutside(const cPoint c[4], const cRectangle& viewport) {
    for (int i = 0; i < 4; ++i) {
        if (c[i].x < viewport.x - viewport.width || c[i].x > viewport.right() + viewport.width ||
            c[i].y < viewport.y - viewport.height || c[i].y > viewport.bottom() + viewport.height) {
            return true;
        }
    }
    return false;
}

}  // namespace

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
    // A frame drawn finer than it shows holds scale texels per unit of its size.
    const double texel = t.scale();
    double x0 = 0.0, y0 = 0.0;
    if (t.frame()) {
        x0 = -t.frame()->x * sx;
        y0 = -t.frame()->y * sy;
    }
    double x1 = x0 + r.width / texel * sx, y1 = y0 + r.height / texel * sy;
    double u0 = r.x, v0 = r.y, u1 = r.x + r.width, v1 = r.y + r.height;
    cPoint c[4];
    if (!transformQuad(toStage, x0, y0, x1, y1, c, viewport)) return;
    if (reachesFarOutside(c, viewport)) {
        // A picture stretched far past the screen (a terrain strip seen from close by) is cut to
        // the part that can show: the screen's outline taken back into the picture's own space,
        // and its box there. Rasterisers lose precision on corners far outside their target.
        cMatrix toLocal = toStage.inverted();
        const cPoint v[4] = {toLocal.apply(cPoint(viewport.x, viewport.y)),
                             toLocal.apply(cPoint(viewport.right(), viewport.y)),
                             toLocal.apply(cPoint(viewport.right(), viewport.bottom())),
                             toLocal.apply(cPoint(viewport.x, viewport.bottom()))};
        double minX = v[0].x, maxX = v[0].x, minY = v[0].y, maxY = v[0].y;
        for (int i = 1; i < 4; ++i) {
            minX = std::min(minX, v[i].x);
            maxX = std::max(maxX, v[i].x);
            minY = std::min(minY, v[i].y);
            maxY = std::max(maxY, v[i].y);
        }
        const double cx0 = std::max(x0, minX), cx1 = std::min(x1, maxX);
        const double cy0 = std::max(y0, minY), cy1 = std::min(y1, maxY);
        if (!(cx0 < cx1) || !(cy0 < cy1)) return;
        // The cut runs along whole texels, so that what is drawn is the same texels at the
        // same places as the whole picture would put them.
        const double du = (u1 - u0) / (x1 - x0), dv = (v1 - v0) / (y1 - y0);
        const double nu0 = std::max(u0, std::floor(u0 + (cx0 - x0) * du));
        const double nu1 = std::min(u1, std::ceil(u0 + (cx1 - x0) * du));
        const double nv0 = std::max(v0, std::floor(v0 + (cy0 - y0) * dv));
        const double nv1 = std::min(v1, std::ceil(v0 + (cy1 - y0) * dv));
        const double nx0 = x0 + (nu0 - u0) / du, nx1 = x0 + (nu1 - u0) / du;
        const double ny0 = y0 + (nv0 - v0) / dv, ny1 = y0 + (nv1 - v0) / dv;
        x0 = nx0;
        x1 = nx1;
        y0 = ny0;
        y1 = ny1;
        u0 = nu0;
        u1 = nu1;
        v0 = nv0;
        v1 = nv1;
        if (!transformQuad(toStage, x0, y0, x1, y1, c, viewport)) return;
    }
    renderer.drawTexturedQuad(*t.data(), c, u0, v0, u1, v1, m_color, a);
}
