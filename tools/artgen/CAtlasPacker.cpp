/*
 * Packs rectangles by tracking a skyline, the lower contour of what has been placed so far, with y
 * growing downward. pack takes the tallest rectangle first, asks fitAt how high it could sit at
 * each node, and lets place raise the contour under the best spot. packSmallest runs pack on
 * copies for several page widths and copies the winning positions back.
 */
#include "CAtlasPacker.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace artgen {

namespace {

// One flat stretch of the contour: from x over width, everything from y downward is free. Nodes
// stay sorted by x and adjoin without holes, which fitAt and place rely on.
struct SSkylineNode {
    int x;
    int y;
    int width;
};

// Height the rectangle's top edge would have when its left edge sits at node `index`.
int fitAt(const std::vector<SSkylineNode>& skyline, std::size_t index, int width, int pageWidth) {
    if (skyline[index].x + width > pageWidth) {
        return -1;
    }
    int remaining = width;
    int top = 0;
    for (std::size_t i = index; remaining > 0; ++i) {
        if (i >= skyline.size()) {
            return -1;
        }
        // A rectangle spanning several nodes must clear the deepest of them: width 15 over nodes
        // 10 wide at y 2 and 20 wide at y 12 gives 12.
        top = std::max(top, skyline[i].y);
        remaining -= skyline[i].width;
    }
    return top;
}

void place(std::vector<SSkylineNode>& skyline, std::size_t index, int x, int bottom, int width) {
    skyline.insert(skyline.begin() + static_cast<std::ptrdiff_t>(index), SSkylineNode{x, bottom, width});
    for (std::size_t i = index + 1; i < skyline.size();) {
        // The new node covers the start of its successors, which are shortened or removed until
        // none overlaps. On a 256 page, a 10 x 10 picture takes 12 x 12 with its gap: the node at
        // x 2, width 254, becomes one at x 14, width 242.
        const int overlap = skyline[i - 1].x + skyline[i - 1].width - skyline[i].x;
        if (overlap <= 0) {
            break;
        }
        skyline[i].x += overlap;
        skyline[i].width -= overlap;
        if (skyline[i].width <= 0) {
            skyline.erase(skyline.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            break;
        }
    }
    for (std::size_t i = 0; i + 1 < skyline.size();) {
        if (skyline[i].y == skyline[i + 1].y) {
            skyline[i].width += skyline[i + 1].width;
            skyline.erase(skyline.begin() + static_cast<std::ptrdiff_t>(i + 1));
        } else {
            ++i;
        }
    }
}

int nextPowerOfTwo(int v) {
    int p = 1;
    while (p < v) {
        p *= 2;
    }
    return p;
}

}  // namespace

// Sorting indices instead of the rectangles keeps the caller's order, so positions can be matched
// to frames by index.
int CAtlasPacker::pack(std::vector<SPackRect>& rects, int pageWidth) {
    std::vector<std::size_t> order(rects.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Tall ones first; ties by width, then by input order, so the result is stable.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (rects[a].height != rects[b].height) {
            return rects[a].height > rects[b].height;
        }
        return rects[a].width > rects[b].width;
    });
    // Starting at GAP leaves the left and top border free; the gap added to each width and height
    // covers the right and bottom.
    std::vector<SSkylineNode> skyline{{GAP, GAP, pageWidth - GAP}};
    int pageHeight = 0;
    for (std::size_t index : order) {
        SPackRect& rect = rects[index];
        const int w = rect.width + GAP;
        const int h = rect.height + GAP;
        int bestTop = std::numeric_limits<int>::max();
        int bestX = 0;
        std::size_t bestNode = skyline.size();
        for (std::size_t i = 0; i < skyline.size(); ++i) {
            const int top = fitAt(skyline, i, w, pageWidth);
            if (top < 0) {
                continue;
            }
            // The lowest bottom edge wins, and the leftmost spot on a tie.
            if (top + h < bestTop || (top + h == bestTop && skyline[i].x < bestX)) {
                bestTop = top + h;
                bestX = skyline[i].x;
                bestNode = i;
            }
        }
        if (bestNode == skyline.size()) {
            return -1;
        }
        rect.x = bestX;
        rect.y = bestTop - h;
        place(skyline, bestNode, bestX, bestTop, w);
        pageHeight = std::max(pageHeight, bestTop);
    }
    return pageHeight;
}

bool CAtlasPacker::packSmallest(std::vector<SPackRect>& rects, int maxSide, int& width, int& height) {
    long long bestArea = std::numeric_limits<long long>::max();
    std::vector<SPackRect> best;
    for (int w = 256; w <= maxSide; w *= 2) {
        std::vector<SPackRect> trial = rects;
        const int used = pack(trial, w);
        if (used < 0) {
            continue;
        }
        const int h = nextPowerOfTwo(used);
        // Pages higher than wide are skipped.
        if (h > maxSide || h > w) {
            continue;
        }
        const long long area = static_cast<long long>(w) * h;
        // The strict comparison keeps the narrower page when two have the same area.
        if (area < bestArea) {
            bestArea = area;
            best = trial;
            width = w;
            height = h;
        }
    }
    // With no rectangles best is empty even after a successful trial, so this case must be settled
    // before the test below.
    if (rects.empty()) {
        width = height = 256;
        return true;
    }
    if (!best.empty()) {
        rects = best;
        return true;
    }
    width = maxSide;
    height = nextPowerOfTwo(std::max(1, pack(rects, maxSide)));
    return false;
}

}  // namespace artgen
