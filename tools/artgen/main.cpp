// artgen: makes the game's own pictures from code.
//
//   artgen --out DIR [--frames LIST] [--check-clips DIR]
//       writes DIR/images/<name>.png (every named image), DIR/atlas/AtlasTexture.png with
//       DIR/atlas/AtlasXml.xml (the game's frames plus every frame of LIST), and
//       DIR/font/FontArialTexture.png with DIR/font/FontArialXml.xml (the bitmap font);
//       checks the vehicle clips of the given folder against the vehicle geometry.
//   artgen --write-clips DIR          writes dmCarBody.svg, dmWheel.svg, dmWheel2.svg
//   artgen --contact-sheet FILE [--frames LIST]   every image and frame on one sheet
//   artgen --vehicle-sheet FILE       the buggy in its 21 lean frames
#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CAtlasBuilder.h"
#include "CAtlasFrames.h"
#include "CContactSheet.h"
#include "CFontBuilder.h"
#include "CFontFace.h"
#include "CInterfaceArt.h"
#include "CVehicleClips.h"

namespace {

// An empty string means the option was not given, and run() skips that task; several tasks can be
// asked for in one call.
struct SOptions {
    std::string out;
    std::string frames;
    std::string checkClips;
    std::string writeClips;
    std::string contactSheet;
    std::string vehicleSheet;
};

// Exit code 2 marks a wrong command line, while fail() gives 1 for work that went wrong.
int usage() {
    std::fprintf(stderr,
                 "usage: artgen [--out DIR] [--frames LIST] [--check-clips DIR] [--write-clips DIR]\n"
                 "              [--contact-sheet FILE] [--vehicle-sheet FILE]\n");
    return 2;
}

int fail(const std::string& message) {
    std::fprintf(stderr, "artgen: %s\n", message.c_str());
    return 1;
}

bool makeFolder(const std::filesystem::path& folder, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // create_directories returns false for a folder that already exists, so only the error code
    // tells a real failure.
    if (ec) {
        error = "cannot make the folder " + folder.string() + ": " + ec.message();
        return false;
    }
    return true;
}

// Does the requested tasks in a fixed order, whatever their order on the command line, and stops
// at the first failure; files written before that stay on disk. Both fonts are loaded first, so
// even a call that only writes clips fails without them.
int run(const SOptions& options) {
    using namespace artgen;
    const CFontFace bold(ARTGEN_FONT_BOLD);
    const CFontFace regular(ARTGEN_FONT_REGULAR);
    if (!bold.ok()) {
        return fail(bold.error());
    }
    if (!regular.ok()) {
        return fail(regular.error());
    }
    std::string error;

    if (!options.writeClips.empty()) {
        if (!makeFolder(options.writeClips, error) || !CVehicleClips::write(options.writeClips, error)) {
            return fail(error);
        }
    }
    // Runs after the writing step, so giving both options the same folder checks the files just
    // written.
    if (!options.checkClips.empty() && !CVehicleClips::check(options.checkClips, error)) {
        return fail(error);
    }

    std::vector<std::string> listed;
    // Read whenever a list is given, so one that readList rejects ends the run even if neither
    // atlas nor contact sheet was asked for.
    if (!options.frames.empty() && !CAtlasFrames::readList(options.frames, listed, error)) {
        return fail(error);
    }
    const CInterfaceArt interface(bold, regular);
    const std::vector<SArtItem> images = interface.items();
    std::vector<SArtItem> frames;
    // Only the atlas and the contact sheet use the frames; for clips or the vehicle sheet alone
    // the vector stays empty.
    const bool needFrames = !options.out.empty() || !options.contactSheet.empty();
    if (needFrames && !CAtlasFrames::collect(listed, bold, regular, frames, error)) {
        return fail(error);
    }

    if (!options.out.empty()) {
        const std::filesystem::path out(options.out);
        if (!makeFolder(out / "images", error) || !makeFolder(out / "atlas", error) ||
            !makeFolder(out / "font", error)) {
            return fail(error);
        }
        for (const SArtItem& image : images) {
            cairo_surface_t* surface = renderItem(image);
            const bool written = writePng(surface, (out / "images" / (image.name + ".png")).string(), error);
            // The surface belongs to this loop, so it is released before the result is looked at;
            // returning first would leak it on a failed write.
            cairo_surface_destroy(surface);
            if (!written) {
                return fail(error);
            }
        }
        CAtlasBuilder::SResult atlas;
        if (!CAtlasBuilder::build(frames, (out / "atlas" / "AtlasTexture.png").string(),
                                  (out / "atlas" / "AtlasXml.xml").string(), "AtlasTexture.png", atlas, error)) {
            return fail(error);
        }
        // The page size is multiplied in double because width * height could overflow an int on a
        // very large page. Frames covering 786432 px of a 1024 x 1024 page print as 75%.
        std::printf("artgen: %zu images, atlas %dx%d with %zu frames (frames cover %lld px, %.0f%% of the page)\n",
                    images.size(), atlas.width, atlas.height, frames.size(), atlas.frameArea,
                    100.0 * static_cast<double>(atlas.frameArea) / (static_cast<double>(atlas.width) * atlas.height));
        // An oversized atlas is only reported; the run goes on and can still return 0.
        if (!atlas.fitsMaxSide) {
            std::printf("artgen: warning: the atlas does not fit %dx%d; it was made %dx%d\n",
                        CAtlasBuilder::MAX_SIDE, CAtlasBuilder::MAX_SIDE, atlas.width, atlas.height);
        }
        if (!CFontBuilder::build(bold, (out / "font" / "FontArialTexture.png").string(),
                                 (out / "font" / "FontArialXml.xml").string(), "FontArialTexture.png", error)) {
            return fail(error);
        }
        // Reached only when images, atlas and font were all made, so a run that fails earlier
        // leaves any old stamp as it was.
        std::ofstream stamp(out / "artgen.stamp");
        stamp << "images " << images.size() << "\nframes " << frames.size() << "\n";
        if (!stamp) {
            return fail("cannot write " + (out / "artgen.stamp").string());
        }
    }
    if (!options.contactSheet.empty()) {
        std::vector<CContactSheet::SSection> sections;
        sections.push_back({"Images", images});
        sections.push_back({"Atlas frames", frames});
        if (!CContactSheet::write(sections, bold, options.contactSheet, error)) {
            return fail(error);
        }
    }
    if (!options.vehicleSheet.empty() && !CContactSheet::writeVehicle(bold, regular, options.vehicleSheet, error)) {
        return fail(error);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    SOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Every option takes a value, so a last argument without one, as in "artgen --out", ends
        // in usage(). A repeated option keeps its last value.
        if (i + 1 >= argc) {
            return usage();
        }
        const std::string value = argv[++i];
        if (arg == "--out") {
            options.out = value;
        } else if (arg == "--frames") {
            options.frames = value;
        } else if (arg == "--check-clips") {
            options.checkClips = value;
        } else if (arg == "--write-clips") {
            options.writeClips = value;
        } else if (arg == "--contact-sheet") {
            options.contactSheet = value;
        } else if (arg == "--vehicle-sheet") {
            options.vehicleSheet = value;
        } else {
            return usage();
        }
    }
    if (argc < 2) {
        return usage();
    }
    // The fonts and items are local to run(), so they are gone before the reset below, which must
    // not happen while cairo objects are still in use.
    const int result = run(options);
    // Lets leak checkers see that cairo's caches are gone.
    cairo_debug_reset_static_data();
    return result;
}
