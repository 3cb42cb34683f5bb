/*
 * Turns an XML frame list into named sub-textures of one atlas texture and looks them up by exact
 * name or prefix. Loading only reads the file's text and hands it to the parser, which checks each
 * frame before storing it. One bad frame rejects the whole list, so a caller gets a complete atlas
 * or nullptr. The lookups after that only read the map.
 */
#include "platform/display/cTextureAtlas.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include <pugixml.hpp>

cTextureAtlas::Ptr cTextureAtlas::loadFile(const cTexture::Ptr& texture, const std::string& xmlPath, std::string* error) {
    std::ifstream in(xmlPath, std::ios::binary);
    if (!in) {
        if (error) *error = "Texture atlas " + xmlPath + ": cannot read the file";
        return nullptr;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return parse(texture, ss.str(), xmlPath, error);
}

cTextureAtlas::Ptr cTextureAtlas::parse(const cTexture::Ptr& texture, const std::string& xmlText,
                                        const std::string& sourceName, std::string* error) {
    const std::string where = "Texture atlas " + sourceName + ": ";
    auto fail = [&](const std::string& m) -> Ptr {
        if (error) *error = where + m;
        return nullptr;
    };
    // Checked first, since the bounds test below needs the texture's size.
    if (!texture) return fail("no atlas texture");
    pugi::xml_document doc;
    pugi::xml_parse_result res = doc.load_buffer(xmlText.data(), xmlText.size());
    if (!res) return fail(std::string("malformed XML (") + res.description() + " at offset " + std::to_string(res.offset) + ")");
    pugi::xml_node root = doc.child("TextureAtlas");
    if (!root) return fail("no <TextureAtlas> element");

    // The constructor is private, which std::make_shared cannot reach, so the atlas is made with
    // new here. The early returns below release it.
    Ptr atlas(new cTextureAtlas());
    atlas->m_texture = texture;
    atlas->m_imagePath = root.attribute("imagePath").as_string();
    const double tw = texture->width(), th = texture->height();
    for (pugi::xml_node st : root.children("SubTexture")) {
        std::string name = st.attribute("name").as_string();
        if (name.empty()) return fail("a <SubTexture> without a name");
        // A missing attribute would read as 0 and pass for a real coordinate, so presence is
        // tested before the values.
        if (!st.attribute("x") || !st.attribute("y") || !st.attribute("width") || !st.attribute("height")) {
            return fail("frame \"" + name + "\" lacks x, y, width or height");
        }
        cRectangle r(st.attribute("x").as_double(), st.attribute("y").as_double(), st.attribute("width").as_double(),
                     st.attribute("height").as_double());
        bool finite = std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height);
        // Comparisons with NaN are false, so finiteness is tested separately. Touching the edge is
        // allowed: in an image 128 wide, x 96 with width 32 passes and x 97 fails.
        if (!finite || r.width <= 0 || r.height <= 0 || r.x < 0 || r.y < 0 || r.right() > tw || r.bottom() > th) {
            return fail("frame \"" + name + "\" lies outside the image");
        }
        std::optional<cRectangle> frame;
        // Both sizes are needed for a frame; with only one of them the frame attributes are
        // ignored. A missing frameX or frameY counts as 0.
        if (st.attribute("frameWidth") && st.attribute("frameHeight")) {
            cRectangle f(st.attribute("frameX").as_double(), st.attribute("frameY").as_double(),
                         st.attribute("frameWidth").as_double(), st.attribute("frameHeight").as_double());
            if (!std::isfinite(f.x) || !std::isfinite(f.y) || !(f.width > 0) || !(f.height > 0) ||
                !std::isfinite(f.width) || !std::isfinite(f.height)) {
                return fail("frame \"" + name + "\" has a bad frame size");
            }
            frame = f;
        }
        double scale = 1.0;
        if (st.attribute("scale")) {
            scale = st.attribute("scale").as_double();
            if (!std::isfinite(scale) || !(scale > 0)) return fail("frame \"" + name + "\" has a bad scale");
        }
        // When a name occurs twice, the later entry replaces the earlier one.
        atlas->m_frames[name] = cTexture::fromTexture(texture, r, frame, scale);
    }
    return atlas;
}

cTexture::Ptr cTextureAtlas::getTexture(const std::string& name) const {
    auto it = m_frames.find(name);
    return it == m_frames.end() ? nullptr : it->second;
}

std::vector<std::string> cTextureAtlas::getNames(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& [n, t] : m_frames) {
        if (n.compare(0, prefix.size(), prefix) == 0) out.push_back(n);
    }
    // The map has no defined order, so sorting is what makes the result repeatable. The order is
    // by character, not by number: "run10" comes before "run2", so numbered frames need leading
    // zeros to play in sequence.
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<cTexture::Ptr> cTextureAtlas::getTextures(const std::string& prefix) const {
    std::vector<cTexture::Ptr> out;
    // Each name was just taken from the same map, so at() finds it.
    for (const auto& n : getNames(prefix)) out.push_back(m_frames.at(n));
    return out;
}
