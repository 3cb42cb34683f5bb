// The looping buffer the music is written into: what rings past the end goes on at the start.

#include "CSampleBuffer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// Writes a sine of the given length starting at a frame, as a note would be written.
void writeSine(CSampleBuffer& b, long long start, int length)
{
    for (int i = 0; i < length; ++i) {
        b.add(0, start + i, std::sin(2.0 * std::numbers::pi * 441.0 * i / 44100.0));
    }
}

}  // namespace

TEST(CSampleBuffer, LoopingBufferCarriesANoteOverItsEndIntoItsStart)
{
    const std::size_t n = 1000;
    CSampleBuffer loop(44100, 1, n, true);
    writeSine(loop, 900, 300);
    // The 100 frames before the end and the 200 after the start are one unbroken sine.
    for (int i = 0; i < 300; ++i) {
        const std::size_t frame = (900 + static_cast<std::size_t>(i)) % n;
        EXPECT_NEAR(loop.get(0, frame), std::sin(2.0 * std::numbers::pi * 441.0 * i / 44100.0), 1e-12) << i;
    }
    // Writes before the start wrap to the end as well.
    CSampleBuffer back(44100, 1, n, true);
    back.add(0, -1, 0.5);
    EXPECT_EQ(back.get(0, n - 1), 0.5);
}

TEST(CSampleBuffer, PlainBufferDropsWhatFallsOutside)
{
    CSampleBuffer plain(44100, 1, 1000, false);
    writeSine(plain, 900, 300);
    for (std::size_t i = 0; i < 200; ++i) {
        EXPECT_EQ(plain.get(0, i), 0.0);
    }
    plain.add(0, -1, 0.5);
    // The write at -1 went nowhere: the last frame holds only the sine.
    EXPECT_NEAR(plain.get(0, 999), std::sin(2.0 * std::numbers::pi * 441.0 * 99 / 44100.0), 1e-12);
}

TEST(CSampleBuffer, SixteenBitSamplesRoundAndNeverWrap)
{
    CSampleBuffer b(44100, 2, 3, false);
    const double values[3][2] = {{0.5, -0.5}, {1.5, -1.5}, {1.0 / 32767.0 * 0.49, -1.0 / 32767.0 * 0.51}};
    for (std::size_t i = 0; i < 3; ++i) {
        b.set(0, i, values[i][0]);
        b.set(1, i, values[i][1]);
    }
    const std::vector<std::int16_t> pcm = b.toPcm16();
    ASSERT_EQ(pcm.size(), 6u);
    // Interleaved left, right; over-range held at full scale instead of wrapping round.
    EXPECT_EQ(pcm[0], 16384);
    EXPECT_EQ(pcm[1], -16384);
    EXPECT_EQ(pcm[2], 32767);
    EXPECT_EQ(pcm[3], -32767);
    EXPECT_EQ(pcm[4], 0);
    EXPECT_EQ(pcm[5], -1);
}
