// overview: draws a level as the game draws it, at a reduced scale, with its collision
// ground, start, save point zones, finish, coins and boxes, and optionally a driven path.
//
//   overview --level 7 --atlas build/assets/atlas/AtlasXml.xml
//            --clip assets/levels/exLevel7_collision.svg --out level1.png
//            [--scale 0.25] [--window LEFT TOP RIGHT BOTTOM] [--path path.txt]
//
// Without --scale the whole level fits about 4000 pixels across (at most 0.25). The path
// file holds one "x y" line per frame (level units); other lines are skipped.
#include <cstdlib>
#include <iostream>
#include <string>

#include "CLevelFactory.h"
#include "COverviewAtlas.h"
#include "COverviewPainter.h"
#include "platform/vector/cClipLibrary.h"
#include "platform/vector/cVectorClip.h"

#include <filesystem>

namespace {

int usage() {
    std::cerr << "usage: overview --level N --atlas AtlasXml.xml --clip CLIP.svg --out OUT.png "
                 "[--scale S] [--window L T R B] [--path FILE]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int level = 0;
    std::string atlasPath, clipPath, out, pathFile;
    double scale = 0.0;
    bool haveWindow = false;
    COverviewPainter::Window window;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* value = nullptr;
        if (arg == "--level" && (value = next())) level = std::atoi(value);
        else if (arg == "--atlas" && (value = next())) atlasPath = value;
        else if (arg == "--clip" && (value = next())) clipPath = value;
        else if (arg == "--out" && (value = next())) out = value;
        else if (arg == "--path" && (value = next())) pathFile = value;
        else if (arg == "--scale" && (value = next())) scale = std::strtod(value, nullptr);
        else if (arg == "--window" && i + 4 < argc) {
            window.left = std::strtod(argv[++i], nullptr);
            window.top = std::strtod(argv[++i], nullptr);
            window.right = std::strtod(argv[++i], nullptr);
            window.bottom = std::strtod(argv[++i], nullptr);
            haveWindow = window.right > window.left && window.bottom > window.top;
            if (!haveWindow) return usage();
        } else return usage();
    }
    if (atlasPath.empty() || out.empty()) return usage();
    std::unique_ptr<cLevel> levelClass = CLevelFactory::create(level);
    if (!levelClass) {
        std::cerr << "overview: no level class number " << level << "\n";
        return 1;
    }
    std::string error;
    COverviewAtlas atlas;
    if (!atlas.load(atlasPath, error)) {
        std::cerr << "overview: " << error << "\n";
        return 1;
    }
    cVectorClip::Ptr collision;
    if (!clipPath.empty()) {
        const std::filesystem::path clip(clipPath);
        cClipLibrary library(clip.parent_path().string());
        collision = library.create(clip.stem().string(), &error);
        if (!collision) {
            std::cerr << "overview: " << error << "\n";
            return 1;
        }
    }
    const cLevelNode root = levelClass->getLevelDescription();
    COverviewPainter painter(atlas, root, collision);
    if (!pathFile.empty()) {
        auto path = COverviewPainter::readPath(pathFile, error);
        if (!error.empty()) {
            std::cerr << "overview: " << error << "\n";
            return 1;
        }
        painter.setPath(std::move(path));
    }
    if (!haveWindow) {
        window = painter.bounds();
        const double margin = 40.0;
        window.left -= margin;
        window.top -= margin;
        window.right += margin;
        window.bottom += margin;
    }
    if (scale <= 0.0) scale = std::min(0.25, 4000.0 / (window.right - window.left));
    if (!painter.paint(window, scale, out, error)) {
        std::cerr << "overview: " << error << "\n";
        return 1;
    }
    std::cout << "overview: " << out << " (" << window.left << ", " << window.top << ") to (" << window.right << ", "
              << window.bottom << ") at scale " << scale << "\n";
    return 0;
}
