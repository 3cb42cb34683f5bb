/*
 * Lays out bitmap-font text in a box of fixed size and draws it glyph by glyph. Setters that
 * affect the layout only mark it stale; layout() decodes the text, breaks it into lines, aligns
 * them and stores the placed glyphs and the text's bounds. render() and textBounds() both call
 * layout() first, so the stored result is current whenever it is read. Colour and alpha are
 * applied while drawing and need no new layout.
 */
#include "platform/display/cTextField.h"

#include <algorithm>

#include "platform/display/IRenderer.h"
#include "platform/display/cBitmapFont.h"

namespace {
// Decodes UTF-8 into code points; a broken sequence counts as U+FFFD and moves on one byte.
std::vector<int> decode(const std::string& s) {
    std::vector<int> out;
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the length; 0 marks a byte that cannot start a sequence.
        // For example, C3 A9 has length 2: the lead leaves 3, and (3 << 6) | 0x29 is 0xE9. A
        // sequence cut off by the end of the text also counts as broken.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + static_cast<std::size_t>(len) > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        int cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((cc >> 6) != 2) ok = false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(len);
    }
    return out;
}

// Advance width of a run of characters in font units.
double runWidth(const cBitmapFont& f, const std::vector<int>& cps) {
    double w = 0.0;
    int prev = -1;
    for (int cp : cps) {
        const cBitmapFont::cGlyph* g = f.glyph(cp);
        // A character the font lacks adds no width and leaves prev as it was, so its neighbours
        // are kerned as a pair. The placing loop in layout() must follow the same rule, or
        // alignment would not match the drawn glyphs.
        if (!g) continue;
        if (prev >= 0) w += f.kerning(prev, cp);
        w += g->xAdvance;
        prev = cp;
    }
    return w;
}
}  // namespace

cTextField::cTextField(double width, double height, std::string text, std::string fontName, double fontSize,
                       std::uint32_t color)
    : m_width(width),
      m_height(height),
      m_text(std::move(text)),
      m_fontName(std::move(fontName)),
      m_fontSize(fontSize),
      m_color(color) {}

void cTextField::setText(std::string t) {
    // Setting the same text again, as a caller may do every frame, costs no new layout.
    if (t != m_text) t_dirty = true;
    m_text = std::move(t);
}
void cTextField::setFontName(std::string n) {
    m_fontName = std::move(n);
    t_dirty = true;
}
void cTextField::setFontSize(double s) {
    m_fontSize = s;
    t_dirty = true;
}
void cTextField::setHAlign(cHAlign a) {
    m_hAlign = a;
    t_dirty = true;
}
void cTextField::setVAlign(cVAlign a) {
    m_vAlign = a;
    t_dirty = true;
}
void cTextField::setWidth(double w) {
    m_width = w;
    t_dirty = true;
}
void cTextField::setHeight(double h) {
    m_height = h;
    t_dirty = true;
}

void cTextField::layout() const {
    cBitmapFont::Ptr font = cBitmapFont::find(m_fontName);
    // The font is looked up on each call, so a different font found under the same name, or one
    // that appears later, also causes a new layout.
    if (!t_dirty && font.get() == t_font) return;
    t_dirty = false;
    t_font = font.get();
    t_glyphs.clear();

    double lineH = 0.0, scale = 1.0;
    // Lines of code points after breaking at '\n' and before words that would not fit.
    std::vector<std::vector<int>> lines;
    if (font && !m_text.empty()) {
        // Font units to field units: a font of size 32 shown at 16 has scale 0.5, and its line
        // height of 40 becomes 20.
        scale = m_fontSize / font->size();
        lineH = font->lineHeight() * scale;
        std::vector<int> all = decode(m_text);
        std::vector<std::vector<int>> paragraphs(1);
        for (int cp : all) {
            // Dropping '\r' makes "\r\n" a single break.
            if (cp == '\n') paragraphs.emplace_back();
            else if (cp != '\r') paragraphs.back().push_back(cp);
        }
        for (const auto& para : paragraphs) {
            std::vector<int> line, word;
            // Adds the finished word to the line, or starts a new line with it. Line and word are
            // measured together so that kerning across the join counts.
            auto flushWord = [&](bool spaceAfter) {
                std::vector<int> candidate = line;
                candidate.insert(candidate.end(), word.begin(), word.end());
                // In a field 100 wide, a line of 60 and a word of 50 make 110 and break; exactly
                // 100 still fits. A word on an empty line is never broken, so one wider than the
                // field sticks out.
                if (!line.empty() && runWidth(*font, candidate) * scale > m_width) {
                    // The word goes to a new line; the space that ended the old line is dropped.
                    while (!line.empty() && line.back() == ' ') line.pop_back();
                    lines.push_back(line);
                    line = word;
                } else {
                    line = candidate;
                }
                if (spaceAfter) line.push_back(' ');
                word.clear();
            };
            for (int cp : para) {
                if (cp == ' ') flushWord(true);
                else word.push_back(cp);
            }
            flushWord(false);
            // An empty paragraph still adds a line, so "a\n\nb" takes three line heights.
            lines.push_back(line);
        }
    }

    double totalH = lineH * static_cast<double>(lines.size());
    // Text taller than the field overflows: 60 in a height of 50 starts at -5 when centred and at
    // -10 when aligned to the bottom.
    double top = m_vAlign == cVAlign::Top ? 0.0 : m_vAlign == cVAlign::Center ? (m_height - totalH) / 2.0 : m_height - totalH;
    double minX = 0.0, maxW = 0.0;
    bool first = true;
    for (std::size_t li = 0; li < lines.size(); ++li) {
        const auto& line = lines[li];
        // There are lines only if a font was found, so font is not null in this loop.
        double lw = runWidth(*font, line) * scale;
        double left = m_hAlign == cHAlign::Left ? 0.0 : m_hAlign == cHAlign::Center ? (m_width - lw) / 2.0 : m_width - lw;
        if (first || left < minX) minX = left;
        // maxW holds the rightmost edge, not a width. Centred lines of 40 and 80 in a field of 100
        // span 30 to 70 and 10 to 90, so the bounds start at 10 and are 80 wide.
        maxW = std::max(maxW, left + lw);
        first = false;
        double y = top + lineH * static_cast<double>(li);
        double cursor = 0.0;
        int prev = -1;
        for (int cp : line) {
            const cBitmapFont::cGlyph* g = font->glyph(cp);
            if (!g) continue;
            if (prev >= 0) cursor += font->kerning(prev, cp);
            // A glyph without a texture places nothing but still moves the cursor.
            if (g->texture) {
                t_glyphs.push_back({g->texture, left + (cursor + g->xOffset) * scale, y + g->yOffset * scale,
                                    g->width * scale, g->height * scale});
            }
            cursor += g->xAdvance;
            prev = cp;
        }
    }
    if (lines.empty()) {
        // With no lines, the bounds shrink to the point where the alignment would anchor the text.
        double left = m_hAlign == cHAlign::Left ? 0.0 : m_hAlign == cHAlign::Center ? m_width / 2.0 : m_width;
        t_textBounds = cRectangle(left, top, 0.0, 0.0);
    } else {
        t_textBounds = cRectangle(minX, top, maxW - minX, totalH);
    }
}

cRectangle cTextField::textBounds() const {
    layout();
    return t_textBounds;
}

// Bounds and touches use the field's own box; text that overflows it adds nothing to either.
cRectangle cTextField::boundsIn(const cMatrix& toTarget) const {
    return transformedBox(toTarget, 0, 0, m_width, m_height);
}

cDisplayObject* cTextField::hitTest(const cPoint& local) {
    if (!visible() || !touchable()) return nullptr;
    return cRectangle(0, 0, m_width, m_height).contains(local.x, local.y) ? this : nullptr;
}

void cTextField::render(IRenderer& renderer, const cMatrix& toStage, double parentAlpha,
                        const cRectangle& viewport) const {
    double a = parentAlpha * alpha();
    if (!visible() || a <= 0.0) return;
    layout();
    cPoint c[4];
    for (const cPlacedGlyph& g : t_glyphs) {
        if (!g.texture || !g.texture->data()) continue;
        if (!transformQuad(toStage, g.x, g.y, g.x + g.width, g.y + g.height, c, viewport)) continue;
        const cRectangle& r = g.texture->region();
        renderer.drawTexturedQuad(*g.texture->data(), c, r.x, r.y, r.right(), r.bottom(), m_color, a);
    }
    if (m_border) {
        const double t = 1.0;
        // Each row holds left, top, right and bottom of a strip one unit thick, inside the field's
        // edges. The strips are in the field's own space, so they scale with it, and they are
        // drawn even when there is no text.
        const double rects[4][4] = {{0, 0, m_width, t}, {0, m_height - t, m_width, m_height},
                                    {0, 0, t, m_height}, {m_width - t, 0, m_width, m_height}};
        for (const auto& r : rects) {
            if (transformQuad(toStage, r[0], r[1], r[2], r[3], c, viewport)) renderer.drawColorQuad(c, m_color, a);
        }
    }
}
