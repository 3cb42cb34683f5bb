// levelclip: writes a level's collision clip SVG from its description.
//
//   levelclip --level 7 --out assets/levels/exLevel7_collision.svg
//             [--strips _worlds_ground1] [--start-x X --body assets/clips/dmCarBody.svg]
//
// The group mcHit/strips is made afresh from the main terrain strips of the description;
// when the file exists, mcHit/extras and mcVehiclePlace are kept exactly as they are. The
// vehicle place is (re)computed only when --start-x is given (or the file has none yet and
// --start-x is given): the body origin over that x, both wheels just above the ground.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "CCollisionSvg.h"
#include "CLevelFactory.h"
#include "CStartPlace.h"
#include "CTerrainStrips.h"
#include "platform/vector/cSvgReader.h"
#include "platform/vector/cVectorClip.h"

namespace {

int usage() {
    std::cerr << "usage: levelclip --level N --out FILE.svg [--strips PREFIX] [--start-x X --body dmCarBody.svg]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int level = 0;
    std::string out, body, prefix = CTerrainStrips::MAIN_STRIP_PREFIX;
    std::optional<double> startX;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* value = nullptr;
        if (arg == "--level" && (value = next())) level = std::atoi(value);
        else if (arg == "--out" && (value = next())) out = value;
        else if (arg == "--strips" && (value = next())) prefix = value;
        else if (arg == "--body" && (value = next())) body = value;
        else if (arg == "--start-x" && (value = next())) startX = std::strtod(value, nullptr);
        else return usage();
    }
    if (out.empty()) return usage();
    std::unique_ptr<cLevel> levelClass = CLevelFactory::create(level);
    if (!levelClass) {
        std::cerr << "levelclip: no level class number " << level << "\n";
        return 1;
    }

    CCollisionSvg clip(CLevelFactory::collisionClipName(level));
    std::string error;
    if (std::filesystem::exists(out) && !clip.load(out, error)) {
        std::cerr << "levelclip: " << error << "\n";
        return 1;
    }
    const auto strips = CTerrainStrips::collect(levelClass->getLevelDescription(), prefix);
    if (strips.empty()) {
        std::cerr << "levelclip: no terrain strips named " << prefix << "* in level " << level << "\n";
        return 1;
    }
    clip.setStrips(strips);

    if (startX) {
        if (body.empty()) return usage();
        const auto markers = CStartPlace::readMarkers(body, error);
        if (!markers) {
            std::cerr << "levelclip: " << error << "\n";
            return 1;
        }
        cVectorClip::Ptr root = cSvgReader::read(clip.text(), out, error);
        cVectorClip::Ptr hit = root ? root->getChildByName("mcHit") : nullptr;
        if (!hit) {
            std::cerr << "levelclip: " << (root ? "no mcHit" : error) << "\n";
            return 1;
        }
        const auto place = CStartPlace::onGround(*hit, *startX, *markers);
        if (!place) {
            std::cerr << "levelclip: no ground below x " << *startX << "\n";
            return 1;
        }
        clip.setVehiclePlace(*place);
    } else if (!clip.vehiclePlace()) {
        std::cerr << "levelclip: warning: " << out << " has no mcVehiclePlace yet (give --start-x)\n";
    }

    if (!clip.save(out, error)) {
        std::cerr << "levelclip: " << error << "\n";
        return 1;
    }
    std::cout << "levelclip: " << out << ": " << strips.size() << " strip polygons";
    if (const auto place = clip.vehiclePlace()) std::cout << ", start at (" << place->x << ", " << place->y << ")";
    std::cout << "\n";
    return 0;
}
