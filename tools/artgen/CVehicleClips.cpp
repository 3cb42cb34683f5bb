#include "CVehicleClips.h"

#include <pugixml.hpp>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include "CVehicleGeometry.h"

namespace artgen {

namespace {

std::string number(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.3f", v);
    std::string text = buffer;
    while (!text.empty() && text.back() == '0') {
        text.pop_back();
    }
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

std::string translate(const SPoint& p) { return "translate(" + number(p.x) + "," + number(p.y) + ")"; }

std::string pointsAttribute(const std::vector<SPoint>& points) {
    std::string out;
    for (const SPoint& p : points) {
        if (!out.empty()) {
            out += ' ';
        }
        out += number(p.x) + "," + number(p.y);
    }
    return out;
}

// A tube centre line as a closed polygon of the tube's width, for the drawing only.
std::string tubePolygon(const SPoint& a, const SPoint& b, double width) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length = std::hypot(dx, dy);
    const double nx = -dy / length * width / 2.0;
    const double ny = dx / length * width / 2.0;
    return pointsAttribute({{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}});
}

// A marker's place: "translate(x,y)", or the pure translation "matrix(1,0,0,1,x,y)" that
// drawing programs write instead.
bool readTranslate(const std::string& transform, SPoint& out) {
    double x = 0.0;
    double y = 0.0;
    if (std::sscanf(transform.c_str(), " translate(%lf,%lf)", &x, &y) == 2 ||
        std::sscanf(transform.c_str(), " translate(%lf %lf)", &x, &y) == 2) {
        out = {x, y};
        return true;
    }
    double m[4] = {0.0, 0.0, 0.0, 0.0};
    if ((std::sscanf(transform.c_str(), " matrix(%lf,%lf,%lf,%lf,%lf,%lf)", &m[0], &m[1], &m[2], &m[3], &x, &y) == 6 ||
         std::sscanf(transform.c_str(), " matrix(%lf %lf %lf %lf %lf %lf)", &m[0], &m[1], &m[2], &m[3], &x, &y) == 6) &&
        m[0] == 1.0 && m[1] == 0.0 && m[2] == 0.0 && m[3] == 1.0) {
        out = {x, y};
        return true;
    }
    return false;
}

pugi::xml_node childGroup(const pugi::xml_node& parent, const char* id) {
    for (pugi::xml_node g = parent.child("g"); g; g = g.next_sibling("g")) {
        if (std::string(g.attribute("id").as_string()) == id) {
            return g;
        }
    }
    return {};
}

bool samePoint(const SPoint& a, const SPoint& b) { return std::fabs(a.x - b.x) < 1e-3 && std::fabs(a.y - b.y) < 1e-3; }

bool writeFile(const std::string& path, const std::string& text, std::string& error) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace

std::string CVehicleClips::bodySvg() {
    using G = CVehicleGeometry;
    std::ostringstream s;
    s << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<!-- dmCarBody: the buggy's hidden body clip. Written by artgen --write-clips from the\n"
      << "     vehicle geometry of the art tool; the build checks the markers against it. -->\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << G::BODY_PICTURE_SIZE << "\" height=\""
      << G::BODY_PICTURE_SIZE << "\" viewBox=\"" << G::BODY_PICTURE_LEFT << " " << G::BODY_PICTURE_TOP << " "
      << G::BODY_PICTURE_SIZE << " " << G::BODY_PICTURE_SIZE << "\">\n"
      << "  <g id=\"shell\">\n"
      << "    <polygon points=\"" << pointsAttribute(G::shellOutline()) << "\" fill=\"#e43e26\"/>\n";
    for (const auto& tube : G::cageTubes()) {
        for (std::size_t i = 0; i + 1 < tube.size(); ++i) {
            s << "    <polygon points=\"" << tubePolygon(tube[i], tube[i + 1], G::CAGE_TUBE_WIDTH)
              << "\" fill=\"#464a52\"/>\n";
        }
    }
    s << "  </g>\n"
      << "  <g id=\"mcA\" transform=\"" << translate(G::markerA()) << "\"/>\n"
      << "  <g id=\"mcB\" transform=\"" << translate(G::markerB()) << "\"/>\n"
      << "  <g id=\"mcC\" transform=\"" << translate(G::markerC()) << "\"/>\n"
      << "  <g id=\"mcD\" transform=\"" << translate(G::markerD()) << "\"/>\n"
      << "  <g id=\"mcDeathPoints\">\n";
    int index = 0;
    for (const SPoint& p : G::deathPoints()) {
        s << "    <g id=\"dp" << index++ << "\" transform=\"" << translate(p) << "\"/>\n";
    }
    s << "  </g>\n</svg>\n";
    return s.str();
}

std::string CVehicleClips::wheelSvg(const std::string& className) {
    using G = CVehicleGeometry;
    std::ostringstream s;
    s << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<!-- " << className << ": a hidden wheel clip, origin at the wheel centre; mcSpoke is the rim\n"
      << "     that turns with the wheel. Written by artgen --write-clips. -->\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << G::WHEEL_PICTURE_SIZE << "\" height=\""
      << G::WHEEL_PICTURE_SIZE << "\" viewBox=\"" << G::WHEEL_PICTURE_LEFT << " " << G::WHEEL_PICTURE_TOP << " "
      << G::WHEEL_PICTURE_SIZE << " " << G::WHEEL_PICTURE_SIZE << "\">\n"
      << "  <circle cx=\"0\" cy=\"0\" r=\"" << number(G::WHEEL_RADIUS) << "\" fill=\"#2c2c30\"/>\n"
      << "  <g id=\"mcSpoke\">\n";
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2.0 * M_PI / 5.0 - M_PI / 2.0;
        const SPoint hub{0.0, 0.0};
        const SPoint tip{std::cos(a) * (G::WHEEL_RADIUS - 5.6), std::sin(a) * (G::WHEEL_RADIUS - 5.6)};
        s << "    <polygon points=\"" << tubePolygon(hub, tip, 2.2) << "\" fill=\"#5a5e68\"/>\n";
    }
    s << "  </g>\n</svg>\n";
    return s.str();
}

bool CVehicleClips::write(const std::string& folder, std::string& error) {
    return writeFile(folder + "/dmCarBody.svg", bodySvg(), error) &&
           writeFile(folder + "/dmWheel.svg", wheelSvg("dmWheel"), error) &&
           writeFile(folder + "/dmWheel2.svg", wheelSvg("dmWheel2"), error);
}

bool CVehicleClips::check(const std::string& folder, std::string& error) {
    using G = CVehicleGeometry;
    const std::string bodyPath = folder + "/dmCarBody.svg";
    pugi::xml_document body;
    const pugi::xml_parse_result parsed = body.load_file(bodyPath.c_str());
    if (!parsed) {
        error = bodyPath + ": " + parsed.description();
        return false;
    }
    const pugi::xml_node root = body.child("svg");
    const struct {
        const char* id;
        SPoint where;
    } markers[] = {{"mcA", G::markerA()}, {"mcB", G::markerB()}, {"mcC", G::markerC()}, {"mcD", G::markerD()}};
    for (const auto& marker : markers) {
        const pugi::xml_node g = childGroup(root, marker.id);
        SPoint p;
        if (!g || !readTranslate(g.attribute("transform").as_string(), p)) {
            error = bodyPath + ": no marker " + marker.id + " with a translate transform";
            return false;
        }
        if (!samePoint(p, marker.where)) {
            error = bodyPath + ": marker " + std::string(marker.id) + " is not where the vehicle geometry has it; "
                    "run artgen --write-clips assets/clips";
            return false;
        }
    }
    const pugi::xml_node deathPoints = childGroup(root, "mcDeathPoints");
    if (!deathPoints) {
        error = bodyPath + ": no mcDeathPoints";
        return false;
    }
    std::vector<SPoint> found;
    for (pugi::xml_node g = deathPoints.child("g"); g; g = g.next_sibling("g")) {
        SPoint p;
        if (!readTranslate(g.attribute("transform").as_string(), p)) {
            error = bodyPath + ": death point " + g.attribute("id").as_string() + " has no translate transform";
            return false;
        }
        found.push_back(p);
    }
    const std::vector<SPoint>& expected = G::deathPoints();
    bool same = found.size() == expected.size();
    for (std::size_t i = 0; same && i < found.size(); ++i) {
        same = samePoint(found[i], expected[i]);
    }
    if (!same) {
        error = bodyPath + ": the death points differ from the vehicle geometry; run artgen --write-clips assets/clips";
        return false;
    }
    for (const char* wheel : {"dmWheel", "dmWheel2"}) {
        const std::string path = folder + "/" + wheel + ".svg";
        pugi::xml_document doc;
        const pugi::xml_parse_result result = doc.load_file(path.c_str());
        if (!result) {
            error = path + ": " + result.description();
            return false;
        }
        const pugi::xml_node spoke = childGroup(doc.child("svg"), "mcSpoke");
        if (!spoke) {
            error = path + ": no mcSpoke";
            return false;
        }
        if (spoke.attribute("transform")) {
            error = path + ": mcSpoke must sit at the wheel centre without a transform";
            return false;
        }
    }
    return true;
}

}  // namespace artgen
