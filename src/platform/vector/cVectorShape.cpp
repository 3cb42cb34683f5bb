/*
 * Builds filled shapes from closed contours and tests points against them. The rect and circle
 * factories go through polygon, which wraps one contour for the constructor, and contains sums
 * signed edge crossings over the stored contours.
 */
#include "platform/vector/cVectorShape.h"

#include <cmath>
#include <numbers>

#include "platform/vector/cVectorHitIndex.h"

cVectorShape::cVectorShape(std::vector<Contour> contours) : m_contours(std::move(contours)) {}

std::shared_ptr<cVectorShape> cVectorShape::polygon(std::vector<cPoint> points) {
    std::vector<Contour> contours;
    contours.push_back(std::move(points));
    return std::make_shared<cVectorShape>(std::move(contours));
}

std::shared_ptr<cVectorShape> cVectorShape::rect(double x, double y, double width, double height) {
    return polygon({{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}});
}

std::shared_ptr<cVectorShape> cVectorShape::circle(double cx, double cy, double radius, int segments) {
    if (segments < 3) {
        segments = 3;
    }
    std::vector<cPoint> points;
    points.reserve(static_cast<std::size_t>(segments));
    for (int i = 0; i < segments; ++i) {
        // Dividing by segments stops the last point one step short of the first: 4 segments give
        // 0, 90, 180 and 270 degrees.
        double t = 2.0 * std::numbers::pi * i / segments;
        points.emplace_back(cx + radius * std::cos(t), cy + radius * std::sin(t));
    }
    return polygon(std::move(points));
}

bool cVectorShape::contains(const cPoint& p) const {
    int winding = 0;
    for (const Contour& contour : m_contours) {
        std::size_t n = contour.size();
        if (n < 2) {
            continue;
        }
        for (std::size_t i = 0; i < n; ++i) {
            const cPoint& a = contour[i];
            // The modulo adds the closing edge, so a contour need not repeat its first point.
            const cPoint& b = contour[(i + 1) % n];
            winding += cVectorHitIndex::rayCrossing(a.x, a.y, b.x, b.y, p.x, p.y);
        }
    }
    // Tested only after all contours are summed, so that +1 from an outer contour and -1 from a
    // hole cancel to 0.
    return winding != 0;
}
