/*
 * Reads a texture atlas: the XML gives named frames, and the PNG it points to becomes one cairo
 * surface that this object owns. load() has to succeed before the page is of use; find() then
 * looks frames up by their exact name.
 */
#include "COverviewAtlas.h"

#include <filesystem>

#include <pugixml.hpp>

COverviewAtlas::~COverviewAtlas() {
    if (m_page) cairo_surface_destroy(m_page);
}

bool COverviewAtlas::load(const std::string& xmlPath, std::string& error) {
    pugi::xml_document doc;
    const pugi::xml_parse_result result = doc.load_file(xmlPath.c_str());
    if (!result) {
        error = xmlPath + ": " + result.description();
        return false;
    }
    const pugi::xml_node atlas = doc.child("TextureAtlas");
    if (!atlas) {
        error = xmlPath + ": no TextureAtlas";
        return false;
    }
    for (pugi::xml_node sub = atlas.child("SubTexture"); sub; sub = sub.next_sibling("SubTexture")) {
        Frame f;
        f.x = sub.attribute("x").as_int();
        f.y = sub.attribute("y").as_int();
        f.width = sub.attribute("width").as_int();
        f.height = sub.attribute("height").as_int();
        f.frameX = sub.attribute("frameX").as_int();
        f.frameY = sub.attribute("frameY").as_int();
        // A missing scale counts as 1, while the other numbers fall back to 0.
        f.scale = sub.attribute("scale").as_double(1.0);
        // Written as a negated test so that NaN is caught along with zero and negative values.
        if (!(f.scale > 0.0)) f.scale = 1.0;
        // If a name comes twice, the later entry wins.
        m_frames[sub.attribute("name").value()] = f;
    }
    // The image path is taken relative to the XML's folder, not the working directory.
    const std::filesystem::path image = std::filesystem::path(xmlPath).parent_path() / atlas.attribute("imagePath").value();
    m_page = cairo_image_surface_create_from_png(image.c_str());
    // On failure cairo still returns a surface, one that carries an error status, so a null test
    // would miss it. It is released and the pointer cleared so that the destructor doesn't destroy
    // it again.
    if (cairo_surface_status(m_page) != CAIRO_STATUS_SUCCESS) {
        error = image.string() + ": " + cairo_status_to_string(cairo_surface_status(m_page));
        cairo_surface_destroy(m_page);
        m_page = nullptr;
        return false;
    }
    return true;
}

// The pointer leads into m_frames, so it must not outlive this object; an unknown name gives
// nullptr.
const COverviewAtlas::Frame* COverviewAtlas::find(const std::string& name) const {
    const auto it = m_frames.find(name);
    return it == m_frames.end() ? nullptr : &it->second;
}
