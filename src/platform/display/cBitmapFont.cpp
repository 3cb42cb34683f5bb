/*
 * Builds fonts from an XML description plus a page texture, and keeps a program-wide table of
 * fonts by name. loadFile reads the whole file and hands the text to parse, which checks while it
 * fills a new font and returns it only if every check passed, so callers never see a half-read
 * font. Parsing does not register anything; the result goes into the table through registerFont.
 */
#include "platform/display/cBitmapFont.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include <pugixml.hpp>

namespace {
// Does nothing with the message when the caller gave no error string. The false it returns is
// unused here, since the callers return nullptr themselves.
bool fail(std::string* error, const std::string& message) {
    if (error) *error = message;
    return false;
}
}  // namespace

// The table is created on the first call, so fonts can be registered even while other static
// objects are still being initialised.
std::unordered_map<std::string, cBitmapFont::Ptr>& cBitmapFont::registry() {
    static std::unordered_map<std::string, Ptr> s_fonts;
    return s_fonts;
}

// A null font is ignored and leaves an earlier registration in place. Replacing a font does not
// destroy the old one while someone still holds its Ptr.
void cBitmapFont::registerFont(const std::string& name, Ptr font) {
    if (font) registry()[name] = std::move(font);
}

void cBitmapFont::unregisterFont(const std::string& name) { registry().erase(name); }

cBitmapFont::Ptr cBitmapFont::find(const std::string& name) {
    auto it = registry().find(name);
    return it == registry().end() ? nullptr : it->second;
}

// Binary mode keeps the bytes unchanged, so the offset in a parse error matches the file.
cBitmapFont::Ptr cBitmapFont::loadFile(const cTexture::Ptr& page, const std::string& xmlPath, std::string* error) {
    std::ifstream in(xmlPath, std::ios::binary);
    if (!in) {
        fail(error, "Bitmap font " + xmlPath + ": cannot read the file");
        return nullptr;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return parse(page, ss.str(), xmlPath, error);
}

cBitmapFont::Ptr cBitmapFont::parse(const cTexture::Ptr& page, const std::string& xmlText, const std::string& sourceName,
                                    std::string* error) {
    const std::string where = "Bitmap font " + sourceName + ": ";
    if (!page) {
        fail(error, where + "no page texture");
        return nullptr;
    }
    pugi::xml_document doc;
    pugi::xml_parse_result res = doc.load_buffer(xmlText.data(), xmlText.size());
    if (!res) {
        fail(error, where + "malformed XML (" + res.description() + " at offset " + std::to_string(res.offset) + ")");
        return nullptr;
    }
    pugi::xml_node font = doc.child("font");
    if (!font) {
        fail(error, where + "no <font> element");
        return nullptr;
    }
    pugi::xml_node common = font.child("common");
    pugi::xml_node chars = font.child("chars");
    if (!common || !chars) {
        fail(error, where + "no <common> or <chars> element");
        return nullptr;
    }
    // The constructor is private, so std::make_shared cannot be used here.
    Ptr f(new cBitmapFont());
    f->m_page = page;
    pugi::xml_node info = font.child("info");
    f->m_name = info.attribute("face").as_string();
    // BMFont files may give a negative size; only the magnitude counts, so -32 becomes 32.
    f->m_size = std::fabs(info.attribute("size").as_double(0.0));
    f->m_lineHeight = common.attribute("lineHeight").as_double(0.0);
    f->m_baseline = common.attribute("base").as_double(0.0);
    // A missing lineHeight reads as 0 and is refused here. NaN would pass the comparison, hence
    // isfinite.
    if (f->m_lineHeight <= 0.0 || !std::isfinite(f->m_lineHeight)) {
        fail(error, where + "<common> has no positive lineHeight");
        return nullptr;
    }
    // A missing or unusable size falls back to the line height, so size() is positive for every
    // parsed font.
    if (f->m_size <= 0.0 || !std::isfinite(f->m_size)) f->m_size = f->m_lineHeight;
    const double pw = page->width(), ph = page->height();
    for (pugi::xml_node c : chars.children("char")) {
        if (!c.attribute("id")) {
            fail(error, where + "a <char> without id");
            return nullptr;
        }
        cGlyph g;
        g.id = c.attribute("id").as_int();
        g.x = c.attribute("x").as_double();
        g.y = c.attribute("y").as_double();
        g.width = c.attribute("width").as_double();
        g.height = c.attribute("height").as_double();
        g.xOffset = c.attribute("xoffset").as_double();
        g.yOffset = c.attribute("yoffset").as_double();
        g.xAdvance = c.attribute("xadvance").as_double();
        bool finite = std::isfinite(g.x) && std::isfinite(g.y) && std::isfinite(g.width) && std::isfinite(g.height) &&
                      std::isfinite(g.xOffset) && std::isfinite(g.yOffset) && std::isfinite(g.xAdvance);
        // Non-finite values are refused first because NaN slips through the comparisons. Touching
        // the page edge is allowed: on a page 256 wide, x 240 with width 16 passes and width 17
        // fails.
        if (!finite || g.width < 0 || g.height < 0 || g.x < 0 || g.y < 0 || g.x + g.width > pw ||
            g.y + g.height > ph) {
            fail(error, where + "glyph " + std::to_string(g.id) + " lies outside the page");
            return nullptr;
        }
        // A glyph without area, such as a space, gets no texture but is still stored for its
        // xAdvance.
        if (g.width > 0 && g.height > 0) {
            g.texture = cTexture::fromTexture(page, cRectangle(g.x, g.y, g.width, g.height));
        }
        // If an id occurs twice, the later <char> wins.
        f->m_glyphs[g.id] = g;
    }
    // Without <kernings> the node is empty and the loop does not run. The pair is ordered: (first,
    // second) and (second, first) are separate entries.
    for (pugi::xml_node k : font.child("kernings").children("kerning")) {
        f->m_kernings[{k.attribute("first").as_int(), k.attribute("second").as_int()}] = k.attribute("amount").as_double();
    }
    return f;
}

// The pointer leads into the font's own map, so the caller must keep the font alive while using
// it.
const cBitmapFont::cGlyph* cBitmapFont::glyph(int charId) const {
    auto it = m_glyphs.find(charId);
    return it == m_glyphs.end() ? nullptr : &it->second;
}

double cBitmapFont::kerning(int first, int second) const {
    if (m_kernings.empty()) return 0.0;
    auto it = m_kernings.find({first, second});
    return it == m_kernings.end() ? 0.0 : it->second;
}
