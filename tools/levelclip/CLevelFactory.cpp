/*
 * Turns a class number into a level object, with the set of classes fixed when the tools are
 * built. Each LEVELTOOLS_HAS_ macro switches on both the include and the case of one level, so a
 * level without its macro needs no header and falls through to nullptr. available() learns the set
 * by asking create(), while the clip names are a plain table that doesn't depend on the macros.
 */
#include "CLevelFactory.h"

#ifdef LEVELTOOLS_HAS_LEVEL01
#include "levels/cLevel01.h"
#endif
#ifdef LEVELTOOLS_HAS_LEVEL02
#include "levels/cLevel02.h"
#endif
#ifdef LEVELTOOLS_HAS_LEVEL03
#include "levels/cLevel03.h"
#endif
#ifdef LEVELTOOLS_HAS_LEVEL04
#include "levels/cLevel04.h"
#endif
#ifdef LEVELTOOLS_HAS_LEVEL05
#include "levels/cLevel05.h"
#endif
#ifdef LEVELTOOLS_HAS_LEVEL06
#include "levels/cLevel06.h"
#endif
#ifdef LEVELTOOLS_HAS_LEVEL07
#include "levels/cLevel07.h"
#endif
#ifdef LEVELTOOLS_HAS_LEVEL08
#include "levels/cLevel08.h"
#endif
#ifdef LEVELTOOLS_HAS_LEVEL09
#include "levels/cLevel09.h"
#endif

std::unique_ptr<cLevel> CLevelFactory::create(int classNumber) {
    switch (classNumber) {
#ifdef LEVELTOOLS_HAS_LEVEL01
        case 1: return std::make_unique<cLevel01>();
#endif
#ifdef LEVELTOOLS_HAS_LEVEL02
        case 2: return std::make_unique<cLevel02>();
#endif
#ifdef LEVELTOOLS_HAS_LEVEL03
        case 3: return std::make_unique<cLevel03>();
#endif
#ifdef LEVELTOOLS_HAS_LEVEL04
        case 4: return std::make_unique<cLevel04>();
#endif
#ifdef LEVELTOOLS_HAS_LEVEL05
        case 5: return std::make_unique<cLevel05>();
#endif
#ifdef LEVELTOOLS_HAS_LEVEL06
        case 6: return std::make_unique<cLevel06>();
#endif
#ifdef LEVELTOOLS_HAS_LEVEL07
        case 7: return std::make_unique<cLevel07>();
#endif
#ifdef LEVELTOOLS_HAS_LEVEL08
        case 8: return std::make_unique<cLevel08>();
#endif
#ifdef LEVELTOOLS_HAS_LEVEL09
        case 9: return std::make_unique<cLevel09>();
#endif
        default: return nullptr;
    }
}

// Makes and drops one object for each number on offer, so the list can't drift from the cases in
// create(). The numbers come out in rising order.
std::vector<int> CLevelFactory::available() {
    std::vector<int> numbers;
    for (int n = 1; n <= 9; ++n) {
        if (create(n)) numbers.push_back(n);
    }
    return numbers;
}

const char* CLevelFactory::collisionClipName(int classNumber) {
    // Slot 0 is a filler, so that the class number is the index without a shift.
    static const char* const NAMES[] = {"",
        "exLevel1_collision", "exLevel2_collision", "exLevel3_collision",
        "exLevel4_collision", "exLevel5_collision", "exLevel6_collision",
        "exLevel7_collision", "exLevel8_collision", "exLevel9_collision"};
    // Has to stand before the array is read. Numbers from 1 to 9 get their name even when create()
    // doesn't offer the class.
    if (classNumber < 1 || classNumber > 9) return "";
    return NAMES[classNumber];
}
