/*
 * Finds a level start for the vehicle by lowering each wheel onto the ground on its own.
 * readMarkers() takes the wheel centres from the body clip, wheelRestY() finds how far down a
 * wheel can go at one x, and onGround() joins the two results into one body origin. Y grows
 * downward throughout, so the smaller y is the higher place.
 */
#include "CStartPlace.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/vector/cSvgReader.h"
#include "platform/vector/cVectorClip.h"

std::optional<CStartPlace::Markers> CStartPlace::readMarkers(const std::string& bodySvgPath, std::string& error) {
    std::ifstream in(bodySvgPath, std::ios::binary);
    if (!in) {
        error = "cannot read " + bodySvgPath;
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    cVectorClip::Ptr body = cSvgReader::read(text.str(), bodySvgPath, error);
    if (!body) return std::nullopt;
    cVectorClip::Ptr a = body->getChildByName("mcA");
    cVectorClip::Ptr d = body->getChildByName("mcD");
    if (!a || !d) {
        error = bodySvgPath + ": no mcA or mcD marker";
        return std::nullopt;
    }
    return Markers{cPoint(a->x(), a->y()), cPoint(d->x(), d->y())};
}

std::optional<double> CStartPlace::wheelRestY(const cVectorClip& ground, double x, double fromY, double toY) {
    constexpr int RIM_POINTS = 72;
    // Tests points on the rim 5 degrees apart, about 1.1 units at this radius, starting from the
    // top. Ground that slips between two points is not noticed.
    auto touches = [&](double y) {
        for (int i = 0; i < RIM_POINTS; ++i) {
            const double angle = 2.0 * M_PI * i / RIM_POINTS;
            if (ground.hitTestLocal(cPoint(x + std::sin(angle) * WHEEL_RADIUS, y - std::cos(angle) * WHEEL_RADIUS))) {
                return true;
            }
        }
        return false;
    };
    // A wheel that touches at the very start has no free position above it to search from.
    if (touches(fromY)) return std::nullopt;
    // Coarse steps down, then halve the last step.
    double free = fromY;
    for (double y = fromY + 1.0; y <= toY; y += 1.0) {
        if (touches(y)) {
            double hit = y;
            // free doesn't touch and hit does, and each halving keeps it so. Thirty of them shrink
            // the step of 1 to about a billionth, and the free side is returned.
            for (int i = 0; i < 30; ++i) {
                const double mid = 0.5 * (free + hit);
                (touches(mid) ? hit : free) = mid;
            }
            return free;
        }
        free = y;
    }
    return std::nullopt;
}

std::optional<cPoint> CStartPlace::onGround(const cVectorClip& ground, double x, const Markers& markers) {
    constexpr double FROM = -3000.0, TO = 3000.0;
    const auto back = wheelRestY(ground, x + markers.back.x, FROM, TO);
    const auto front = wheelRestY(ground, x + markers.front.x, FROM, TO);
    if (!back || !front) return std::nullopt;
    // The body is level at the start, so the wheel over the higher ground decides.
    const double wheelY = std::min(*back - markers.back.y, *front - markers.front.y);
    // floor() moves the body up, never down, so the gap is at least GAP and less than 1 more.
    return cPoint(x, std::floor(wheelY - GAP));
}
