#pragma once

#include <cairo.h>

#include <string>

namespace artgen {

// One TrueType face loaded straight from its file through FreeType, so that the pictures
// never depend on which font fontconfig would pick.
class CFontFace {
public:
    explicit CFontFace(const std::string& path);
    ~CFontFace();
    CFontFace(const CFontFace&) = delete;
    CFontFace& operator=(const CFontFace&) = delete;

    bool ok() const { return m_face != nullptr; }
    const std::string& error() const { return m_error; }
    const std::string& path() const { return m_path; }

    // Selects this face at the given pixel size on the context, with fixed rendering
    // options (grey antialiasing, no hinting) so output is the same everywhere.
    void select(cairo_t* cr, double size) const;

private:
    std::string m_path;
    std::string m_error;
    cairo_font_face_t* m_face = nullptr;
};

}  // namespace artgen
