#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/cDisplayObject.h"
#include "platform/display/cTexture.h"

enum class cHAlign { Left, Center, Right };
enum class cVAlign { Top, Center, Bottom };

// Text in a registered bitmap font, laid out in a field of width by height units: glyphs
// scaled by fontSize / font size, lines broken at '\n' and, when a word would pass the field's
// right edge, before that word; aligned in the field by hAlign and vAlign (default: centred
// both ways). Glyphs are tinted with the colour (0xRRGGBB, white by default shows the font as
// drawn). Characters the font lacks are left out. An unregistered font name shows nothing.
//
// The field's bounds are its area; textBounds() is the box around the laid-out text. setWidth
// and setHeight change the area, not the scale.
class cTextField : public cDisplayObject {
public:
    using Ptr = std::shared_ptr<cTextField>;

    cTextField(double width, double height, std::string text, std::string fontName = "GameFont",
               double fontSize = 12.0, std::uint32_t color = 0xFFFFFF);

    const std::string& text() const { return m_text; }
    void setText(std::string t);
    const std::string& fontName() const { return m_fontName; }
    void setFontName(std::string n);
    double fontSize() const { return m_fontSize; }
    void setFontSize(double s);
    std::uint32_t color() const { return m_color; }
    void setColor(std::uint32_t c) { m_color = c; }
    cHAlign hAlign() const { return m_hAlign; }
    void setHAlign(cHAlign a);
    cVAlign vAlign() const { return m_vAlign; }
    void setVAlign(cVAlign a);
    // A thin outline of the field's area, for layout checks.
    bool border() const { return m_border; }
    void setBorder(bool b) { m_border = b; }
    double fieldWidth() const { return m_width; }
    double fieldHeight() const { return m_height; }

    // The box around the laid-out text in the field's own space (empty text, or no font:
    // a 0 by 0 box at the aligned position).
    cRectangle textBounds() const;

    void setWidth(double w) override;
    void setHeight(double h) override;
    cRectangle boundsIn(const cMatrix& toTarget) const override;
    cDisplayObject* hitTest(const cPoint& local) override;
    void render(IRenderer& renderer, const cMatrix& toStage, double parentAlpha,
                const cRectangle& viewport) const override;

private:
    struct cPlacedGlyph {
        cTexture::Ptr texture;
        double x, y, width, height;
    };
    void layout() const;

    double m_width;
    double m_height;
    std::string m_text;
    std::string m_fontName;
    double m_fontSize;
    std::uint32_t m_color;
    cHAlign m_hAlign = cHAlign::Center;
    cVAlign m_vAlign = cVAlign::Center;
    bool m_border = false;

    mutable bool t_dirty = true;
    mutable const void* t_font = nullptr;  // the font the layout was made with
    mutable std::vector<cPlacedGlyph> t_glyphs;
    mutable cRectangle t_textBounds;
};
