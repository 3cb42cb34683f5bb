#pragma once

#include <string>
#include <utility>
#include <vector>

#include "cLevel.h"
#include "cLevelNode.h"

// The game mode's own small level, drawn over the ground of data/exTest_collision.svg: a slope,
// a gap, a save point, coins, two boxes (one of them without a picture), a drop into a passage
// under a hanging wall that a buggy flying in at full speed crashes into, a climb and the finish.
class cTestLevel : public cLevel {
public:
    static constexpr int COINS = 7;
    static constexpr int ENTRIES = 10;  // seven coins, two boxes and the empty clip inside one

    static cLevelNode node(std::string name, std::string type, double x, double y, double a = 1, double b = 0,
                           double c = 0, double d = 1, std::vector<cLevelNode> children = {}) {
        cLevelNode n;
        n.name = std::move(name);
        n.type = std::move(type);
        n.x = x;
        n.y = y;
        n.a = a;
        n.b = b;
        n.c = c;
        n.d = d;
        n.children = std::move(children);
        return n;
    }
    static cLevelNode clip(std::string name, double x, double y, std::vector<cLevelNode> children = {}) {
        return node(std::move(name), "movie clip", x, y, 1, 0, 0, 1, std::move(children));
    }
    static cLevelNode bitmap(std::string name, double x, double y, double a = 1, double b = 0, double c = 0,
                             double d = 1) {
        return node(std::move(name), "bitmap", x, y, a, b, c, d);
    }
    static cLevelNode coin(int kind, double x, double y) {
        static const char* const pictures[] = {"_FLD_BONUS__new_bonuses_bitmaps_25_25_0000_png",
                                               "_FLD_BONUS__new_bonuses_bitmaps_100_100_0000_png",
                                               "_FLD_BONUS__new_bonuses_bitmaps_50_50_0000_png",
                                               "_FLD_BONUS__new_bonuses_bitmaps_250_250_0000_png"};
        static const double offsets[] = {-14.999, -16.999, -14.999, -19.999};
        return clip("_FLD_BONUS__new_bonuses_bonus" + std::to_string(kind), x, y,
                    {bitmap(pictures[kind - 1], offsets[kind - 1], offsets[kind - 1])});
    }

    cLevelNode getLevelDescription() override {
        const std::string ground = "_worlds__convertetBitmaps_gr1";
        cLevelNode root = node("levelTest", "movie clip", 0, 0, 0, 0, 0, 0);
        root.children = {
            // Ground: the start, the slope, the plateau, the landing, the flat, the drop, the
            // passage, the climb, the last flat and the walls at both ends.
            bitmap(ground, -400, 240, 8, 0, 0, 8),
            bitmap(ground, 400, 240, 4, -1.4, 0, 8),
            bitmap(ground, 800, 100, 1, 0, 0, 9),
            bitmap(ground, 1050, 140, 2.5, 0.8, 0, 8),
            bitmap(ground, 1300, 220, 7, 0, 0, 8),
            bitmap(ground, 2000, 220, 1.5, 1.5, 0, 8),
            bitmap(ground, 2150, 370, 5.5, 0, 0, 8),
            bitmap(ground, 2700, 370, 3, -1.5, 0, 8),
            bitmap(ground, 3000, 220, 8, 0, 0, 8),
            bitmap("_worlds_bitmaps_fill_conc_jpg", -500, -600, 100.0 / 256.0, 0, 0, 1600.0 / 257.0),
            bitmap("_worlds_bitmaps_fill_conc_jpg", 3800, -600, 100.0 / 256.0, 0, 0, 1600.0 / 257.0),
            // The hanging wall over the passage.
            bitmap("_worlds_bitmaps_fill_conc_jpg", 2200, -600, 60.0 / 256.0, 0, 0, 890.0 / 257.0),
            clip("_FLD_LEVEL_Finish", 3100, -40, {bitmap("_FLD_INTERFACE_bitmaps_finish_png", 0, 0)}),
            clip("_FLD_BONUS__savePoint", 1400, 200,
                 {clip("_worlds__Construct___savepoint", 0, 0,
                       {bitmap("_worlds_bitmaps_sign_tube_jpg", 21, 32.3, 1, 0, 0, 1.2519),
                        bitmap("_worlds_bitmaps_sign_save_png", 0, 38.25)})}),
            clip("car_container", 0, 0,
                 {clip("_FLD_BUGGY_mcEmpty_ins", 0, 0,
                       {node("shape", "shape", 0, 0), node("shape", "shape", 0, 0)})}),
            clip("BONUS_CONTAINER", 0, 0,
                 {coin(1, 250, 190), coin(2, 600, 140), coin(3, 975, 60), coin(1, 1550, 175), coin(3, 1600, 175),
                  coin(4, 1650, 175), coin(2, 2450, 340),
                  clip("_FLD_BONUS_breakeble_b_box1", 1800, 220,
                       {bitmap("_FLD_BONUS_breakeble_tmp_bitmaps_obj_box4b_png", -20, -43)}),
                  clip("_FLD_BONUS_breakeble_b_box2", 1850, 190,
                       {clip("_FLD_BONUS_breakeble_tmp_tmp_expl_box", 0, 0)})}),
        };
        return root;
    }
};
