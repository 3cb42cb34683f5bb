#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/display/cTexture.h"

// A bitmap font in the BMFont XML form:
//   <font><info size=".."/><common lineHeight=".." base=".."/><pages><page id="0" file=".."/></pages>
//   <chars><char id x y width height xoffset yoffset xadvance page/></chars>
//   <kernings><kerning first second amount/></kernings></font>
// One page. Glyph rectangles are in the page texture's units.
//
// Fonts are found by name by text fields: register a font once (the game registers
// "GameFont"); registering a name again replaces the font.
class cBitmapFont {
public:
    using Ptr = std::shared_ptr<cBitmapFont>;

    struct cGlyph {
        int id = 0;
        double x = 0, y = 0, width = 0, height = 0;
        double xOffset = 0, yOffset = 0, xAdvance = 0;
        cTexture::Ptr texture;  // the glyph's region of the page; nullptr for empty glyphs
    };

    // Reads the description. On malformed XML, a missing <font>/<chars>/<common> or a missing
    // texture returns nullptr and, if error is given, a message naming sourceName.
    static Ptr parse(const cTexture::Ptr& page, const std::string& xmlText, const std::string& sourceName,
                     std::string* error = nullptr);
    static Ptr loadFile(const cTexture::Ptr& page, const std::string& xmlPath, std::string* error = nullptr);

    const std::string& name() const { return m_name; }  // the face name of <info face>
    double size() const { return m_size; }              // the size the glyphs were drawn at
    double lineHeight() const { return m_lineHeight; }
    double baseline() const { return m_baseline; }
    const cGlyph* glyph(int charId) const;  // nullptr if the font has no such glyph
    double kerning(int first, int second) const;
    const cTexture::Ptr& page() const { return m_page; }

    // --- the registry of fonts by name
    static void registerFont(const std::string& name, Ptr font);
    static void unregisterFont(const std::string& name);
    static Ptr find(const std::string& name);  // nullptr if none is registered under the name

private:
    cBitmapFont() = default;

    std::string m_name;
    double m_size = 0;
    double m_lineHeight = 0;
    double m_baseline = 0;
    cTexture::Ptr m_page;
    std::unordered_map<int, cGlyph> m_glyphs;
    std::map<std::pair<int, int>, double> m_kernings;

    static std::unordered_map<std::string, Ptr>& registry();
};
