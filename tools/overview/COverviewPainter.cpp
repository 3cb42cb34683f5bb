/*
 * Renders a level description to a PNG with cairo and lays the gameplay markings over the
 * pictures. Construction walks the node tree once and records save points, finish, coins and boxes
 * in level space; painting walks it again for the pictures, then adds the ground and lastly the
 * markings. These walks and the one for the bounds share the same matrix rule and stop at
 * car_container, so they have to change together. The atlas and the root node are held by
 * reference and must outlive the painter.
 */
#include "COverviewPainter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>

#include "COverviewAtlas.h"
#include "platform/vector/cVectorShape.h"

namespace {

bool isClip(const cLevelNode& node) { return node.type == "movie clip" || node.type == "graphic"; }

cMatrix nodeMatrix(const cLevelNode& node) {
    // A clip whose four linear terms are all zero gets the identity plus its position, so its
    // children still show. A bitmap keeps its zeros, and drawNode then skips it because the
    // determinant is 0.
    if (isClip(node) && node.a == 0.0 && node.b == 0.0 && node.c == 0.0 && node.d == 0.0) {
        return cMatrix(1.0, 0.0, 0.0, 1.0, node.x, node.y);
    }
    return cMatrix(node.a, node.b, node.c, node.d, node.x, node.y);
}

// A prefix test: rfind limited to position 0 can only match at the start, so names with any suffix
// count as coins.
bool isCoin(const std::string& name) { return name.rfind("_FLD_BONUS__new_bonuses_bonus", 0) == 0; }

void setMatrix(cairo_t* cr, const cMatrix& m) {
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
    cairo_set_matrix(cr, &cm);
}

// Save point zone and finish size, and the vehicle's box around its body origin.
constexpr double SAVE_W = 30.0, SAVE_H = 230.0, SAVE_SHIFT_Y = 100.0;
constexpr double FINISH_W = 150.0, FINISH_H = 270.0;
// An origin at (100, 200) gives a box from (70, 170) to (120, 240).
constexpr double BOX_LEFT = -30.0, BOX_TOP = -30.0, BOX_W = 50.0, BOX_H = 70.0;

}  // namespace

COverviewPainter::COverviewPainter(const COverviewAtlas& atlas, const cLevelNode& root, cVectorClip::Ptr collision)
    : m_atlas(atlas), m_root(root), m_collision(std::move(collision)) {
    collect(m_root, cMatrix(), false, 0);
}

COverviewPainter::~COverviewPainter() {
    // Null entries are frames that could not be cut out. The page itself is not released here.
    for (auto& entry : m_frameSurfaces) {
        if (entry.second) cairo_surface_destroy(entry.second);
    }
}

void COverviewPainter::collect(const cLevelNode& node, const cMatrix& parent, bool inBonus, int depth) {
    if (!isClip(node)) return;
    const cMatrix m = parent.times(nodeMatrix(node));
    const cPoint origin(m.tx, m.ty);
    // Save points and the finish count only as direct children of the root, which is depth 0.
    if (depth == 1 && node.name == "_FLD_BONUS__savePoint") m_savePoints.push_back({node.name, origin, m});
    // The fraction is dropped toward zero, so (812.7, -3.6) becomes (812, -3). If several nodes
    // carry the name, the last one visited wins.
    if (depth == 1 && node.name == "_FLD_LEVEL_Finish") m_finish = cPoint(std::trunc(origin.x), std::trunc(origin.y));
    // The flag comes from the parent, so the container itself is not recorded, while clips at any
    // depth below it are.
    if (inBonus) (isCoin(node.name) ? m_coins : m_boxes).push_back({node.name, origin, m});
    if (node.name == "car_container") return;
    const bool bonus = inBonus || node.name == "BONUS_CONTAINER";
    for (const auto& child : node.children) collect(child, m, bonus, depth + 1);
}

// A rotation or flip can make any corner the extreme one, so all four are tried. The first point
// replaces the zero window; otherwise a level lying wholly beyond x = 1000 would have bounds
// reaching back to 0.
void COverviewPainter::growBounds(const cMatrix& m, double w, double h, Window& box, bool& any) const {
    const cPoint corners[4] = {m.apply({0, 0}), m.apply({w, 0}), m.apply({w, h}), m.apply({0, h})};
    for (const auto& p : corners) {
        if (!any) {
            box = {p.x, p.y, p.x, p.y};
            any = true;
        }
        box.left = std::min(box.left, p.x);
        box.top = std::min(box.top, p.y);
        box.right = std::max(box.right, p.x);
        box.bottom = std::max(box.bottom, p.y);
    }
}

COverviewPainter::Window COverviewPainter::bounds() const {
    Window box;
    bool any = false;
    // Pictures, walked as the builder walks them.
    struct Walker {
        const COverviewPainter& self;
        Window& box;
        bool& any;
        void operator()(const cLevelNode& node, const cMatrix& parent) const {
            if (node.type == "bitmap") {
                if (const auto* f = self.m_atlas.find(node.name)) {
                    // Dividing by the scale turns page pixels into picture units: 200 pixels at
                    // scale 2 span 100 units.
                    self.growBounds(parent.times(nodeMatrix(node)), f->width / f->scale, f->height / f->scale, box, any);
                }
                return;
            }
            if (!isClip(node) || node.name == "car_container") return;
            const cMatrix m = parent.times(nodeMatrix(node));
            for (const auto& child : node.children) (*this)(child, m);
        }
    };
    Walker{*this, box, any}(m_root, cMatrix());
    if (m_collision) {
        // Visits the whole collision tree, not just mcHit. Each clip supplies its full matrix, so
        // none is carried down, and the order does not matter to a minimum and maximum.
        std::vector<const cVectorClip*> stack{m_collision.get()};
        while (!stack.empty()) {
            const cVectorClip* clip = stack.back();
            stack.pop_back();
            const cMatrix m = clip->concatenatedMatrix();
            for (const auto& shape : clip->shapes()) {
                for (const auto& contour : shape->contours()) {
                    // The point becomes a translation of a zero-sized box, so all four corners
                    // fall on it.
                    for (const auto& p : contour) growBounds(cMatrix(1, 0, 0, 1, m.apply(p).x, m.apply(p).y), 0, 0, box, any);
                }
            }
            for (const auto& child : clip->children()) stack.push_back(child.get());
        }
    }
    // Still the zero window if neither a picture nor a collision point was found.
    return box;
}

// Failures are cached as null too, so a missing name is not looked up again here. The cache owns
// the surface; callers must not destroy it.
cairo_surface_t* COverviewPainter::frameSurface(const std::string& name) {
    const auto it = m_frameSurfaces.find(name);
    if (it != m_frameSurfaces.end()) return it->second;
    cairo_surface_t* surface = nullptr;
    if (const auto* f = m_atlas.find(name); f && m_atlas.page() && f->width > 0 && f->height > 0) {
        surface = cairo_surface_create_for_rectangle(m_atlas.page(), f->x, f->y, f->width, f->height);
    }
    m_frameSurfaces[name] = surface;
    return surface;
}

void COverviewPainter::drawNode(cairo_t* cr, const cLevelNode& node, const cMatrix& parent) {
    if (node.type == "bitmap") {
        const auto* f = m_atlas.find(node.name);
        cairo_surface_t* surface = frameSurface(node.name);
        const cMatrix m = parent.times(nodeMatrix(node));
        // A picture whose matrix has no area is drawn without area: nothing shows.
        if (!f || !surface || m.determinant() == 0.0) return;
        // Cairo places a source by the matrix in force when it is set, so the matrix and the scale
        // must come before cairo_set_source_surface.
        setMatrix(cr, m);
        // A frame drawn finer than it shows holds scale pixels per unit.
        if (f->scale != 1.0) cairo_scale(cr, 1.0 / f->scale, 1.0 / f->scale);
        // Trim offsets are in picture units and are turned back into page pixels. With scale 2,
        // frameX -5 and width 80, the picture starts 10 pixels in, which is 5 units, and covers 40
        // units.
        cairo_set_source_surface(cr, surface, -f->frameX * f->scale, -f->frameY * f->scale);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_rectangle(cr, -f->frameX * f->scale, -f->frameY * f->scale, f->width, f->height);
        cairo_fill(cr);
        return;
    }
    // The builder makes nothing below the vehicle's layer, and nothing of other types.
    if (!isClip(node) || node.name == "car_container") return;
    const cMatrix m = parent.times(nodeMatrix(node));
    for (const auto& child : node.children) drawNode(cr, child, m);
}

void COverviewPainter::drawGround(cairo_t* cr, const cMatrix& view, int width, int height) {
    if (!m_collision) return;
    const cVectorClip::Ptr hit = m_collision->getChildByName("mcHit");
    if (!hit) return;
    // The whole ground into a mask, then its rim: pixels of the mask with a neighbour outside.
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
    cairo_t* mc = cairo_create(mask);
    // Without antialiasing a mask pixel is either in or out, which the rim test relies on.
    cairo_set_antialias(mc, CAIRO_ANTIALIAS_NONE);
    cairo_set_fill_rule(mc, CAIRO_FILL_RULE_WINDING);
    std::vector<std::pair<const cVectorClip*, bool>> stack{{hit.get(), false}};
    std::vector<std::pair<const cVectorClip*, bool>> all;
    while (!stack.empty()) {
        auto [clip, extra] = stack.back();
        stack.pop_back();
        all.push_back({clip, extra});
        // The flag passes down the tree, so shapes nested below extras are tinted too.
        for (const auto& child : clip->children()) stack.push_back({child.get(), extra || child->name() == "extras"});
    }
    auto tracePath = [&](cairo_t* target, const cVectorClip* clip, const std::shared_ptr<const cVectorShape>& shape) {
        // Points go straight to pixels here, so the target must have an identity matrix or the
        // view would be applied twice.
        const cMatrix m = view.times(clip->concatenatedMatrix());
        cairo_new_path(target);
        for (const auto& contour : shape->contours()) {
            for (std::size_t i = 0; i < contour.size(); ++i) {
                const cPoint p = m.apply(contour[i]);
                (i == 0 ? cairo_move_to : cairo_line_to)(target, p.x, p.y);
            }
            cairo_close_path(target);
        }
    };
    for (const auto& [clip, extra] : all) {
        for (const auto& shape : clip->shapes()) {
            // Filling every shape into one mask gives their union, so edges buried inside other
            // ground get no rim.
            tracePath(mc, clip, shape);
            cairo_fill(mc);
        }
    }
    cairo_destroy(mc);
    // Pending drawing must reach the pixels before they are read directly below.
    cairo_surface_flush(mask);

    // Extras tinted so that hand drawn ground stands out from the strips.
    cairo_identity_matrix(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    for (const auto& [clip, extra] : all) {
        if (!extra) continue;
        for (const auto& shape : clip->shapes()) {
            tracePath(cr, clip, shape);
            cairo_set_source_rgba(cr, 0.2, 0.4, 1.0, 0.35);
            cairo_fill(cr);
        }
    }

    cairo_surface_t* rim = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    const unsigned char* src = cairo_image_surface_get_data(mask);
    const int srcStride = cairo_image_surface_get_stride(mask);
    unsigned char* dst = cairo_image_surface_get_data(rim);
    const int dstStride = cairo_image_surface_get_stride(rim);
    auto solid = [&](int x, int y) {
        // Outside the picture counts as empty, so ground running off the window gets a rim along
        // the border.
        if (x < 0 || y < 0 || x >= width || y >= height) return false;
        return src[y * srcStride + x] > 127;
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!solid(x, y)) continue;
            // A solid block of 3 by 3 pixels gives eight red ones and a clear centre.
            if (solid(x - 1, y) && solid(x + 1, y) && solid(x, y - 1) && solid(x, y + 1)) continue;
            auto* px = reinterpret_cast<std::uint32_t*>(dst + y * dstStride) + x;
            *px = 0xffff1010u;  // opaque red
        }
    }
    cairo_surface_mark_dirty(rim);
    cairo_set_source_surface(cr, rim, 0, 0);
    cairo_paint(cr);
    cairo_surface_destroy(rim);
    cairo_surface_destroy(mask);
}

void COverviewPainter::drawRules(cairo_t* cr) {
    const double line = 1.5 / m_scale;  // about 1.5 pixels whatever the scale
    cairo_set_line_width(cr, line);
    auto rect = [&](double x, double y, double w, double h, double r, double g, double b) {
        cairo_rectangle(cr, x, y, w, h);
        cairo_set_source_rgba(cr, r, g, b, 0.25);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, r, g, b);
        cairo_stroke(cr);
    };
    for (const auto& sp : m_savePoints) {
        // A save point at y = 500 has its zone from 400 to 630.
        rect(sp.position.x, sp.position.y - SAVE_SHIFT_Y, SAVE_W, SAVE_H, 1.0, 0.55, 0.0);
    }
    if (m_finish) rect(m_finish->x, m_finish->y, FINISH_W, FINISH_H, 0.0, 0.8, 0.2);
    for (const auto& coin : m_coins) {
        cairo_new_path(cr);
        cairo_arc(cr, coin.position.x, coin.position.y, 17.0, 0.0, 2.0 * M_PI);
        cairo_set_source_rgb(cr, 1.0, 0.85, 0.0);
        cairo_stroke(cr);
    }
    for (const auto& box : m_boxes) {
        cairo_new_path(cr);
        cairo_rectangle(cr, box.position.x, box.position.y, 42.0, 42.0);
        cairo_set_source_rgb(cr, 0.7, 0.35, 0.1);
        cairo_stroke(cr);
    }
    if (m_collision) {
        if (const auto place = m_collision->getChildByName("mcVehiclePlace")) {
            const cPoint p(place->x(), place->y());
            rect(p.x + BOX_LEFT, p.y + BOX_TOP, BOX_W, BOX_H, 0.1, 0.9, 1.0);
            cairo_new_path(cr);
            cairo_arc(cr, p.x, p.y, 4.0 / m_scale, 0.0, 2.0 * M_PI);
            cairo_fill(cr);
        }
    }
    if (m_path.size() >= 2) {
        cairo_new_path(cr);
        for (std::size_t i = 0; i < m_path.size(); ++i) {
            (i == 0 ? cairo_move_to : cairo_line_to)(cr, m_path[i].x, m_path[i].y);
        }
        cairo_set_source_rgb(cr, 1.0, 0.0, 1.0);
        cairo_stroke(cr);
        // A dot every second of play.
        for (std::size_t i = 0; i < m_path.size(); i += 24) {
            cairo_new_path(cr);
            cairo_arc(cr, m_path[i].x, m_path[i].y, 2.5 / m_scale, 0.0, 2.0 * M_PI);
            cairo_fill(cr);
        }
    }
}

bool COverviewPainter::paint(const Window& window, double scale, const std::string& pngPath, std::string& error) {
    m_scale = scale;
    const int width = std::max(1, static_cast<int>(std::ceil((window.right - window.left) * scale)));
    const int height = std::max(1, static_cast<int>(std::ceil((window.bottom - window.top) * scale)));
    // The largest side a cairo image surface can have.
    if (width > 32767 || height > 32767) {
        error = "picture too large (" + std::to_string(width) + " x " + std::to_string(height) + "); lower the scale";
        return false;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    // A plain sky behind the level, as the game's backdrop would be.
    cairo_set_source_rgb(cr, 0.62, 0.80, 0.93);
    cairo_paint(cr);

    // Brings the window's top left corner to pixel (0, 0): with left -200 and scale 0.25 the shift
    // is 50, and x = -200 lands on -50 + 50.
    const cMatrix view = cMatrix(scale, 0, 0, scale, -window.left * scale, -window.top * scale);
    drawNode(cr, m_root, view);
    drawGround(cr, view, width, height);
    // The steps before leave other matrices behind, so the view is set afresh.
    setMatrix(cr, view);
    drawRules(cr);

    cairo_destroy(cr);
    const cairo_status_t status = cairo_surface_write_to_png(surface, pngPath.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        error = pngPath + ": " + cairo_status_to_string(status);
        return false;
    }
    return true;
}

// The error is set only when the file cannot be opened; a file with no usable line gives an empty
// path and leaves the error as it was.
std::vector<cPoint> COverviewPainter::readPath(const std::string& path, std::string& error) {
    std::vector<cPoint> points;
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return points;
    }
    std::string lineText;
    while (std::getline(in, lineText)) {
        std::istringstream line(lineText);
        double x = 0.0, y = 0.0;
        // Anything after the second number is ignored: "12.5 40 jump" gives (12.5, 40).
        if (line >> x >> y && std::isfinite(x) && std::isfinite(y)) points.emplace_back(x, y);
    }
    return points;
}
