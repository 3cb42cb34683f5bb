#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/geom/cMatrix.h"
#include "platform/vector/cVectorClip.h"
#include "platform/vector/cVectorShape.h"

namespace pugi {
class xml_node;
}

// Turns the text of an SVG file into a clip tree. The <svg> root becomes the clip, in its own
// user space (width, height and viewBox are not applied); every <g> becomes a child clip named
// by its id (none: empty name) whose transform is its `transform` attribute. The shapes
// <path>, <polygon>, <polyline>, <rect>, <circle> and <ellipse> become solid filled shapes of
// the clip they stand in, whatever their fill or stroke, with their own `transform` applied to
// their points; curves and arcs are flattened into short straight edges. A polyline is closed
// for filling like a polygon; rounded rect corners (rx, ry) are not drawn. Lengths are plain
// numbers or px. Other elements
// (defs, metadata, text, images, ...) and their content are skipped. The root clip has no name.
class cSvgReader {
public:
    // sourceName names the file in messages. On failure returns an empty pointer and puts a
    // message naming the source, the element (with its id and line) and what is wrong into error.
    static cVectorClip::Ptr read(std::string_view text, const std::string& sourceName, std::string& error);

    // Parsers of the attribute syntaxes; each returns false and sets error on bad input.
    static bool parseTransform(std::string_view text, cMatrix& out, std::string& error);
    static bool parsePath(std::string_view text, std::vector<cVectorShape::Contour>& out, std::string& error);
    static bool parseNumberList(std::string_view text, std::vector<double>& out, std::string& error);

    // Flattening tolerance: the largest distance of an edge from the true curve, in the
    // shape's own units.
    static constexpr double CURVE_TOLERANCE = 0.05;
    // No point of a shape and no clip's origin may lie farther than this from the origin of
    // the clip holding it or of any clip above, after every transform on the way (levels
    // span a few ten thousand units): such a file is refused like any other bad element.
    static constexpr double MAX_COORDINATE = 1e7;

private:
    // Reads SVG numbers, flags and separators from attribute text.
    class cScanner {
    public:
        explicit cScanner(std::string_view text) : m_text(text) {}
        void skipSeparators();  // whitespace and at most one comma
        void skipSpace();
        bool atEnd();
        bool number(double& out);
        bool flag(bool& out);
        char peek() const { return m_pos < m_text.size() ? m_text[m_pos] : '\0'; }
        void advance() { ++m_pos; }
        std::size_t position() const { return m_pos; }

    private:
        std::string_view m_text;
        std::size_t m_pos = 0;
    };

    // A clip's space as seen from the clip being read: the matrix into it and its name.
    struct cSpace {
        cMatrix toSpace;
        std::string name;
    };

    explicit cSvgReader(std::string_view text, const std::string& sourceName)
        : m_text(text), m_source(sourceName) {}
    bool readGroup(const pugi::xml_node& node, cVectorClip& clip, const std::vector<cSpace>& spaces);
    bool readShape(const pugi::xml_node& node, const std::string& kind, cVectorClip& clip,
                   const std::vector<cSpace>& spaces);
    // False (with the failure set) if a point lies beyond MAX_COORDINATE in any of the spaces.
    bool withinBounds(const pugi::xml_node& node, const std::vector<cPoint>& points, const std::vector<cSpace>& spaces);
    bool attributeNumber(const pugi::xml_node& node, const char* name, double fallback, bool required,
                         double& out);
    bool fail(const pugi::xml_node& node, const std::string& what);
    std::string describe(const pugi::xml_node& node) const;

    static std::string localName(const pugi::xml_node& node);
    static void flattenCubic(std::vector<cPoint>& out, cPoint p0, cPoint p1, cPoint p2, cPoint p3);
    static void flattenQuadratic(std::vector<cPoint>& out, cPoint p0, cPoint p1, cPoint p2);
    static void flattenArc(std::vector<cPoint>& out, cPoint p0, double rx, double ry, double angle,
                           bool large, bool sweep, cPoint p1);
    static std::vector<cPoint> ellipsePoints(double cx, double cy, double rx, double ry);

    std::string_view m_text;
    const std::string& m_source;
    std::string m_error;
};
