// A collision or vehicle clip through the clip library, then hit-tested as the game does: at
// the clip's vertices, beside them and between them, on the file's root and on each clip
// below it, where the grid of the hit index must answer as the test of every edge does.
#include <cmath>
#include <vector>

#include "cFuzzScratch.h"
#include "platform/vector/cClipLibrary.h"
#include "platform/vector/cVectorHitIndex.h"
#include "platform/vector/cVectorShape.h"

namespace {

constexpr std::size_t MAX_VERTICES = 96;

void gatherVertices(const cVectorClip& clip, const cMatrix& toSpace, std::vector<cPoint>& out) {
    for (const auto& shape : clip.shapes()) {
        for (const auto& contour : shape->contours()) {
            for (const cPoint& p : contour) {
                if (out.size() >= MAX_VERTICES) return;
                out.push_back(toSpace.apply(p));
            }
        }
    }
    for (const auto& child : clip.children()) gatherVertices(*child, toSpace.times(child->matrix()), out);
}

void probe(const cVectorClip& clip) {
    const cVectorHitIndex index = cVectorHitIndex::fromClip(clip);
    std::vector<cPoint> vertices;
    gatherVertices(clip, cMatrix(), vertices);
    // The brute force walks every edge: keep its work bounded.
    const std::size_t limit = index.edgeCount() > 20000 ? 4 : vertices.size();
    std::vector<cPoint> probes;
    for (std::size_t i = 0; i < vertices.size() && i < limit; ++i) {
        const cPoint& p = vertices[i];
        const cPoint& q = vertices[(i + 1) % vertices.size()];
        const double step = 1e-7 * (1.0 + std::fabs(p.x) + std::fabs(p.y));
        probes.insert(probes.end(), {p, {p.x + step, p.y}, {p.x - step, p.y}, {p.x, p.y + step}, {p.x, p.y - step},
                                     {(p.x + q.x) / 2, (p.y + q.y) / 2}, {p.x + 0.5, p.y + 0.5}});
    }
    for (const cPoint& p : probes) {
        FUZZ_CHECK(index.contains(p.x, p.y) == index.containsBruteForce(p.x, p.y));
        clip.hitTestLocal(p);
        clip.hitTestPoint(clip.localToGlobal(p));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    cFuzzScratch::write("clip.svg", data, size);
    cClipLibrary library(cFuzzScratch::folder());
    std::string error;
    const cVectorClip::Ptr clip = library.create("clip", &error);
    if (!clip) {
        FUZZ_CHECK(error.find("clip.svg") != std::string::npos);
        return 0;
    }
    probe(*clip);
    int clips = 0;
    for (const auto& child : clip->children()) {
        if (clips++ >= 8) break;
        probe(*child);
        child->getChildByName("mcSpoke");
    }
    // A second clip of the class is a copy of the first.
    const cVectorClip::Ptr copy = library.create("clip", &error);
    FUZZ_CHECK(copy && copy->numChildren() == clip->numChildren());
    return 0;
}
