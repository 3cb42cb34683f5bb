#pragma once

// The four node types of a level description, as their `type` texts name them.
enum class eNodeType : unsigned char { MOVIE_CLIP, GRAPHIC, BITMAP, SHAPE };

// One child in a level table: a node's own fields without its children. A clip placement
// ("movie clip" or "graphic") takes its children from the composition of its name; a
// "bitmap" or "shape" placement has none. The numbers are written exactly as the level
// holds them and are copied into the tree unchanged.
struct cLevelPlacement {
    const char* name;
    eNodeType type;
    double x;
    double y;
    double a;
    double b;
    double c;
    double d;
};
