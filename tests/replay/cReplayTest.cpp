// The text form of recorded input.
#include <gtest/gtest.h>

#include "cReplay.h"

TEST(Replay, ReadsFramesRepeatsAndComments) {
    cReplay r;
    std::string error;
    // A comment may come before the header, and the last line ends in a carriage return that must
    // not spoil its "x2".
    ASSERT_TRUE(cReplay::parse("# made by hand\nrovanel-replay 1\nlevel 3\nt0 x3\n-\nt0 t3 kU T T\n\nkR kL kD x2\r\n",
                               r, error))
        << error;
    EXPECT_EQ(r.level, 3);
    // "t0 x3" gives frames 0 to 2, "-" the empty frame 3, the "kU" line frame 4, and "x2" frames 5
    // and 6. The blank line adds none.
    ASSERT_EQ(r.frames.size(), 7u);
    EXPECT_TRUE(r.frames[0].touch[0]);
    EXPECT_EQ(r.frames[2], r.frames[0]);
    EXPECT_EQ(r.frames[3], cReplay::cFrameInput());
    EXPECT_TRUE(r.frames[4].touch[0] && r.frames[4].touch[3] && r.frames[4].keys[2]);
    // Each "T" on a line counts as one more tap.
    EXPECT_EQ(r.frames[4].turnTaps, 2);
    EXPECT_TRUE(r.frames[6].keys[0] && r.frames[6].keys[1] && r.frames[6].keys[3]);
}

TEST(Replay, WrittenTextReadsBackTheSame) {
    cReplay r;
    r.level = 9;
    cReplay::cFrameInput a;
    a.touch[1] = true;
    a.keys[3] = true;
    cReplay::cFrameInput b;
    b.turnTaps = 1;
    r.frames = {a, a, a, b, cReplay::cFrameInput(), a};
    cReplay back;
    std::string error;
    ASSERT_TRUE(cReplay::parse(r.toText(), back, error)) << error;
    EXPECT_EQ(back.level, 9);
    EXPECT_EQ(back.frames, r.frames);
    // Reading back would also work without repeats, so the text itself is checked: the three equal
    // frames in front become one line. The last one stands apart from them and is not joined.
    EXPECT_NE(r.toText().find("t1 kD x3\n"), std::string::npos);
}

TEST(Replay, RefusesMalformedText) {
    // Levels 0 and 10 mark the edges just outside the accepted range of 1 to 9. 2147483647 still
    // fits a 32-bit int, while 99999999999 does not.
    const char* const bad[] = {
        "",                                           // nothing
        "level 1\n-\n",                               // no header
        "rovanel-replay 2\nlevel 1\n",                // other version
        "rovanel-replay 1\nlevel x\n",                // bad level
        "rovanel-replay 1\nlevel 0\n",                // no such level
        "rovanel-replay 1\nlevel -1\n",
        "rovanel-replay 1\nlevel 10\n",
        "rovanel-replay 1\nlevel 2147483647\n",
        "rovanel-replay 1\nlevel 99999999999\n",      // not even a number
        "rovanel-replay 1\nlevel 1\nt4\n",            // no such slot
        "rovanel-replay 1\nlevel 1\nkX\n",            // no such key
        "rovanel-replay 1\nlevel 1\nt0 x0\n",         // empty repeat
        "rovanel-replay 1\nlevel 1\nt0 x99999999999\n",  // absurd repeat
        "rovanel-replay 1\nlevel 1\nx3 t0\n",         // something after the repeat
    };
    for (const char* text : bad) {
        cReplay r;
        std::string error;
        EXPECT_FALSE(cReplay::parse(text, r, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}
