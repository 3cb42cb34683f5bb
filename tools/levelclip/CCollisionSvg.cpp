/*
 * Holds a collision clip as a pugixml tree and edits its named groups in place, so whatever else a
 * file contains survives being loaded and saved. The constructor and load() both end in
 * ensureStructure(), and the other methods rely on the svg root and the mcHit groups it leaves
 * behind. The setters change one group each. text() and save() write the tree with the same
 * settings, so a caller can parse the clip before it is on disk.
 */
#include "CCollisionSvg.h"

#include <charconv>
#include <cstdio>
#include <sstream>

#include "platform/vector/cSvgReader.h"

CCollisionSvg::CCollisionSvg(const std::string& className) : m_className(className) { ensureStructure(); }

pugi::xml_node CCollisionSvg::svg() const { return m_doc.child("svg"); }

// Looks only at the direct <g> children of the parent, so an equal id deeper down is not found.
// Without create, a miss gives a null node, which tests as false.
pugi::xml_node CCollisionSvg::group(pugi::xml_node parent, const char* id, bool create) {
    for (pugi::xml_node g = parent.child("g"); g; g = g.next_sibling("g")) {
        if (std::string(g.attribute("id").value()) == id) return g;
    }
    if (!create) return {};
    pugi::xml_node g = parent.append_child("g");
    g.append_attribute("id") = id;
    return g;
}

void CCollisionSvg::ensureStructure() {
    // Only a new document gets the declaration, comment and root; a loaded one already has its svg
    // and keeps its own header.
    if (!m_doc.child("svg")) {
        if (!m_doc.first_child() || m_doc.first_child().type() != pugi::node_declaration) {
            pugi::xml_node decl = m_doc.prepend_child(pugi::node_declaration);
            decl.append_attribute("version") = "1.0";
            decl.append_attribute("encoding") = "UTF-8";
        }
        m_doc.append_child(pugi::node_comment)
            .set_value((" " + m_className +
                        ": the level's ground (mcHit) and the vehicle's start (mcVehiclePlace). The group "
                        "\"strips\" is written by levelclip from the level description; \"extras\" is drawn "
                        "by hand and kept when the strips are written again. ")
                           .c_str());
        pugi::xml_node root = m_doc.append_child("svg");
        root.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    }
    // Groups already there are found and left alone; only missing ones are added, at the end of
    // their parent.
    pugi::xml_node hit = group(svg(), "mcHit", true);
    group(hit, "strips", true);
    group(hit, "extras", true);
}

bool CCollisionSvg::load(const std::string& path, std::string& error) {
    // Parsed into a local document first, so a failed load leaves m_doc as it was.
    pugi::xml_document doc;
    // By default pugixml drops comments and the declaration; without these two flags a load and
    // save would strip them from the file.
    const pugi::xml_parse_result result = doc.load_file(path.c_str(), pugi::parse_default | pugi::parse_comments |
                                                                          pugi::parse_declaration);
    if (!result) {
        error = path + ": " + result.description() + " at offset " + std::to_string(result.offset);
        return false;
    }
    if (!doc.child("svg")) {
        error = path + ": no <svg> root";
        return false;
    }
    // Copies the whole tree, since the local document and its nodes end with this method.
    m_doc.reset(doc);
    ensureStructure();
    return true;
}

std::string CCollisionSvg::text() const {
    std::ostringstream out;
    m_doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

bool CCollisionSvg::save(const std::string& path, std::string& error) const {
    // Written beside the target and then renamed over it, so a write that fails halfway leaves the
    // old file whole.
    const std::string tmp = path + ".tmp";
    if (!m_doc.save_file(tmp.c_str(), "  ", pugi::format_default, pugi::encoding_utf8)) {
        error = "cannot write " + tmp;
        return false;
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::remove(tmp.c_str());
        error = "cannot replace " + path;
        return false;
    }
    return true;
}

void CCollisionSvg::setStrips(const std::vector<CTerrainStrips::Polygon>& strips) {
    pugi::xml_node hit = group(svg(), "mcHit", true);
    pugi::xml_node old = group(hit, "strips", false);
    // The new group goes in just before the old one, which is then removed, so it keeps its place
    // among its siblings. This needs a strips group to be there, which ensureStructure() sees to.
    pugi::xml_node fresh = hit.insert_child_before("g", old);
    hit.remove_child(old);
    fresh.append_attribute("id") = "strips";
    int index = 0;
    for (const auto& strip : strips) {
        pugi::xml_node polygon = fresh.append_child("polygon");
        // The index runs on over all strips and doesn't restart for each root child, which keeps
        // the ids apart: strip4_0, strip4_1, strip7_2.
        polygon.append_attribute("id") = ("strip" + std::to_string(strip.rootChild) + "_" + std::to_string(index++)).c_str();
        polygon.append_attribute("points") = formatPoints(strip.points).c_str();
    }
}

std::optional<cPoint> CCollisionSvg::vehiclePlace() const {
    pugi::xml_node place = group(svg(), "mcVehiclePlace", false);
    if (!place) return std::nullopt;
    cMatrix m;
    std::string error;
    if (!cSvgReader::parseTransform(place.attribute("transform").value(), m, error)) return std::nullopt;
    // Only the translation is used; a scale or rotation in the transform has no effect on the
    // start.
    return cPoint(m.tx, m.ty);
}

void CCollisionSvg::setVehiclePlace(const cPoint& place) {
    pugi::xml_node node = group(svg(), "mcVehiclePlace", true);
    // Removed and added again so that it works whether or not the group had a transform.
    node.remove_attribute("transform");
    node.append_attribute("transform") =
        ("translate(" + formatNumber(place.x) + "," + formatNumber(place.y) + ")").c_str();
}

std::string CCollisionSvg::formatNumber(double value) {
    // Catches negative zero too, which would otherwise be written as "-0".
    if (value == 0.0) return "0";
    char buffer[64];
    // With no precision given, to_chars writes the fewest digits that read back as the same
    // double, and it ignores the locale, so the decimal mark is always a point.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

std::string CCollisionSvg::formatPoints(const std::vector<cPoint>& points) {
    std::string text;
    for (const auto& p : points) {
        // The space goes before every point but the first: (0, 1.5) and (3, 0) give "0,1.5 3,0".
        if (!text.empty()) text += ' ';
        text += formatNumber(p.x);
        text += ',';
        text += formatNumber(p.y);
    }
    return text;
}
