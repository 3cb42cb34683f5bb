// The little note language the tune is written in.

#include "CMusicLoop.h"

#include <gtest/gtest.h>

TEST(CMusicLoop, ParseLineReadsNotesRestsSharpsAndFlats)
{
    // Each token moves the time on by its length, from 16: G4 fills 16 to 17, C#5 17 to 19 and the
    // rest 19 to 20, so Bb3 starts at 20.
    const std::vector<CMusicLoop::Note> notes = CMusicLoop::parseLine("G4/1 C#5/2  -/1 Bb3/0.5 A4/3", 16.0);
    struct Expected {
        // Semitones counted with C4 at 60, so Bb3 is 59 - 1 = 58.
        int pitch;
        double start;
        double length;
    };
    // A rest takes its time but makes no note.
    const Expected expected[] = {{67, 16.0, 1.0}, {73, 17.0, 2.0}, {58, 20.0, 0.5}, {69, 20.5, 3.0}};
    // Must stop on a wrong count, or the loop could index past expected.
    ASSERT_EQ(notes.size(), std::size(expected));
    for (std::size_t i = 0; i < notes.size(); ++i) {
        EXPECT_EQ(notes[i].m_pitch, expected[i].pitch) << i;
        EXPECT_EQ(notes[i].m_start, expected[i].start) << i;
        EXPECT_EQ(notes[i].m_length, expected[i].length) << i;
    }
}

TEST(CMusicLoop, LoopIsWholeBarsOfStereoAtLeastThirtySeconds)
{
    const CSampleBuffer music = CMusicLoop::make();
    EXPECT_TRUE(music.looping());
    EXPECT_EQ(music.channels(), 2);
    const std::size_t bar = static_cast<std::size_t>(CMusicLoop::FRAMES_PER_EIGHTH) * CMusicLoop::EIGHTHS_PER_BAR;
    // A part bar left over would break the beat where the loop starts again.
    EXPECT_EQ(music.frames() % bar, 0u);
    EXPECT_GE(static_cast<double>(music.frames()) / music.sampleRate(), 30.0);
}
