/*
 * Tests the collision clip writer by round trips: numbers are formatted and parsed back, and an
 * SVG file is loaded, given new strips, saved and read again with cSvgReader. Text searches show
 * what the file kept or dropped, and hit tests show what the reader makes of it. A broken file and
 * a clip that was never loaded are covered too. The files lie in the system's temporary directory.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "CCollisionSvg.h"
#include "platform/vector/cSvgReader.h"

namespace {

std::string readFile(const std::string& path) {
    // Binary mode keeps the bytes as they are on disk, so texts can be compared exactly. A file
    // that cannot be opened gives an empty string.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string tempPath(const char* name) {
    return (std::filesystem::temp_directory_path() / (std::string("leveltools_") + name)).string();
}

CTerrainStrips::Polygon square(double x, double y, double size) {
    CTerrainStrips::Polygon p;
    p.rootChild = 3;
    p.points = {{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}};
    return p;
}

}  // namespace

// Numbers read back as the very same doubles and never take an exponent, which the clip
// reader would have to understand.
TEST(CCollisionSvg, NumbersRoundTripWithoutExponent) {
    // printf's plain %g would write 1e-7 and 123456789.125 with an exponent, and 1.0 / 3.0 needs
    // more than its six digits to come back as the same double.
    for (double v : {0.0, -14.999, 4.925506591796875 * 100.0, 1e-7, -2566.999 + 0.25, 123456789.125, 1.0 / 3.0}) {
        const std::string text = CCollisionSvg::formatNumber(v);
        EXPECT_EQ(text.find_first_of("eE"), std::string::npos) << text;
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), v) << text;
    }
}

// Writing the strips again keeps the hand drawn extras, comments included, and the vehicle
// place exactly; the new strips are what the clip reader then sees.
TEST(CCollisionSvg, RegeneratingStripsKeepsExtrasAndPlace) {
    const std::string path = tempPath("keep.svg");
    {
        // The stream closes at the end of this block, so the text is on disk before load reads it.
        std::ofstream out(path);
        out << "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\">\n"
               "<g id=\"mcHit\"><g id=\"strips\"><polygon points=\"0,0 1,0 1,1\"/></g>\n"
               "<g id=\"extras\"><!-- roof --><polygon id=\"roof\" points=\"10,10 20,10 20,20 10,20\"/></g></g>\n"
               "<g id=\"mcVehiclePlace\" transform=\"translate(-5.5,7.25)\"/>\n</svg>\n";
    }
    CCollisionSvg svg("exLevel7_collision");
    std::string error;
    ASSERT_TRUE(svg.load(path, error)) << error;
    svg.setStrips({square(100, 200, 50)});
    ASSERT_TRUE(svg.save(path, error)) << error;
    const std::string text = readFile(path);
    std::remove(path.c_str());
    EXPECT_NE(text.find("<!-- roof -->"), std::string::npos);
    EXPECT_NE(text.find("points=\"10,10 20,10 20,20 10,20\""), std::string::npos);
    // The old triangle must be gone: setStrips replaces the strips and does not add to them.
    EXPECT_EQ(text.find("points=\"0,0 1,0 1,1\""), std::string::npos);
    EXPECT_NE(text.find("translate(-5.5,7.25)"), std::string::npos);

    cVectorClip::Ptr clip = cSvgReader::read(text, path, error);
    ASSERT_TRUE(clip) << error;
    cVectorClip::Ptr hit = clip->getChildByName("mcHit");
    ASSERT_TRUE(hit);
    // (125, 225) is the centre of the new square and (15, 15) that of the roof, while (0.9, 0.5)
    // lay inside the old strip triangle.
    EXPECT_TRUE(hit->hitTestLocal({125, 225}));
    EXPECT_TRUE(hit->hitTestLocal({15, 15}));
    EXPECT_FALSE(hit->hitTestLocal({0.9, 0.5}));
    cVectorClip::Ptr place = clip->getChildByName("mcVehiclePlace");
    ASSERT_TRUE(place);
    EXPECT_DOUBLE_EQ(place->x(), -5.5);
    EXPECT_DOUBLE_EQ(place->y(), 7.25);
}

// A file that is no clip is refused and left alone; a new clip has both groups and no place.
TEST(CCollisionSvg, BrokenFileIsRefusedNewClipHasTheGroups) {
    const std::string path = tempPath("broken.svg");
    { std::ofstream(path) << "<svg><g id=\"mcHit\">"; }
    CCollisionSvg svg("exLevel7_collision");
    std::string error;
    EXPECT_FALSE(svg.load(path, error));
    EXPECT_NE(error.find(path), std::string::npos);
    EXPECT_EQ(readFile(path), "<svg><g id=\"mcHit\">");
    std::remove(path.c_str());

    CCollisionSvg fresh("exLevel9_collision");
    EXPECT_FALSE(fresh.vehiclePlace());
    const std::string text = fresh.text();
    EXPECT_NE(text.find("id=\"strips\""), std::string::npos);
    EXPECT_NE(text.find("id=\"extras\""), std::string::npos);
    fresh.setVehiclePlace({12, -3.5});
    // Checked before the next line dereferences the place.
    ASSERT_TRUE(fresh.vehiclePlace());
    EXPECT_DOUBLE_EQ(fresh.vehiclePlace()->y, -3.5);
}
