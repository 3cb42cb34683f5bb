/*
 * Renders art items and vehicle frames onto large RGB sheets and saves them as PNG. write works in
 * two passes, first adding up the section heights because the surface needs its final size, then
 * drawing title, cells and captions while moving y down by the same amounts. writeVehicle uses a
 * fixed grid and draws the vehicle directly, enlarged through the context's transform rather than
 * from a finished picture. Both release the context and flush the surface before it is written.
 */
#include "CContactSheet.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "CDrawKit.h"
#include "CVehicleArt.h"
#include "CVehicleGeometry.h"

namespace artgen {

namespace {

// Sizes are in sheet pixels. LABEL is the strip under each cell for two caption lines, so a row
// takes 176 + 30 = 206 pixels, and a sheet is 2 * 12 + 16 * 176 = 2840 wide.
constexpr int CELL = 176;
constexpr int LABEL = 30;
constexpr int COLUMNS = 16;
constexpr int MARGIN = 12;
constexpr int TITLE = 40;

void checkerboard(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    // The last squares may reach past the box; the clip cuts them off there, and the restore at
    // the end lifts it again.
    cairo_clip(cr);
    const double square = 8.0;
    for (int row = 0; row * square < h; ++row) {
        for (int col = 0; col * square < w; ++col) {
            const double shade = ((row + col) % 2 == 0) ? 0.82 : 0.70;
            cairo_set_source_rgb(cr, shade, shade, shade + 0.04);
            cairo_rectangle(cr, x + col * square, y + row * square, square, square);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

std::string shortened(const std::string& name, std::size_t limit) {
    if (name.size() <= limit) {
        return name;
    }
    // The end is kept because numbered frames differ there. With a limit of 30, the dots are
    // followed by the last 27 characters; limit must be at least 3, or the unsigned subtraction
    // wraps round.
    return "..." + name.substr(name.size() - (limit - 3));
}

}  // namespace

bool CContactSheet::write(const std::vector<SSection>& sections, const CFontFace& font, const std::string& path,
                          std::string& error) {
    int height = MARGIN;
    for (const SSection& section : sections) {
        // Rounds up to whole rows, so 17 items need 2. The drawing pass must advance y by this
        // same sum, or sections would overlap or run off the sheet.
        const int rows = static_cast<int>((section.items.size() + COLUMNS - 1) / COLUMNS);
        height += TITLE + rows * (CELL + LABEL) + MARGIN;
    }
    const int width = MARGIN * 2 + COLUMNS * CELL;
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.16, 0.17, 0.2);
    cairo_paint(cr);
    int y = MARGIN;
    for (const SSection& section : sections) {
        font.select(cr, 24.0);
        cairo_set_source_rgb(cr, 1.0, 0.85, 0.4);
        cairo_move_to(cr, MARGIN, y + 28.0);
        cairo_show_text(cr, section.title.c_str());
        y += TITLE;
        for (std::size_t i = 0; i < section.items.size(); ++i) {
            const SArtItem& item = section.items[i];
            const int col = static_cast<int>(i % COLUMNS);
            const int row = static_cast<int>(i / COLUMNS);
            const double cx = MARGIN + col * CELL;
            const double cy = y + row * (CELL + LABEL);
            const double inner = CELL - 8.0;
            // Large pictures shrink to the cell, small ones are shown twice their size.
            const double largest = std::max(item.width, item.height);
            // With an inner side of 168, a picture of 40 is doubled to 80, one of 100 stays as it
            // is, and one of 336 is halved. Doubling stops at 84, where the result just fills the
            // cell.
            const double scale = largest <= inner / 2.0 ? 2.0 : std::min(1.0, inner / largest);
            const double w = item.width * scale;
            const double h = item.height * scale;
            // Centres the scaled picture in the cell, inside a border of 4 pixels.
            const double px = cx + 4.0 + (inner - w) / 2.0;
            const double py = cy + 4.0 + (inner - h) / 2.0;
            checkerboard(cr, px, py, w, h);
            // Each picture is rendered at its own size and scaled when painted, so the sheet shows
            // the item's real pixels. The surface belongs to this loop and is destroyed once
            // painted.
            cairo_surface_t* picture = renderItem(item);
            cairo_save(cr);
            cairo_translate(cr, px, py);
            cairo_scale(cr, scale, scale);
            cairo_set_source_surface(cr, picture, 0.0, 0.0);
            // The filter belongs to the pattern that setting the source has just created, so it
            // has to be set after that call.
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
            cairo_paint(cr);
            cairo_restore(cr);
            cairo_surface_destroy(picture);
            font.select(cr, 10.0);
            cairo_set_source_rgb(cr, 0.92, 0.92, 0.95);
            cairo_move_to(cr, cx + 4.0, cy + CELL + 6.0);
            cairo_show_text(cr, shortened(item.name, 30).c_str());
            const std::string size = std::to_string(item.width) + " x " + std::to_string(item.height) +
                                     (scale < 1.0 ? "  (shrunk)" : (scale > 1.0 ? "  (shown x2)" : ""));
            cairo_set_source_rgb(cr, 0.6, 0.65, 0.7);
            cairo_move_to(cr, cx + 4.0, cy + CELL + 19.0);
            cairo_show_text(cr, size.c_str());
        }
        const int rows = static_cast<int>((section.items.size() + COLUMNS - 1) / COLUMNS);
        y += rows * (CELL + LABEL) + MARGIN;
    }
    cairo_destroy(cr);
    cairo_surface_flush(sheet);
    const bool ok = writePng(sheet, path, error);
    cairo_surface_destroy(sheet);
    return ok;
}

bool CContactSheet::writeVehicle(const CFontFace& bold, const CFontFace& regular, const std::string& path,
                                 std::string& error) {
    constexpr int SCALE = 3;
    constexpr int BOX = 100 * SCALE;
    constexpr int PER_ROW = 7;
    // Rounds up, so 21 frames at 7 per row fill 3 rows.
    const int rows = (CVehicleGeometry::FRAME_COUNT + PER_ROW - 1) / PER_ROW;
    const int width = PER_ROW * BOX;
    const int height = rows * (BOX + 30);
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.75, 0.86, 0.96);
    cairo_paint(cr);
    CDrawKit kit(cr, bold, regular);
    CVehicleArt art(kit);
    for (int frame = 0; frame < CVehicleGeometry::FRAME_COUNT; ++frame) {
        // The origin goes to the middle of the frame's box. Frame 8 is in column 1 of row 1, which
        // gives 300 + 150 = 450 across and 330 + 150 = 480 down.
        const double ox = (frame % PER_ROW) * BOX + BOX / 2.0;
        const double oy = (frame / PER_ROW) * (BOX + 30) + BOX / 2.0;
        cairo_save(cr);
        cairo_translate(cr, ox, oy);
        // After scaling, one unit is three pixels and the box spans -50 to 50 both ways, so the
        // geometry constants can be used unchanged.
        cairo_scale(cr, SCALE, SCALE);
        // Flat ground under the tyres, and the body picture's square.
        cairo_rectangle(cr, -50.0, CVehicleGeometry::GROUND_Y, 100.0, 50.0 - CVehicleGeometry::GROUND_Y);
        kit.fillFlat(SColour::rgb(120, 170, 80));
        cairo_rectangle(cr, CVehicleGeometry::BODY_PICTURE_LEFT, CVehicleGeometry::BODY_PICTURE_TOP,
                        CVehicleGeometry::BODY_PICTURE_SIZE, CVehicleGeometry::BODY_PICTURE_SIZE);
        kit.stroke({0.2, 0.3, 0.5, 0.5}, 0.4);
        art.drawVehicle(frame);
        // The points are drawn after the vehicle so that they stay visible on top of it, and on
        // the level frame alone.
        if (frame == CVehicleGeometry::LEVEL_FRAME) {
            for (const SPoint& p : CVehicleGeometry::deathPoints()) {
                kit.circle(p.x, p.y, 1.0);
                kit.fillFlat(SColour::rgb(255, 0, 0));
            }
            for (const SPoint& p : {CVehicleGeometry::markerA(), CVehicleGeometry::markerB(),
                                    CVehicleGeometry::markerC(), CVehicleGeometry::markerD()}) {
                kit.circle(p.x, p.y, 1.1);
                kit.fillFlat(SColour::rgb(0, 90, 255));
            }
        }
        cairo_restore(cr);
        // The caption comes after the restore, so its position and size are in sheet pixels; its
        // baseline lies 20 pixels into the 30-pixel strip below the box.
        const std::string label = "basic/b1_" + std::to_string(frame) +
                                  (frame == CVehicleGeometry::LEVEL_FRAME ? " level: markers, death points" : "");
        kit.plainText(label, ox - BOX / 2.0 + 8.0, oy + BOX / 2.0 + 20.0, 13.0, SColour::rgb(20, 30, 50), true);
    }
    cairo_destroy(cr);
    cairo_surface_flush(sheet);
    const bool ok = writePng(sheet, path, error);
    cairo_surface_destroy(sheet);
    return ok;
}

}  // namespace artgen
