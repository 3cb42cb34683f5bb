#pragma once

#include <memory>
#include <vector>

#include "platform/geom/cPoint.h"

// One drawn, filled shape of a vector clip: one or more closed contours (curves already
// flattened into straight edges) filled with the non-zero winding rule, so a contour
// running the other way inside another cuts a hole.
class cVectorShape {
public:
    using Contour = std::vector<cPoint>;

    explicit cVectorShape(std::vector<Contour> contours);

    static std::shared_ptr<cVectorShape> polygon(std::vector<cPoint> points);
    static std::shared_ptr<cVectorShape> rect(double x, double y, double width, double height);
    static std::shared_ptr<cVectorShape> circle(double cx, double cy, double radius, int segments = 64);

    const std::vector<Contour>& contours() const { return m_contours; }

    // Brute force over every edge; the clip's hit index answers the same, faster.
    bool contains(const cPoint& p) const;

private:
    std::vector<Contour> m_contours;
};
