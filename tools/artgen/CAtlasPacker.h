#pragma once

#include <vector>

namespace artgen {

struct SPackRect {
    int width = 0;
    int height = 0;
    int x = 0;  // set by the packer
    int y = 0;
};

// Skyline bottom-left packing of rectangles onto one page, with a transparent gap
// between neighbours against bleeding. Deterministic for the same input.
class CAtlasPacker {
public:
    static constexpr int GAP = 2;

    // Places every rectangle on a page of the given width; returns the page height used
    // (the lowest bottom edge plus the gap), or -1 when a rectangle is wider than the page.
    static int pack(std::vector<SPackRect>& rects, int pageWidth);
    // Tries power-of-two pages from 256 up to maxSide (square or twice as wide as high)
    // and keeps the smallest area that holds everything; the page size is returned in
    // width and height. When nothing up to maxSide fits, packs onto a page maxSide wide
    // and as high as needed (rounded up to a power of two) and returns false.
    static bool packSmallest(std::vector<SPackRect>& rects, int maxSide, int& width, int& height);
};

}  // namespace artgen
