#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "cSaveData.h"
#include "platform/display/cSprite.h"
#include "platform/display/cTexture.h"
#include "platform/services/cRuntime.h"
#include "platform/services/cSoundChannel.h"

class cAppMode;

// The single application root, the root object of the display layer, reached everywhere
// through instance(). It shows one mode at a time and owns the scale factor that maps the
// 550 by 413 design area onto the screen (against its right edge), the current level, the
// sound and music switches with the music track, the progress file and the results of the
// level finished last.
class cRovanel : public cSprite {
public:
    using Ptr = std::shared_ptr<cRovanel>;

    // The short sounds, in the order names are compared.
    static constexpr const char* SOUND_NAMES[] = {"Bonus2", "Wood1",  "SavePoint",   "Finish", "Die1",
                                                  "Die2",   "Clanck", "ButtonSound", "Start"};
    static constexpr int MUSIC_LOOPS = 1000;
    static constexpr double MUSIC_VOLUME = 0.5;

    // The runtime's services must outlive the root.
    explicit cRovanel(const cRuntime& runtime);
    ~cRovanel() override;

    // The root, or nullptr before the display layer has made it.
    static cRovanel* instance() { return m_inst; }

    // --- modes
    // Makes a new mode of one name. The root knows the modes only by name: the program's
    // mode list (src/cModeList.cpp, compiled into every program that runs the game) adds
    // the screens and the game mode before any root is made.
    using ModeMaker = std::function<std::shared_ptr<cAppMode>()>;
    static void addMode(const std::string& name, ModeMaker maker);
    // Shows a new mode of that name in place of the current one; an unknown name is logged
    // and leaves the root empty.
    void changeMode(const std::string& name);
    // The mode shown now, or nullptr (before the first change, or after an unknown name).
    cAppMode* currentMode() const;

    // --- level, scale, random numbers
    std::int32_t currentLevel() const { return m_currentLevel; }
    void setCurrentLevel(std::int32_t level) { m_currentLevel = level; }
    std::int32_t numLevels() const { return m_numLevels; }
    double scaleFactor() const { return m_scaleFactor; }
    double shiftByX() const { return m_shiftByX; }
    double shiftByY() const { return m_shiftByY; }
    // Places the object at the design position and gives it the scale factor as its scale.
    void applyScaleFactor(cDisplayObject& object, double x, double y) const;
    // floor(r * (max - min + 1)) + min, r uniform in [0, 1).
    double randRange(double min, double max);
    // Replaces the random source (r in [0, 1)); for tests. nullptr restores the built-in one.
    void setRandomSource(std::function<double()> source);

    // --- sound and music
    void playSound(const std::string& name);
    void playButtonSound();
    void initMusic();
    void toggleSound();
    void toggleMusic();
    bool soundOn() const { return m_soundOn; }
    bool musicOn() const { return m_musicOn; }
    bool hasMusic() const { return m_music.has_value(); }
    const std::optional<cSoundChannel>& musicChannel() const { return m_musicChannel; }
    cTexture::Ptr getTextureForSoundButton() const;
    cTexture::Ptr getTextureForMusicButton() const;
    void activate();
    void deactivate();

    // --- progress file and level results
    const std::string& saveFileName() const { return m_saveFileName; }
    void saveData(const cSaveData& data);
    cSaveData loadData();
    void calculateLastLevelStars(double total, double collected);
    std::int32_t lastLevelScores() const { return m_lastLevelScore; }
    void setLastLevelScores(std::int32_t value) { m_lastLevelScore = value; }
    std::int32_t lastLevelCoinsTotal() const { return m_lastLevelCoinsTotal; }
    void setLastLevelCoinsTotal(std::int32_t value) { m_lastLevelCoinsTotal = value; }
    std::int32_t lastLevelStars() const { return m_lastLevelStars; }
    std::int32_t gameScore() const { return m_gameScore; }
    void setGameScore(std::int32_t value) { m_gameScore = value; }
    // How many level ends stored their results and wrote the progress file in this run.
    std::uint64_t levelEnds() const { return m_levelEnds; }
    void countLevelEnd() { m_levelEnds += 1; }

    // --- cross-promotion page
    void openUrl(const std::string& source = "");
    // The page's address for a source.
    std::string promotionUrl(const std::string& source) const;

    const cRuntime& runtime() const { return m_runtime; }
    void log(const std::string& line) const;

private:
    static constexpr double ORIGINAL_WIDTH = 550.0;
    static constexpr double ORIGINAL_HEIGHT = 413.0;
    static constexpr std::size_t SAVE_FILE_SIZE = 40;

    void onAddedToStage();
    void releaseRetiredModes();
    void startMusic();

    static cRovanel* m_inst;

    const cRuntime& m_runtime;
    cListenerId m_addedListener = 0;
    double m_scaleFactor = 1.0;
    double m_shiftByX = 0.0;
    double m_shiftByY = 0.0;
    std::int32_t m_currentLevel = 1;
    std::int32_t m_numLevels = 9;

    // Modes replaced while an event was being handled; dropped at the next frame, so that a
    // handler that asked for the change may go on using its own object.
    std::vector<std::shared_ptr<cDisplayObject>> m_retiredModes;
    static std::map<std::string, ModeMaker>& modeMakers();

    bool m_soundOn = true;
    bool m_musicOn = true;
    std::optional<std::string> m_music;  // the track's asset name once it is made
    std::optional<cSoundChannel> m_musicChannel;

    std::string m_saveFileName;
    std::int32_t m_lastLevelScore = 0;
    std::int32_t m_lastLevelCoinsTotal = 0;
    std::int32_t m_lastLevelStars = 0;
    std::int32_t m_gameScore = 0;
    std::uint64_t m_levelEnds = 0;

    std::mt19937_64 m_random;
    std::function<double()> m_randomSource;
};
