#pragma once

#include <string>

namespace artgen {

// The vehicle's drawn clips (dmCarBody, dmWheel, dmWheel2) as SVG in the vector layer's
// form: the <svg> root is the clip, each <g id> a named child with its transform. Written
// from CVehicleGeometry, and checked against it, so markers and pictures agree.
class CVehicleClips {
public:
    static std::string bodySvg();
    static std::string wheelSvg(const std::string& className);

    // Writes dmCarBody.svg, dmWheel.svg and dmWheel2.svg into the folder.
    static bool write(const std::string& folder, std::string& error);
    // Reads the three files of the folder and checks that markers, death points and
    // spokes are where the geometry says. False with a message naming file and child.
    static bool check(const std::string& folder, std::string& error);
};

}  // namespace artgen
