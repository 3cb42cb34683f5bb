// Sounds by name under the sound switch, and the music's states through the switch, the
// main menu and activation.
#include <gtest/gtest.h>

#include "cAppFixture.h"
#include "cHelp.h"
#include "cMainMenu.h"

namespace {

TEST(cSoundMusicTest, MusicFollowsItsStateTable) {
    cAppFixture app("music");
    app.start();
    cRovanel& root = app.root();
    const cSilentAudio& audio = app.host().audio();

    struct cStep {
        const char* event;
        std::size_t starts;  // music starts so far
        bool playing;        // the kept channel plays
        double volume;       // of the kept channel, when playing
    };
    // The rows run on one program, each from the state the one before left. Activation starts
    // nothing until initMusic has run, or while music is switched off. A start by initMusic or the
    // switch plays at 0.5, a restart on activation at 1.0, and initMusic while music plays changes
    // neither the count nor that volume.
    const cStep steps[] = {
        {"activate", 0, false, 0},   {"deactivate", 0, false, 0}, {"initMusic", 1, true, 0.5},
        {"toggleMusic", 1, false, 0}, {"toggleMusic", 2, true, 0.5}, {"deactivate", 2, false, 0},
        {"activate", 3, true, 1.0},  {"initMusic", 3, true, 1.0},  {"toggleMusic", 3, false, 0},
        {"deactivate", 3, false, 0}, {"activate", 3, false, 0},    {"initMusic", 3, false, 0},
        {"toggleMusic", 4, true, 0.5},
    };
    for (const cStep& s : steps) {
        const std::string event = s.event;
        // An event name without a line here calls nothing, so a new event needs its own.
        if (event == "activate") root.activate();
        if (event == "deactivate") root.deactivate();
        if (event == "initMusic") root.initMusic();
        if (event == "toggleMusic") root.toggleMusic();
        SCOPED_TRACE(event + " (starts " + std::to_string(s.starts) + ")");
        ASSERT_EQ(audio.musicPlays().size(), s.starts);
        // The root may hold no channel before the first start, hence the null test; after a stop,
        // the audio record tells whether a held channel still plays.
        const bool playing = root.musicChannel() && audio.channelPlaying(root.musicChannel()->id());
        EXPECT_EQ(playing, s.playing);
        if (s.playing) {
            EXPECT_DOUBLE_EQ(root.musicChannel()->volume(), s.volume);
            EXPECT_EQ(audio.musicPlays().back().loops, cRovanel::MUSIC_LOOPS);
        }
    }
}

TEST(cSoundMusicTest, SoundSwitchSilencesShortSoundsButNotTheMusic) {
    cAppFixture app("sounds");
    app.start();
    cRovanel& root = app.root();
    cSilentAudio& audio = app.host().audio();
    root.initMusic();
    // Clears whatever was recorded while the program started, so the list below holds only the
    // calls of this test.
    audio.clearRecord();

    root.playSound("Bonus2");
    root.playSound("Bonus2");  // overlapping playbacks, one each
    root.playSound("Bonus3");  // not a sound of the game
    root.playButtonSound();
    EXPECT_EQ(audio.played(), (std::vector<std::string>{"Bonus2", "Bonus2", "ButtonSound"}));

    root.toggleSound();
    for (const char* name : cRovanel::SOUND_NAMES) root.playSound(name);
    // Three is the count from before the switch: none of the game's names got through, while the
    // music runs on in its own channel.
    EXPECT_EQ(audio.played().size(), 3u);
    ASSERT_TRUE(root.musicChannel());
    EXPECT_TRUE(audio.channelPlaying(root.musicChannel()->id()));

    root.toggleSound();
    root.playSound("Clanck");
    EXPECT_EQ(audio.played().back(), "Clanck");
}

TEST(cSoundMusicTest, MenuSwitchesSoundOnlyWhileTheOldSettingHolds) {
    cAppFixture app("menuswitch");
    app.start();
    app.root().changeMode("MainMenu");
    app.step(20);  // the cover is gone
    auto* menu = app.modeAs<cMainMenu>();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->splashScreen(), nullptr);
    cSilentAudio& audio = app.host().audio();
    audio.clearRecord();

    const auto soundButton = menu->buttonSound();
    app.tap(*soundButton);
    // The click is heard because sound was still on when the button was tapped; the second tap
    // finds it off and adds nothing.
    EXPECT_EQ(audio.played(), std::vector<std::string>{"ButtonSound"});
    EXPECT_FALSE(app.root().soundOn());
    EXPECT_EQ(soundButton->upState(), cAssets::getTexture("buttonSoundOff"));
    EXPECT_EQ(soundButton->downState(), cAssets::getTexture("buttonSoundOff"));

    app.tap(*soundButton);
    EXPECT_EQ(audio.played().size(), 1u) << "switching sound on is silent";
    EXPECT_TRUE(app.root().soundOn());
    EXPECT_EQ(soundButton->upState(), cAssets::getTexture("buttonSoundOn"));

    const auto musicButton = menu->buttonMusic();
    app.tap(*musicButton);
    // The music button follows the sound setting, which is on again by now, so its click is the
    // second one recorded.
    EXPECT_EQ(audio.played().size(), 2u);
    EXPECT_FALSE(app.root().musicOn());
    EXPECT_FALSE(audio.channelPlaying(app.root().musicChannel()->id()));
    EXPECT_EQ(musicButton->upState(), cAssets::getTexture("buttonMusicOff"));
}

TEST(cSoundMusicTest, MusicStartsWhenTheMenuCoverIsGoneAndOnlyOnce) {
    cAppFixture app("menumusic");
    app.start();
    const cSilentAudio& audio = app.host().audio();
    app.root().changeMode("MainMenu");
    app.host().activate();  // before the music exists: starts nothing
    // One frame short of the 20 after which the cover is gone, so that the next single step pins
    // down the frame at which the music starts.
    app.step(19);
    EXPECT_FALSE(app.root().hasMusic());
    EXPECT_EQ(audio.musicPlays().size(), 0u);
    app.step();
    EXPECT_TRUE(app.root().hasMusic());
    ASSERT_EQ(audio.musicPlays().size(), 1u);
    EXPECT_DOUBLE_EQ(app.root().musicChannel()->volume(), 0.5);

    // Back to the menu while it plays: neither stopped nor started again.
    app.root().changeMode("MainMenu");
    // 25 frames run past the 20 of the cover, so the point where the music would start is reached
    // again while a channel already plays.
    app.step(25);
    EXPECT_EQ(audio.musicPlays().size(), 1u);
    EXPECT_TRUE(audio.channelPlaying(app.root().musicChannel()->id()));

    // With music off the menu shows the off picture and its fade starts nothing.
    app.root().toggleMusic();
    app.root().changeMode("MainMenu");
    EXPECT_EQ(app.modeAs<cMainMenu>()->buttonMusic()->upState(), cAssets::getTexture("buttonMusicOff"));
    app.step(25);
    EXPECT_EQ(audio.musicPlays().size(), 1u);
}

TEST(cSoundMusicTest, TouchesDuringTheMenuFadeDoNothing) {
    cAppFixture app("fadetouch");
    app.start();
    app.root().changeMode("MainMenu");
    auto* menu = app.modeAs<cMainMenu>();
    app.host().audio().clearRecord();
    app.tap(*menu->buttonNewGame());
    app.tap(*menu->buttonSound());
    // The same object still on stage means that no mode change took place, since each change makes
    // a fresh one.
    EXPECT_EQ(app.modeAs<cMainMenu>(), menu);
    EXPECT_TRUE(app.root().soundOn());
    EXPECT_TRUE(app.host().audio().played().empty());
}

}  // namespace
