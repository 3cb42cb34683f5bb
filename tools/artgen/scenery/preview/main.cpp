// Preview and self-check for the scenery frames, built by hand (see build.sh):
//   scenery-preview sheet OUT.png [FILTER]     contact sheet of every frame (or those whose
//                                              name contains FILTER), labelled
//   scenery-preview strips OUT.png LAYOUT.txt  draws terrain strips placed as the levels do;
//                                              LAYOUT lines: frame x y a b c d [dx]
//   scenery-preview check                      frames draw deterministically inside their
//                                              frames; terrain pictures match silhouettes
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../CFrameCatalogue.h"
#include "../Scenery.h"

namespace {

// Renders one frame at its nominal size, ignoring frameDetail(). The caller owns the returned
// surface and must destroy it. The flush completes pending drawing, which check() needs before it
// reads the pixels directly.
cairo_surface_t* renderFrame(const std::string& name) {
    const scenery::FrameSize size = scenery::frameSize(name);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height);
    cairo_t* cr = cairo_create(surface);
    scenery::drawFrame(cr, name);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    return surface;
}

int sheet(const char* out, const char* filter) {
    std::vector<const scenery::SFrameEntry*> frames;
    for (const auto* e = scenery::CFrameCatalogue::begin(); e != scenery::CFrameCatalogue::end(); ++e) {
        bool wanted = filter == nullptr;
        // FILTER may hold several words separated by commas.
        std::string words = filter == nullptr ? "" : filter;
        std::size_t from = 0;
        // Stops at the first word that matches. For "a,bc" the first pass takes "a" and moves to
        // 2; the second finds no comma, is clamped to the length 4, takes "bc" and moves to 5,
        // which ends the loop. Empty words are skipped, so an empty FILTER selects nothing, while
        // an absent one selects everything.
        while (!wanted && from <= words.size()) {
            const std::size_t comma = std::min(words.find(',', from), words.size());
            const std::string word = words.substr(from, comma - from);
            if (!word.empty() && std::strstr(e->name, word.c_str()) != nullptr) wanted = true;
            from = comma + 1;
        }
        if (wanted) frames.push_back(e);
    }
    const int sheetWidth = 1800;
    const int gap = 14;
    const int label = 14;
    // Shelf layout.
    struct Slot { const scenery::SFrameEntry* e; int x; int y; };
    std::vector<Slot> slots;
    int x = gap;
    int y = gap;
    int shelf = 0;
    long long area = 0;
    for (const auto* e : frames) {
        area += static_cast<long long>(e->width) * e->height;
        // Narrow frames still reserve 90 pixels, which leaves room for the label beneath.
        const int w = std::max(e->width, 90);
        // Frames fill a shelf from left to right, and the tallest one sets its height. With frames
        // 100 wide, x runs 14, 128 and so on up to 1610; the next, at 1724, would pass 1800, so a
        // shelf holds 15.
        if (x + w + gap > sheetWidth) {
            x = gap;
            y += shelf + label + gap;
            shelf = 0;
        }
        slots.push_back({e, x, y});
        x += w + gap;
        shelf = std::max(shelf, e->height);
    }
    // y moves only when a shelf wraps, so the last shelf's height is added here. With no frames
    // the sheet is still 42 pixels high.
    const int sheetHeight = y + shelf + label + gap;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sheetWidth, sheetHeight);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0.80, 0.88, 0.95);
    cairo_paint(cr);
    cairo_select_font_face(cr, "sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 9.0);
    for (const Slot& s : slots) {
        cairo_surface_t* img = renderFrame(s.e->name);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.12);
        // The half-pixel offset puts the one-pixel line just outside the frame, so it covers none
        // of the picture.
        cairo_rectangle(cr, s.x - 0.5, s.y - 0.5, s.e->width + 1, s.e->height + 1);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
        cairo_set_source_surface(cr, img, s.x, s.y);
        cairo_paint(cr);
        cairo_surface_destroy(img);
        std::string shortName = s.e->name;
        for (const char* cut : {"_worlds__machine_Truck__worlds_bitmaps_", "_FLD_BONUS_breakeble_tmp_bitmaps_",
                                "_worlds__convertetBitmaps_", "_worlds_bitmaps_", "_FLD_INTERFACE_bitmaps_", "_worlds_"}) {
            // Tests for a leading match. The first hit ends the search, so "_worlds_" has to stay
            // last: it also begins longer prefixes and would cut too little.
            if (shortName.rfind(cut, 0) == 0) {
                shortName = shortName.substr(std::strlen(cut));
                break;
            }
        }
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.2);
        cairo_move_to(cr, s.x, s.y + s.e->height + 10);
        cairo_show_text(cr, shortName.c_str());
    }
    cairo_destroy(cr);
    cairo_surface_write_to_png(surface, out);
    cairo_surface_destroy(surface);
    // The area sums nominal frame sizes, without gaps, labels or the finer terrain detail.
    std::printf("%zu frames, total area %lld px (%.1f%% of 4096x4096)\n", frames.size(), area,
                100.0 * static_cast<double>(area) / (4096.0 * 4096.0));
    return 0;
}

// One placed frame: a, b, c, d form the linear part of the transform, x and y its translation, and
// dx shifts the picture in frame units before the transform applies.
struct Strip {
    std::string name;
    double x, y, a, b, c, d, dx;
};

// Works in two passes, because the canvas size depends on the bounds of all strips: the first
// reads the layout and gathers the bounds, the second draws in file order, so later strips cover
// earlier ones.
int strips(const char* out, const char* layout) {
    std::ifstream in(layout);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", layout);
        return 1;
    }
    std::vector<Strip> list;
    std::string line;
    double minX = 1e18, minY = 1e18, maxX = -1e18, maxY = -1e18;
    std::vector<std::pair<double, double>> marks;
    while (std::getline(in, line)) {
        std::istringstream ls(line);
        Strip s{};
        if (!(ls >> s.name)) continue;
        // Coin marks are drawn over the strips but do not widen the bounds.
        if (s.name == "coin") {
            double cx = 0, cy = 0;
            ls >> cx >> cy;
            marks.push_back({cx, cy});
            continue;
        }
        // A line with fewer than six numbers after the name is skipped; only dx may be left out.
        if (!(ls >> s.x >> s.y >> s.a >> s.b >> s.c >> s.d)) continue;
        if (!(ls >> s.dx)) s.dx = 0.0;
        list.push_back(s);
        for (double u : {0.0, 100.0}) {
            for (double v : {0.0, 100.0}) {
                // Must match the matrix used for drawing below. With x = 10, a = 2, c = 0 and dx =
                // 5, the left edge lands at 20 and the right edge at 220.
                const double px = s.x + s.a * (u + s.dx) + s.c * v;
                const double py = s.y + s.b * (u + s.dx) + s.d * v;
                minX = std::min(minX, px);
                maxX = std::max(maxX, px);
                minY = std::min(minY, py);
                maxY = std::max(maxY, py);
            }
        }
    }
    // The smaller ratio keeps the proportions and fits both limits. Bounds of 600 by 200 give
    // min(5, 7.5) = 5, hence a canvas of 3020 by 1020 including a margin of 10 on each side.
    const double scale = std::min(3000.0 / (maxX - minX), 1500.0 / (maxY - minY));
    const int w = static_cast<int>((maxX - minX) * scale) + 20;
    const int h = static_cast<int>((maxY - minY) * scale) + 20;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0.80, 0.88, 0.95);
    cairo_paint(cr);
    // Cairo applies the latest transform to points first: the bounds' corner moves to the origin,
    // then scaling applies, then the margin, which therefore stays 10 pixels at any scale.
    cairo_translate(cr, 10, 10);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -minX, -minY);
    for (const Strip& s : list) {
        cairo_surface_t* img = renderFrame(s.name);
        cairo_save(cr);
        cairo_matrix_t m;
        cairo_matrix_init(&m, s.a, s.b, s.c, s.d, s.x, s.y);
        cairo_transform(cr, &m);
        cairo_set_source_surface(cr, img, s.dx, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(img);
    }
    for (const auto& mk : marks) {
        cairo_arc(cr, mk.first, mk.second, 15, 0, 2 * M_PI);
        cairo_set_source_rgb(cr, 1.0, 0.8, 0.0);
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    cairo_surface_write_to_png(surface, out);
    cairo_surface_destroy(surface);
    return 0;
}

// Counts the edges crossed by a ray running right from the point; an odd count means inside.
// Comparing both ends with the same strict test counts a shared vertex once and skips horizontal
// edges, which also prevents a division by zero.
bool insidePolygon(const std::vector<scenery::Point>& poly, double x, double y) {
    bool inside = false;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        if ((poly[i].y > y) != (poly[j].y > y) &&
            x < (poly[j].x - poly[i].x) * (y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x) {
            inside = !inside;
        }
    }
    return inside;
}

double distanceToPolygon(const std::vector<scenery::Point>& poly, double x, double y) {
    double best = 1e18;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const double ex = poly[i].x - poly[j].x;
        const double ey = poly[i].y - poly[j].y;
        const double len2 = ex * ex + ey * ey;
        double t = len2 > 0 ? ((x - poly[j].x) * ex + (y - poly[j].y) * ey) / len2 : 0.0;
        // Clamping keeps the nearest point on the edge itself rather than on its extended line.
        // From (103, 104) to a square ending at (100, 100), t = 1.04 becomes 1 and the distance is
        // 5.
        t = std::clamp(t, 0.0, 1.0);
        const double dx = poly[j].x + t * ex - x;
        const double dy = poly[j].y + t * ey - y;
        best = std::min(best, std::sqrt(dx * dx + dy * dy));
    }
    return best;
}

// Keeps going after a failure so that one run reports every problem, and returns 1 if there was
// any.
int check() {
    int failures = 0;
    int count = 0;
    for (const auto* e = scenery::CFrameCatalogue::begin(); e != scenery::CFrameCatalogue::end(); ++e) {
        ++count;
        if (e->width <= 0 || e->height <= 0) {
            std::printf("FAIL %s: empty size\n", e->name);
            ++failures;
            continue;
        }
        cairo_surface_t* one = renderFrame(e->name);
        cairo_surface_t* two = renderFrame(e->name);
        const int stride = cairo_image_surface_get_stride(one);
        const unsigned char* p1 = cairo_image_surface_get_data(one);
        const unsigned char* p2 = cairo_image_surface_get_data(two);
        if (std::memcmp(p1, p2, static_cast<std::size_t>(stride) * e->height) != 0) {
            std::printf("FAIL %s: two renders differ\n", e->name);
            ++failures;
        }
        long opaque = 0;
        for (int y = 0; y < e->height; ++y) {
            // ARGB32 pixels are native-endian 32-bit words with alpha in the top byte, so the
            // shift works on either byte order.
            const auto* row = reinterpret_cast<const std::uint32_t*>(p1 + y * stride);
            for (int x = 0; x < e->width; ++x) opaque += (row[x] >> 24) > 0 ? 1 : 0;
        }
        if (opaque == 0) {
            std::printf("FAIL %s: nothing drawn\n", e->name);
            ++failures;
        }
        const auto polys = scenery::silhouette(e->name);
        // Both answers must agree: a terrain fill needs a polygon, and any other frame must have
        // none.
        if (scenery::isTerrainFill(e->name) != !polys.empty()) {
            std::printf("FAIL %s: terrain fill without silhouette or the reverse\n", e->name);
            ++failures;
        }
        for (const auto& poly : polys) {
            int bad = 0;
            for (int y = 0; y < e->height; ++y) {
                const auto* row = reinterpret_cast<const std::uint32_t*>(p1 + y * stride);
                for (int x = 0; x < e->width; ++x) {
                    // Tests the pixel's centre. On a falling slope, pixel (10, 12) has its centre
                    // at (10.5, 12.5), about 1.41 from the diagonal and below it, so it must be
                    // fully opaque.
                    const double cx = x + 0.5, cy = y + 0.5;
                    const unsigned alpha = row[x] >> 24;
                    const double dist = distanceToPolygon(poly, cx, cy);
                    if (dist < 1.0) continue;  // edge pixels are antialiased
                    const bool in = insidePolygon(poly, cx, cy);
                    // Each polygon is compared with the whole picture, which works because a
                    // silhouette holds at most one; with a second, its pixels would count as bad
                    // here.
                    if ((in && alpha != 255) || (!in && alpha != 0)) ++bad;
                }
            }
            if (bad > 0) {
                std::printf("FAIL %s: %d pixels disagree with the silhouette\n", e->name, bad);
                ++failures;
            }
        }
        // p1 and p2 point into these surfaces, so they are released only after the last read.
        cairo_surface_destroy(one);
        cairo_surface_destroy(two);
    }
    if (scenery::isSceneryFrame("basic/wheel") || scenery::frameSize("nope").width != 0) {
        std::printf("FAIL: foreign names are claimed\n");
        ++failures;
    }
    std::printf("%d frames checked, %d failures\n", count, failures);
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // Each argc test comes before the argv access it guards. Wrong usage returns 2, distinct from
    // the 1 of a failed run.
    if (argc >= 3 && std::strcmp(argv[1], "sheet") == 0) return sheet(argv[2], argc >= 4 ? argv[3] : nullptr);
    if (argc >= 4 && std::strcmp(argv[1], "strips") == 0) return strips(argv[2], argv[3]);
    if (argc >= 2 && std::strcmp(argv[1], "check") == 0) return check();
    std::fprintf(stderr, "usage: %s sheet OUT.png [FILTER] | strips OUT.png LAYOUT | check\n", argv[0]);
    return 2;
}
