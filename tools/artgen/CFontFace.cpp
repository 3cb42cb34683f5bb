/*
 * Opens a font file with FreeType, wraps it as a cairo font face and ties the FreeType objects to
 * the lifetime of that face. The constructor reports failure through m_error and leaves m_face
 * null, so ok() has to be checked before select() puts the face on a context.
 */
#include "CFontFace.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace artgen {

namespace {

// cairo may keep the face in its caches after we let go of it, so the FreeType objects
// are freed when cairo frees the face.
struct SFreeTypeHandles {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

// Only the address of this key matters; cairo uses it to tell user data entries apart.
const cairo_user_data_key_t FREETYPE_KEY = {};

// The face goes before the library it was opened from.
void releaseFreeType(void* data) {
    auto* handles = static_cast<SFreeTypeHandles*>(data);
    FT_Done_Face(handles->face);
    FT_Done_FreeType(handles->library);
    delete handles;
}

}  // namespace

CFontFace::CFontFace(const std::string& path) : m_path(path) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        m_error = "cannot start FreeType";
        return;
    }
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0) {
        m_error = "cannot load the font file " + path;
        FT_Done_FreeType(library);
        return;
    }
    cairo_font_face_t* cairoFace = cairo_ft_font_face_create_for_ft_face(face, 0);
    auto* handles = new SFreeTypeHandles{library, face};
    // The status is tested first, so a failed face never gets the callback attached. In either
    // failure cairo does not own the handles, and they are released by hand after the cairo face.
    if (cairo_font_face_status(cairoFace) != CAIRO_STATUS_SUCCESS ||
        cairo_font_face_set_user_data(cairoFace, &FREETYPE_KEY, handles, releaseFreeType) !=
            CAIRO_STATUS_SUCCESS) {
        m_error = "cairo cannot use the font file " + path;
        cairo_font_face_destroy(cairoFace);
        releaseFreeType(handles);
        return;
    }
    // Set last, so ok() turns true only once cleanup is attached.
    m_face = cairoFace;
}

CFontFace::~CFontFace() {
    if (m_face != nullptr) {
        cairo_font_face_destroy(m_face);
    }
}

void CFontFace::select(cairo_t* cr, double size) const {
    cairo_set_font_face(cr, m_face);
    cairo_set_font_size(cr, size);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_subpixel_order(options, CAIRO_SUBPIXEL_ORDER_DEFAULT);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

}  // namespace artgen
