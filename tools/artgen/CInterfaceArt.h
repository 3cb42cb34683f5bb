#pragma once

#include <vector>

#include "CDrawKit.h"
#include "CFontFace.h"
#include "SArtItem.h"

namespace artgen {

// The named images of the screens, dialogs, head-up display and effects, each at its
// size in design units (the design screen is 550 by 413).
class CInterfaceArt {
public:
    CInterfaceArt(const CFontFace& bold, const CFontFace& regular);

    // Every image, in a fixed order.
    std::vector<SArtItem> items() const;

private:
    template <typename F>
    SArtItem item(std::string name, int width, int height, F draw) const;

    void drawMenuScene(const CDrawKit& kit, double left, double width, double height) const;
    void drawLogo(const CDrawKit& kit) const;
    void drawWindowMenu(const CDrawKit& kit) const;
    void drawWindowHelp(const CDrawKit& kit) const;
    void drawWindowReplay(const CDrawKit& kit) const;
    void drawStats(const CDrawKit& kit) const;
    void drawBackdrop(const CDrawKit& kit) const;
    void drawBoxChunk(const CDrawKit& kit) const;
    void drawGuiX(const CDrawKit& kit) const;

    const CFontFace& m_bold;
    const CFontFace& m_regular;
};

}  // namespace artgen
