/*
 * Turns atlas frame names into drawable items by matching each name to a drawing routine and its
 * picture size. The name helpers serve both directions: gameFrames builds names with them, and
 * parseCoin recognises a name by building candidates and comparing. collect starts from
 * gameFrames, adds listed names not yet present, and gives each item a closure that makes its own
 * kit when it is drawn. No drawing happens here, so whatever the closures refer to must live until
 * the items have been rendered.
 */
#include "CAtlasFrames.h"

#include <cstdio>
#include <fstream>
#include <set>

#include "CCoinArt.h"
#include "CDrawKit.h"
#include "CVehicleArt.h"
#include "CVehicleGeometry.h"
#include "scenery/Scenery.h"

namespace artgen {

namespace {

const int COIN_VALUES[] = {25, 50, 100, 250};

// The frame number is padded to four digits, so value 25 and frame 3 give "basic/coin25_0003".
std::string spinName(int value, int frame) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "basic/coin%d_%04d", value, frame);
    return buffer;
}

std::string staticCoinName(int value) {
    return "_FLD_BONUS__new_bonuses_bitmaps_" + std::to_string(value) + "_" + std::to_string(value) + "_0000_png";
}

// Value and frame of a coin frame name (frame 0 for the static picture); false otherwise.
bool parseCoin(const std::string& name, int& value, int& frame) {
    // Comparing against rebuilt names accepts exact spellings only: "basic/coin25_3" or a frame
    // past SPIN_FRAMES is no coin. The outputs are written on a match alone.
    for (const int v : COIN_VALUES) {
        if (name == staticCoinName(v)) {
            value = v;
            frame = 0;
            return true;
        }
        for (int f = 1; f <= CCoinArt::SPIN_FRAMES; ++f) {
            if (name == spinName(v, f)) {
                value = v;
                frame = f;
                return true;
            }
        }
    }
    return false;
}

bool parseBody(const std::string& name, int& frame) {
    for (int f = 0; f < CVehicleGeometry::FRAME_COUNT; ++f) {
        if (name == "basic/b1_" + std::to_string(f)) {
            frame = f;
            return true;
        }
    }
    return false;
}

}  // namespace

std::vector<std::string> CAtlasFrames::gameFrames() {
    std::vector<std::string> names;
    for (int f = 0; f < CVehicleGeometry::FRAME_COUNT; ++f) {
        names.push_back("basic/b1_" + std::to_string(f));
    }
    names.push_back("basic/wheel");
    for (const int v : COIN_VALUES) {
        for (int f = 1; f <= CCoinArt::SPIN_FRAMES; ++f) {
            names.push_back(spinName(v, f));
        }
    }
    for (const int v : COIN_VALUES) {
        names.push_back(staticCoinName(v));
    }
    return names;
}

bool CAtlasFrames::readList(const std::string& path, std::vector<std::string>& names, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read the frame list " + path;
        return false;
    }
    std::string line;
    while (std::getline(in, line)) {
        // Trailing blanks and the carriage return of a CRLF file would otherwise become part of
        // the name and match no routine. Leading blanks are kept, so a # counts as a comment mark
        // only in the first column.
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) {
            line.pop_back();
        }
        if (line.empty() || line[0] == '#') {
            continue;
        }
        // Names are appended to what the caller passed in; duplicates are left for collect to
        // drop.
        names.push_back(line);
    }
    return true;
}

bool CAtlasFrames::collect(const std::vector<std::string>& listed, const CFontFace& bold, const CFontFace& regular,
                           std::vector<SArtItem>& out, std::string& error) {
    std::vector<std::string> names = gameFrames();
    std::set<std::string> seen(names.begin(), names.end());
    for (const std::string& name : listed) {
        // insert reports true only for a name not seen before, so game frames keep their place in
        // front and repeats in the list vanish.
        if (seen.insert(name).second) {
            names.push_back(name);
        }
    }
    // The closures copy these pointers, not the fonts, so both font faces must outlive the items
    // in out.
    const CFontFace* b = &bold;
    const CFontFace* r = &regular;
    for (const std::string& name : names) {
        SArtItem item;
        item.name = name;
        int value = 0;
        int frame = 0;
        if (parseBody(name, frame)) {
            item.width = item.height = CVehicleGeometry::BODY_PICTURE_SIZE;
            item.draw = [b, r, frame](cairo_t* cr) {
                CDrawKit kit(cr, *b, *r);
                CVehicleArt(kit).drawBody(frame);
            };
        } else if (name == "basic/wheel") {
            item.width = item.height = CVehicleGeometry::WHEEL_PICTURE_SIZE;
            item.draw = [b, r](cairo_t* cr) {
                CDrawKit kit(cr, *b, *r);
                CVehicleArt(kit).drawWheel();
            };
        } else if (parseCoin(name, value, frame)) {
            item.width = item.height = CCoinArt::size(value);
            item.draw = [b, r, value, frame](cairo_t* cr) {
                CDrawKit kit(cr, *b, *r);
                CCoinArt(kit).draw(value, frame);
            };
        } else if (scenery::isSceneryFrame(name)) {
            const scenery::FrameSize size = scenery::frameSize(name);
            item.width = size.width;
            item.height = size.height;
            // The name is captured by value because the local names vector is gone by the time the
            // item is drawn.
            item.draw = [name](cairo_t* cr) { scenery::drawFrame(cr, name); };
            item.scale = scenery::frameDetail(name);
        } else {
            // On failure out keeps the items collected before this name, so the result is complete
            // only when true is returned.
            error = "no picture for the atlas frame \"" + name + "\"";
            return false;
        }
        if (item.width <= 0 || item.height <= 0) {
            error = "the atlas frame \"" + name + "\" has no size";
            return false;
        }
        out.push_back(std::move(item));
    }
    return true;
}

}  // namespace artgen
