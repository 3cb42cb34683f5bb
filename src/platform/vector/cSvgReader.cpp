/*
 * Turns SVG text into a tree of clips, each holding shapes made of straight-edged contours. The
 * XML is parsed first, then one recursive walk makes a child clip for each group and a shape for
 * each drawable element that yields an outline. Attribute strings go through a small scanner that
 * tracks a position in the text, and curves become points while the path is being parsed. An
 * element's points then pass through its own transform and are bounds-checked in its clip and all
 * clips above before the shape is added. The first error stores a message and returns false up
 * through every caller, so the result is a whole tree or an empty pointer.
 */
#include "platform/vector/cSvgReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <numbers>

#include <pugixml.hpp>

namespace {

// Compared with the number of spaces in readGroup, where the root counts as one level: 255 nested
// groups pass and the 256th is refused.
constexpr int MAX_GROUP_DEPTH = 256;
// Bounds the points one curve command can produce. A curve that would need more gets coarser
// edges, so CURVE_TOLERANCE no longer holds for it.
constexpr int MAX_CURVE_SEGMENTS = 1024;

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

double length(cPoint p) { return std::hypot(p.x, p.y); }
cPoint secondDifference(cPoint a, cPoint b, cPoint c) { return {a.x - 2 * b.x + c.x, a.y - 2 * b.y + c.y}; }

// Rounds up, so 3.2 gives 4 segments. The negated test also sends NaN to 1, and the cap is applied
// while the value is still a double, because converting a huge or infinite double to int is
// undefined.
int segmentsFor(double value) {
    if (!(value > 1.0)) {
        return 1;
    }
    return static_cast<int>(std::min(std::ceil(value), static_cast<double>(MAX_CURVE_SEGMENTS)));
}

// Segments for an arc of the given sweep (radians) on a circle of radius r.
int arcSegments(double sweep, double r) {
    // A chord spanning the angle step strays from its circle by r * (1 - cos(step / 2)); solving
    // that for the tolerance gives this step. With r = 10 it is about 0.2 radians, so a full
    // circle needs 32 segments. Radii no larger than the tolerance take quarter turns, which also
    // keeps r = 0 out of the division.
    double step = r > cSvgReader::CURVE_TOLERANCE ? 2.0 * std::acos(1.0 - cSvgReader::CURVE_TOLERANCE / r)
                                                  : std::numbers::pi / 2.0;
    return segmentsFor(std::fabs(sweep) / step);
}

// Cuts the text at 40 bytes so that long path data does not swamp the error message.
std::string quoted(std::string_view text) {
    constexpr std::size_t MAX_SHOWN = 40;
    std::string out(1, '"');
    out.append(text.substr(0, MAX_SHOWN));
    if (text.size() > MAX_SHOWN) {
        out.append("...");
    }
    out.push_back('"');
    return out;
}

}  // namespace

// ---- scanner

void cSvgReader::cScanner::skipSpace() {
    while (m_pos < m_text.size() && isSpace(m_text[m_pos])) {
        ++m_pos;
    }
}

void cSvgReader::cScanner::skipSeparators() {
    skipSpace();
    // A second comma is left in place, so "1,,2" in a number list fails at that comma instead of
    // passing as two numbers.
    if (m_pos < m_text.size() && m_text[m_pos] == ',') {
        ++m_pos;
        skipSpace();
    }
}

// Moves past whitespace before testing, so after a false result the position is on the first
// character of the next token.
bool cSvgReader::cScanner::atEnd() {
    skipSpace();
    return m_pos >= m_text.size();
}

// Finds the longest number starting exactly at the position; leading whitespace is the caller's
// job. The token ends where a number can no longer continue, so "10-5" reads as 10 and -5, and
// "1.5.5" as 1.5 and .5. On failure neither the position nor out changes.
bool cSvgReader::cScanner::number(double& out) {
    std::size_t start = m_pos, p = m_pos;
    std::size_t n = m_text.size();
    if (p < n && (m_text[p] == '+' || m_text[p] == '-')) {
        ++p;
    }
    std::size_t digitsStart = p;
    while (p < n && isDigit(m_text[p])) {
        ++p;
    }
    bool intDigits = p > digitsStart;
    bool fracDigits = false;
    // The point counts if there are digits on at least one side: "5." and ".5" are numbers, a lone
    // "." is not.
    if (p < n && m_text[p] == '.') {
        std::size_t f = p + 1;
        while (f < n && isDigit(m_text[f])) {
            ++f;
        }
        fracDigits = f > p + 1;
        if (intDigits || fracDigits) {
            p = f;
        }
    }
    if (!intDigits && !fracDigits) {
        return false;
    }
    // An exponent is taken only when a digit follows it. In "2em" the number is 2 and the position
    // stays on the "e".
    if (p < n && (m_text[p] == 'e' || m_text[p] == 'E')) {
        std::size_t e = p + 1;
        if (e < n && (m_text[e] == '+' || m_text[e] == '-')) {
            ++e;
        }
        if (e < n && isDigit(m_text[e])) {
            while (e < n && isDigit(m_text[e])) {
                ++e;
            }
            p = e;
        }
    }
    // from_chars takes no leading plus and no bare trailing point, so hand it a clean copy.
    std::string token(m_text.substr(start, p - start));
    if (!token.empty() && token[0] == '+') {
        token.erase(0, 1);
    }
    if (!token.empty() && token.back() == '.') {
        token.pop_back();
    }
    double value = 0.0;
    auto result = std::from_chars(token.data(), token.data() + token.size(), value);
    // A value too large for a double, such as 1e999, is reported by from_chars as out of range and
    // fails here, so callers receive finite numbers only.
    if (result.ec != std::errc() || result.ptr != token.data() + token.size() || !std::isfinite(value)) {
        return false;
    }
    out = value;
    m_pos = p;
    return true;
}

// Takes exactly one character, because arc flags may be written without separators: in "0110" the
// flags are 0 and 1 and the next number is 10. Using number() here would swallow all four digits.
bool cSvgReader::cScanner::flag(bool& out) {
    if (m_pos < m_text.size() && (m_text[m_pos] == '0' || m_text[m_pos] == '1')) {
        out = m_text[m_pos] == '1';
        ++m_pos;
        return true;
    }
    return false;
}

// ---- attribute syntaxes

bool cSvgReader::parseNumberList(std::string_view text, std::vector<double>& out, std::string& error) {
    // Empty text is valid and gives an empty list, and a trailing comma is accepted. On failure
    // out keeps the numbers read before the bad one.
    cScanner s(text);
    out.clear();
    while (!s.atEnd()) {
        double v;
        if (!s.number(v)) {
            error = "expected a number at position " + std::to_string(s.position()) + " of " + quoted(text);
            return false;
        }
        out.push_back(v);
        s.skipSeparators();
    }
    return true;
}

bool cSvgReader::parseTransform(std::string_view text, cMatrix& out, std::string& error) {
    cScanner s(text);
    // The product is built here and copied to out only at the end, so a failed parse leaves the
    // caller's matrix as it was.
    cMatrix result;
    while (!s.atEnd()) {
        std::size_t nameStart = s.position();
        while (isLetter(s.peek())) {
            s.advance();
        }
        std::string name(text.substr(nameStart, s.position() - nameStart));
        s.skipSpace();
        if (name.empty() || s.peek() != '(') {
            error = "expected a transform such as translate(...) at position " + std::to_string(nameStart) +
                    " of " + quoted(text);
            return false;
        }
        s.advance();
        std::vector<double> args;
        s.skipSpace();
        // peek returns a null character at the end of the text, so an unclosed list such as
        // "scale(2" leaves the loop through the failed number below instead of running on.
        while (s.peek() != ')') {
            double v;
            if (!s.number(v)) {
                error = "expected a number or ')' in " + name + "(...) at position " + std::to_string(s.position()) +
                        " of " + quoted(text);
                return false;
            }
            args.push_back(v);
            s.skipSeparators();
        }
        s.advance();
        std::size_t n = args.size();
        cMatrix m;
        // Returns false itself, so each branch can report a wrong count and leave in one
        // statement.
        auto badCount = [&](const char* wanted) {
            error = name + "(...) takes " + wanted + " numbers, not " + std::to_string(n) + ", in " + quoted(text);
            return false;
        };
        if (name == "matrix") {
            if (n != 6) {
                return badCount("6");
            }
            m = cMatrix(args[0], args[1], args[2], args[3], args[4], args[5]);
        } else if (name == "translate") {
            if (n != 1 && n != 2) {
                return badCount("1 or 2");
            }
            m = cMatrix(1, 0, 0, 1, args[0], n == 2 ? args[1] : 0.0);
        } else if (name == "scale") {
            if (n != 1 && n != 2) {
                return badCount("1 or 2");
            }
            // A single number scales both axes.
            m = cMatrix(args[0], 0, 0, n == 2 ? args[1] : args[0], 0, 0);
        } else if (name == "rotate") {
            if (n != 1 && n != 3) {
                return badCount("1 or 3");
            }
            double t = args[0] * std::numbers::pi / 180.0;
            double c = std::cos(t), sn = std::sin(t);
            // The six values follow SVG's matrix(a, b, c, d, e, f) order, where x' = a*x + c*y + e
            // and y' = b*x + d*y + f. For rotate(90) that takes (1, 0) to (0, 1).
            m = cMatrix(c, sn, -sn, c, 0, 0);
            if (n == 3) {
                // About the centre (cx, cy): move it to the origin, turn, move back.
                m = cMatrix(1, 0, 0, 1, args[1], args[2]).times(m).times(cMatrix(1, 0, 0, 1, -args[1], -args[2]));
            }
        } else if (name == "skewX") {
            if (n != 1) {
                return badCount("1");
            }
            m = cMatrix(1, 0, std::tan(args[0] * std::numbers::pi / 180.0), 1, 0, 0);
        } else if (name == "skewY") {
            if (n != 1) {
                return badCount("1");
            }
            m = cMatrix(1, std::tan(args[0] * std::numbers::pi / 180.0), 0, 1, 0, 0);
        } else {
            error = "unknown transform \"" + name + "\" in " + quoted(text);
            return false;
        }
        // Multiplying on the right makes the last transform in the text the first to act on a
        // point. With "translate(10,0) scale(2)" the point (1, 0) becomes (2, 0), then (12, 0);
        // the reverse order would give (22, 0).
        result = result.times(m);
        s.skipSeparators();
    }
    out = result;
    return true;
}

bool cSvgReader::parsePath(std::string_view text, std::vector<cVectorShape::Contour>& out, std::string& error) {
    cScanner s(text);
    out.clear();
    cVectorShape::Contour contour;
    // Ends the current subpath. One with fewer than two points is dropped, which removes a moveto
    // that draws nothing and the lone start point left after a closepath. The explicit clear is
    // needed since a moved-from vector has no guaranteed content.
    auto flush = [&]() {
        if (contour.size() >= 2) {
            out.push_back(std::move(contour));
        }
        contour.clear();
    };
    // cur is the pen position and start is where the subpath began. lastCubic and lastQuad are the
    // latest control points, which S and T mirror.
    cPoint cur, start, lastCubic, lastQuad;
    char cmd = 0, prev = 0;
    // Clears the contours already read, so a failed path never hands back a partial outline.
    auto fail = [&](const std::string& what) {
        error = what + " at position " + std::to_string(s.position()) + " of path data " + quoted(text);
        out.clear();
        return false;
    };
    auto num = [&](double& v) {
        s.skipSeparators();
        return s.number(v);
    };
    // Relative coordinates are added to cur, which the cases below change only after the whole
    // segment is read. All the points of a "c" are therefore relative to the segment's start, not
    // to one another.
    auto pt = [&](cPoint& p, bool relative) {
        if (!num(p.x) || !num(p.y)) {
            return false;
        }
        if (relative) {
            p.x += cur.x;
            p.y += cur.y;
        }
        return true;
    };
    // Each pass reads one segment. A letter sets the command; a number in its place repeats the
    // previous command, so "L 1 1 2 2" draws two lines.
    while (!s.atEnd()) {
        char c = s.peek();
        if (isLetter(c)) {
            if (std::string_view("MmLlHhVvCcSsQqTtAaZz").find(c) == std::string_view::npos) {
                return fail(std::string("unknown path command '") + c + "'");
            }
            if (cmd == 0 && c != 'M' && c != 'm') {
                return fail("path data must begin with a moveto (M or m)");
            }
            cmd = c;
            s.advance();
        } else if (cmd == 0) {
            return fail("path data must begin with a moveto (M or m)");
        } else if (cmd == 'Z' || cmd == 'z') {
            // Closepath reads no numbers, so repeating it here would loop forever without
            // advancing.
            return fail("a number follows closepath without a command");
        }
        bool rel = cmd >= 'a' && cmd <= 'z';
        char up = static_cast<char>(rel ? cmd - 'a' + 'A' : cmd);
        std::string missing = std::string("expected a number for '") + cmd + "'";
        switch (up) {
            case 'M': {
                cPoint p;
                if (!pt(p, rel)) {
                    return fail(missing);
                }
                // The subpath before this moveto is kept even without a closepath. Flushing after
                // the point is read does not matter to a relative moveto, which is measured from
                // cur and not from the contour.
                flush();
                contour.push_back(p);
                cur = start = p;
                cmd = rel ? 'l' : 'L';  // further pairs draw lines
                break;
            }
            case 'L': {
                cPoint p;
                if (!pt(p, rel)) {
                    return fail(missing);
                }
                contour.push_back(p);
                cur = p;
                break;
            }
            case 'H': {
                double x;
                if (!num(x)) {
                    return fail(missing);
                }
                cur.x = rel ? cur.x + x : x;
                contour.push_back(cur);
                break;
            }
            case 'V': {
                double y;
                if (!num(y)) {
                    return fail(missing);
                }
                cur.y = rel ? cur.y + y : y;
                contour.push_back(cur);
                break;
            }
            case 'C':
            case 'S': {
                cPoint c1, c2, p;
                if (up == 'C') {
                    if (!pt(c1, rel)) {
                        return fail(missing);
                    }
                } else {
                    // S mirrors the previous cubic's second control point through the current
                    // point: with cur (10, 0) and lastCubic (8, 3), c1 is (12, -3). After any
                    // other command there is nothing to mirror and c1 is the current point itself.
                    bool cubicBefore = prev == 'C' || prev == 'S';
                    c1 = cubicBefore ? cPoint(2 * cur.x - lastCubic.x, 2 * cur.y - lastCubic.y) : cur;
                }
                if (!pt(c2, rel) || !pt(p, rel)) {
                    return fail(missing);
                }
                flattenCubic(contour, cur, c1, c2, p);
                lastCubic = c2;
                cur = p;
                break;
            }
            case 'Q':
            case 'T': {
                cPoint c1, p;
                if (up == 'Q') {
                    if (!pt(c1, rel)) {
                        return fail(missing);
                    }
                } else {
                    bool quadBefore = prev == 'Q' || prev == 'T';
                    c1 = quadBefore ? cPoint(2 * cur.x - lastQuad.x, 2 * cur.y - lastQuad.y) : cur;
                }
                if (!pt(p, rel)) {
                    return fail(missing);
                }
                flattenQuadratic(contour, cur, c1, p);
                // Stored for T as well, so a run of T commands keeps mirroring control points that
                // were themselves mirrored.
                lastQuad = c1;
                cur = p;
                break;
            }
            case 'A': {
                double rx, ry, angle;
                bool large, sweep;
                cPoint p;
                if (!num(rx) || !num(ry) || !num(angle)) {
                    return fail(missing);
                }
                // flag() does not skip separators, so this must happen before each of the two
                // flags.
                s.skipSeparators();
                if (!s.flag(large)) {
                    return fail("expected the large-arc flag 0 or 1");
                }
                s.skipSeparators();
                if (!s.flag(sweep)) {
                    return fail("expected the sweep flag 0 or 1");
                }
                if (!pt(p, rel)) {
                    return fail(missing);
                }
                flattenArc(contour, cur, rx, ry, angle, large, sweep, p);
                cur = p;
                break;
            }
            case 'Z': {
                // The next subpath, unless a moveto follows, starts where this one started.
                flush();
                // If a moveto or the end of the data follows, this contour has just one point and
                // flush drops it. In "M0 0 L5 0 L5 5 Z L9 9" it becomes a second contour from (0,
                // 0) to (9, 9).
                contour.push_back(start);
                cur = start;
                break;
            }
            default:
                break;
        }
        // Kept in upper case so that S and T recognise absolute and relative predecessors alike.
        // It is the command just drawn, not cmd, which a moveto has already turned into a lineto.
        prev = up;
        s.skipSeparators();
    }
    flush();
    return true;
}

// ---- flattening

void cSvgReader::flattenCubic(std::vector<cPoint>& out, cPoint p0, cPoint p1, cPoint p2, cPoint p3) {
    // The second derivative of a cubic is at most 6 * m, and an edge spanning 1/n of the curve
    // strays by at most that over 8 * n * n, hence the 0.75. For (0,0), (0,10), (10,10), (10,0), m
    // is about 14.14 and the root 14.56, giving 15 segments.
    double m = std::max(length(secondDifference(p0, p1, p2)), length(secondDifference(p1, p2, p3)));
    int n = segmentsFor(std::sqrt(0.75 * m / CURVE_TOLERANCE));
    // Starts at 1 because p0 already ends the contour. The end point is pushed unchanged after the
    // loop, so rounding cannot shift the start of the next segment.
    for (int i = 1; i < n; ++i) {
        double t = static_cast<double>(i) / n, u = 1.0 - t;
        double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
        out.emplace_back(a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y);
    }
    out.push_back(p3);
}

void cSvgReader::flattenQuadratic(std::vector<cPoint>& out, cPoint p0, cPoint p1, cPoint p2) {
    // As for the cubic, but the second derivative is 2 * the second difference, hence 0.25. For
    // (0,0), (10,10), (20,0) the difference has length 20, which gives 10 segments.
    int n = segmentsFor(std::sqrt(0.25 * length(secondDifference(p0, p1, p2)) / CURVE_TOLERANCE));
    for (int i = 1; i < n; ++i) {
        double t = static_cast<double>(i) / n, u = 1.0 - t;
        double a = u * u, b = 2 * u * t, c = t * t;
        out.emplace_back(a * p0.x + b * p1.x + c * p2.x, a * p0.y + b * p1.y + c * p2.y);
    }
    out.push_back(p2);
}

void cSvgReader::flattenArc(std::vector<cPoint>& out, cPoint p0, double rx, double ry, double angle, bool large,
                            bool sweep, cPoint p1) {
    if (p0 == p1) {
        return;  // an arc to its own start draws nothing
    }
    rx = std::fabs(rx);
    ry = std::fabs(ry);
    // A zero radius means a straight line in SVG, and leaving here keeps zero out of the divisions
    // below.
    if (rx == 0.0 || ry == 0.0) {
        out.push_back(p1);
        return;
    }
    double phi = angle * std::numbers::pi / 180.0;
    double cs = std::cos(phi), sn = std::sin(phi);
    // Takes half the chord and turns it into the ellipse's own axes. In that frame the chord's
    // midpoint is the origin, with the start at (x1, y1) and the end at (-x1, -y1).
    double dx2 = (p0.x - p1.x) / 2, dy2 = (p0.y - p1.y) / 2;
    double x1 = cs * dx2 + sn * dy2, y1 = -sn * dx2 + cs * dy2;
    // Above 1 when the ellipse cannot span both end points. From (0,0) to (20,0) with both radii
    // 5, x1 is -10 and lambda is 4, so the radii double to 10 and the arc becomes a half circle.
    double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
    if (lambda > 1.0) {
        // Radii too small to reach: grown just enough.
        double k = std::sqrt(lambda);
        rx *= k;
        ry *= k;
    }
    double num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
    double den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
    // After the radii were grown the numerator should be zero, but rounding can leave it slightly
    // negative; the clamp keeps the square root from giving NaN.
    double coef = den > 0.0 ? std::sqrt(std::max(0.0, num / den)) : 0.0;
    // Two ellipses of this size pass through both end points, and the sign chooses between their
    // centres. Equal flags take the negative one.
    if (large == sweep) {
        coef = -coef;
    }
    double cxp = coef * rx * y1 / ry, cyp = -coef * ry * x1 / rx;
    double cx = cs * cxp - sn * cyp + (p0.x + p1.x) / 2;
    double cy = sn * cxp + cs * cyp + (p0.y + p1.y) / 2;
    auto angleOf = [](double ux, double uy, double vx, double vy) {
        return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
    };
    // Directions from the centre to the start and to the end, divided by the radii so that both
    // lie on a unit circle and can be compared as plain angles.
    double ux = (x1 - cxp) / rx, uy = (y1 - cyp) / ry;
    double vx = (-x1 - cxp) / rx, vy = (-y1 - cyp) / ry;
    double theta = angleOf(1, 0, ux, uy);
    double delta = angleOf(ux, uy, vx, vy);
    // atan2 gives the turn between -pi and pi, which may go the wrong way round. Sweep demands
    // growing angles and no sweep falling ones, so without sweep a turn of pi/2 becomes -3*pi/2.
    if (!sweep && delta > 0) {
        delta -= 2 * std::numbers::pi;
    } else if (sweep && delta < 0) {
        delta += 2 * std::numbers::pi;
    }
    // Uses the larger radius, so the flattening is fine enough for the long axis of an ellipse
    // too.
    int n = arcSegments(delta, std::max(rx, ry));
    for (int i = 1; i < n; ++i) {
        double t = theta + delta * i / n;
        double ex = rx * std::cos(t), ey = ry * std::sin(t);
        out.emplace_back(cx + cs * ex - sn * ey, cy + sn * ex + cs * ey);
    }
    out.push_back(p1);
}

// The first point is not repeated at the end, as a contour is closed when filled. Small ellipses
// still get 16 points so they look round; a radius of 10 gets 32.
std::vector<cPoint> cSvgReader::ellipsePoints(double cx, double cy, double rx, double ry) {
    int n = std::max(16, arcSegments(2 * std::numbers::pi, std::max(rx, ry)));
    std::vector<cPoint> points;
    points.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        double t = 2 * std::numbers::pi * i / n;
        points.emplace_back(cx + rx * std::cos(t), cy + ry * std::sin(t));
    }
    return points;
}

// ---- document

std::string cSvgReader::localName(const pugi::xml_node& node) {
    std::string_view name = node.name();
    // Only this one prefix is removed. An element with another prefix, such as <x:path>, keeps its
    // full name, matches no known kind and is skipped.
    if (name.substr(0, 4) == "svg:") {
        name.remove_prefix(4);
    }
    return std::string(name);
}

std::string cSvgReader::describe(const pugi::xml_node& node) const {
    std::string text(1, '<');
    text.append(node.name());
    if (const char* id = node.attribute("id").value(); *id) {
        text.append(" id=\"").append(id).push_back('"');
    }
    text += ">";
    // The offset is negative when pugixml cannot tell it. Otherwise it counts bytes in the parsed
    // text, so the newlines before it in m_text give the line number.
    std::ptrdiff_t offset = node.offset_debug();
    if (offset >= 0 && static_cast<std::size_t>(offset) <= m_text.size()) {
        auto line = 1 + std::count(m_text.begin(), m_text.begin() + offset, '\n');
        text += " (line " + std::to_string(line) + ")";
    }
    return text;
}

// Always returns false, so callers can report and leave with one return statement. Their own
// callers pass the false on without calling this again, which keeps the message of the innermost
// element.
bool cSvgReader::fail(const pugi::xml_node& node, const std::string& what) {
    m_error = m_source + ": " + describe(node) + ": " + what;
    return false;
}

// A missing attribute gives the fallback unless it is required, but one that is present and empty
// is an error. The unit must touch the number: "12px" and " 12 " pass, while "12 px" and "50%"
// fail.
bool cSvgReader::attributeNumber(const pugi::xml_node& node, const char* name, double fallback, bool required,
                                 double& out) {
    pugi::xml_attribute attr = node.attribute(name);
    if (!attr) {
        if (required) {
            return fail(node, std::string("attribute \"") + name + "\" is missing");
        }
        out = fallback;
        return true;
    }
    std::string_view text = attr.value();
    cScanner s(text);
    s.skipSpace();
    double v;
    bool ok = s.number(v);
    if (ok) {
        std::size_t rest = s.position();
        if (text.substr(rest, 2) == "px") {
            rest += 2;
        }
        cScanner tail(text.substr(rest));
        ok = tail.atEnd();
    }
    if (!ok) {
        return fail(node, std::string("attribute \"") + name + "\": not a number (or a length in px): " + quoted(text));
    }
    out = v;
    return true;
}

// Expects points already in the clip's own space. Testing four box corners per space keeps the
// usual cost low for shapes with many points in deeply nested groups.
bool cSvgReader::withinBounds(const pugi::xml_node& node, const std::vector<cPoint>& points,
                              const std::vector<cSpace>& spaces) {
    if (points.empty()) {
        return true;
    }
    auto inside = [](cPoint p) { return std::fabs(p.x) <= MAX_COORDINATE && std::fabs(p.y) <= MAX_COORDINATE; };
    double x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (const cPoint& p : points) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    for (const cSpace& space : spaces) {
        // The corners of the bounding box first: if they are inside, every point is.
        const cMatrix& m = space.toSpace;
        if (inside(m.apply({x0, y0})) && inside(m.apply({x1, y0})) && inside(m.apply({x0, y1})) &&
            inside(m.apply({x1, y1}))) {
            continue;
        }
        // A corner outside proves nothing yet, since under a rotation or skew the box can stick
        // out where the shape has no point. Each point is therefore tested before the file is
        // refused.
        for (const cPoint& p : points) {
            const cPoint q = m.apply(p);
            if (!inside(q)) {
                char where[96];
                std::snprintf(where, sizeof where, "(%.6g, %.6g)", q.x, q.y);
                return fail(node, std::string("a point at ") + where + " lies beyond " +
                                      std::to_string(static_cast<long>(MAX_COORDINATE)) + " units from the origin of " +
                                      (space.name.empty() ? std::string("the file's root") : "clip \"" + space.name + "\""));
            }
        }
    }
    return true;
}

// Builds the outline in the element's own units, moves it into the clip's space, checks it, then
// adds it. An element that is valid but has no outline, such as a zero-width rect, adds no shape
// and is not an error.
bool cSvgReader::readShape(const pugi::xml_node& node, const std::string& kind, cVectorClip& clip,
                           const std::vector<cSpace>& spaces) {
    std::vector<cVectorShape::Contour> contours;
    std::string error;
    if (kind == "path") {
        pugi::xml_attribute d = node.attribute("d");
        if (!d) {
            return fail(node, "attribute \"d\" is missing");
        }
        if (!parsePath(d.value(), contours, error)) {
            return fail(node, "attribute \"d\": " + error);
        }
    } else if (kind == "polygon" || kind == "polyline") {
        std::vector<double> numbers;
        // A missing "points" attribute reads as empty text, so such an element is accepted and
        // draws nothing, unlike a path without "d".
        if (!parseNumberList(node.attribute("points").value(), numbers, error)) {
            return fail(node, "attribute \"points\": " + error);
        }
        if (numbers.size() % 2 != 0) {
            return fail(node, "attribute \"points\": an odd count of numbers (" + std::to_string(numbers.size()) + ")");
        }
        cVectorShape::Contour c;
        for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) {
            c.emplace_back(numbers[i], numbers[i + 1]);
        }
        if (c.size() >= 2) {
            contours.push_back(std::move(c));
        }
    } else if (kind == "rect") {
        double x, y, w, h;
        // Position defaults to 0, while width and height must be given; the 0 passed for those two
        // is never used.
        if (!attributeNumber(node, "x", 0, false, x) || !attributeNumber(node, "y", 0, false, y) ||
            !attributeNumber(node, "width", 0, true, w) || !attributeNumber(node, "height", 0, true, h)) {
            return false;
        }
        if (w < 0 || h < 0) {
            return fail(node, "a negative width or height");
        }
        if (w > 0 && h > 0) {
            contours.push_back({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
        }
    } else if (kind == "circle" || kind == "ellipse") {
        double cx, cy, rx, ry;
        if (!attributeNumber(node, "cx", 0, false, cx) || !attributeNumber(node, "cy", 0, false, cy)) {
            return false;
        }
        if (kind == "circle") {
            if (!attributeNumber(node, "r", 0, true, rx)) {
                return false;
            }
            ry = rx;
        } else if (!attributeNumber(node, "rx", 0, true, rx) || !attributeNumber(node, "ry", 0, true, ry)) {
            return false;
        }
        if (rx < 0 || ry < 0) {
            return fail(node, "a negative radius");
        }
        if (rx > 0 && ry > 0) {
            contours.push_back(ellipsePoints(cx, cy, rx, ry));
        }
    }
    // Curves are already flattened here, so the transform also enlarges their deviation: under
    // scale(10) an edge may lie up to 0.5 from the true curve, not 0.05.
    if (pugi::xml_attribute t = node.attribute("transform")) {
        cMatrix m;
        if (!parseTransform(t.value(), m, error)) {
            return fail(node, "attribute \"transform\": " + error);
        }
        for (auto& c : contours) {
            for (cPoint& p : c) {
                p = m.apply(p);
            }
        }
    }
    for (const auto& c : contours) {
        if (!withinBounds(node, c, spaces)) {
            return false;
        }
    }
    // All contours of one element go into a single shape, so a path with several subpaths is not
    // split up.
    if (!contours.empty()) {
        clip.addShape(std::make_shared<cVectorShape>(std::move(contours)));
    }
    return true;
}

// Fills clip from the children of node. The first entry of spaces is the clip's own space,
// followed by one for each clip above it out to the root, so its size is also the nesting depth.
bool cSvgReader::readGroup(const pugi::xml_node& node, cVectorClip& clip, const std::vector<cSpace>& spaces) {
    // Files nested deep enough to exhaust the stack are refused.
    if (spaces.size() > static_cast<std::size_t>(MAX_GROUP_DEPTH)) {
        return fail(node, "groups nested deeper than " + std::to_string(MAX_GROUP_DEPTH));
    }
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) {
            continue;
        }
        std::string kind = localName(child);
        if (kind == "g") {
            auto sub = cVectorClip::create(child.attribute("id").value());
            // Used below even when there is no transform attribute, in which case the default
            // matrix stands for no change.
            cMatrix m;
            if (pugi::xml_attribute t = child.attribute("transform")) {
                std::string error;
                if (!parseTransform(t.value(), m, error)) {
                    return fail(child, "attribute \"transform\": " + error);
                }
                sub->setMatrix(m);
            }
            // The clip's origin (where the game reads a marker) is bounded like the points.
            if (!withinBounds(child, {cPoint(m.tx, m.ty)}, spaces)) {
                return false;
            }
            // Extends each outer matrix by this group's transform. For B with translate(5,0)
            // inside A with translate(10,0), the entries are B unchanged, A moved by 5 and the
            // root moved by 15.
            std::vector<cSpace> inner;
            inner.reserve(spaces.size() + 1);
            inner.push_back({cMatrix(), sub->name()});
            for (const cSpace& outer : spaces) {
                inner.push_back({outer.toSpace.times(m), outer.name});
            }
            clip.addChild(sub);
            if (!readGroup(child, *sub, inner)) {
                return false;
            }
        } else if (kind == "path" || kind == "polygon" || kind == "polyline" || kind == "rect" || kind == "circle" ||
                   kind == "ellipse") {
            if (!readShape(child, kind, clip, spaces)) {
                return false;
            }
        }
    }
    return true;
}

// The reader holds only a view of text and a reference to sourceName, and its nodes belong to doc,
// so it must not outlive this call. error is written only on failure.
cVectorClip::Ptr cSvgReader::read(std::string_view text, const std::string& sourceName, std::string& error) {
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        // The parser's offset is clamped to the text before newlines are counted, so the iterator
        // cannot run past either end.
        auto line = 1 + std::count(text.begin(), text.begin() + std::clamp<std::ptrdiff_t>(parsed.offset, 0, static_cast<std::ptrdiff_t>(text.size())), '\n');
        error = sourceName + ": malformed XML at line " + std::to_string(line) + ": " + parsed.description();
        return nullptr;
    }
    pugi::xml_node root = doc.document_element();
    if (localName(root) != "svg") {
        error = sourceName + ": the root element is <" + std::string(root.name()) + ">, not <svg>";
        return nullptr;
    }
    cSvgReader reader(text, sourceName);
    auto clip = cVectorClip::create();
    // The walk starts with a single space, the root's own. Only children have their transform
    // read, so a transform on <svg> itself has no effect.
    if (!reader.readGroup(root, *clip, {cSpace{cMatrix(), ""}})) {
        error = reader.m_error;
        return nullptr;
    }
    return clip;
}
