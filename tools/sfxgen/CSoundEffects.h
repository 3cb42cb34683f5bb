#pragma once

#include "CSampleBuffer.h"

#include <string>
#include <vector>

// The game's short sounds, each made from oscillators, envelopes and filtered noise.
// Every sound draws its noise from its own fixed seed, so the same bytes come out each run.
class CSoundEffects {
public:
    static constexpr int SAMPLE_RATE = 44100;
    static constexpr double PEAK_DB = -3.0;

    // The sound names the game plays, in the order of its sound table.
    static const std::vector<std::string>& names();
    // The named sound, normalised to PEAK_DB; an empty buffer for a name not in the list.
    static CSampleBuffer make(const std::string& name);

private:
    static CSampleBuffer makeBonus2();      // coin: bright two-note chime
    static CSampleBuffer makeWood1();       // crate: crack and crunch of wood
    static CSampleBuffer makeSavePoint();   // rising confirmation arpeggio
    static CSampleBuffer makeFinish();      // short brass fanfare
    static CSampleBuffer makeDie1();        // explosion: boom and falling rumble
    static CSampleBuffer makeDie2();        // crash: crunching metal and rattling debris
    static CSampleBuffer makeClanck();      // metal clank of a hard landing
    static CSampleBuffer makeButtonSound(); // soft click
    static CSampleBuffer makeStart();       // ready-go jingle

    static void finish(CSampleBuffer& buffer);
};
