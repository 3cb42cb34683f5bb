// The bitmap font: the glyphs the coin counters use, on a page that exists.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <map>
#include <string>

#include "AssetFiles.h"

namespace {

using assettest::assetPath;

// Follows the font description to its page picture, then checks the glyph table against that page.
// The ASSERTs guard steps that later ones rely on: the parse, the page and each glyph's entry.
TEST(FontTest, HoldsDigitsBlankAndSlashOnItsPage) {
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_file(assetPath("font/FontArialXml.xml").c_str());
    ASSERT_TRUE(parsed) << parsed.description();
    const pugi::xml_node font = doc.child("font");
    const pugi::xml_node common = font.child("common");
    const int pageW = common.attribute("scaleW").as_int();
    const int pageH = common.attribute("scaleH").as_int();
    const int lineHeight = common.attribute("lineHeight").as_int();
    EXPECT_GT(font.child("info").attribute("size").as_int(), 0);
    EXPECT_GT(lineHeight, 0);
    // Only the first page element is read below, so the font must not be spread over several.
    EXPECT_EQ(common.attribute("pages").as_int(), 1);
    const std::string file = font.child("pages").child("page").attribute("file").as_string();
    auto page = assettest::loadPng(assetPath("font/" + file));
    ASSERT_TRUE(page) << file;
    // Glyph rectangles are checked against the declared size, which means something only if the
    // picture really has it.
    EXPECT_EQ(cairo_image_surface_get_width(page.get()), pageW);
    EXPECT_EQ(cairo_image_surface_get_height(page.get()), pageH);

    // Glyphs by character code. The nodes are handles into doc, which must outlive the map.
    std::map<int, pugi::xml_node> chars;
    for (pugi::xml_node c = font.child("chars").child("char"); c; c = c.next_sibling("char")) {
        chars[c.attribute("id").as_int()] = c;
    }
    const std::string needed = "0123456789 /";
    for (const char ch : needed) {
        // The character serves as its code, '0' as 48 and '/' as 47. Checking first also keeps the
        // lookup below from adding an empty entry.
        ASSERT_EQ(chars.count(ch), 1u) << "glyph '" << ch << "'";
        const pugi::xml_node c = chars[ch];
        const int x = c.attribute("x").as_int();
        const int y = c.attribute("y").as_int();
        const int w = c.attribute("width").as_int();
        const int h = c.attribute("height").as_int();
        EXPECT_GT(c.attribute("xadvance").as_int(), 0) << ch;
        EXPECT_LE(x + w, pageW) << ch;
        EXPECT_LE(y + h, pageH) << ch;
        // A blank may have no picture at all, but it still needs the advance checked above.
        if (ch != ' ') {
            EXPECT_GT(w, 0) << ch;
            // A glyph may reach up to 8 pixels below the line: with a line height of 40 its bottom
            // may lie at 48.
            EXPECT_LE(c.attribute("yoffset").as_int() + h, lineHeight + 8) << ch;
        }
    }
    // Digits share one advance, so a counter does not jiggle while it counts.
    for (const char ch : std::string("123456789")) {
        EXPECT_EQ(chars[ch].attribute("xadvance").as_int(), chars['0'].attribute("xadvance").as_int()) << ch;
    }
}

}  // namespace
