#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/cDisplayObject.h"
#include "platform/display/cTexture.h"

class cVectorClip;

// The few things the game mode asks of the application root, the asset catalogue, the entry
// object and the runtime, gathered in one place: static operations that pass each request on.
class cGameServices {
public:
    // Root: level, scale, sounds, modes, results.
    static int currentLevel();
    static int numLevels();
    static double scaleFactor();
    static void applyScaleFactor(cDisplayObject& object, double x, double y);
    static double stageWidth();
    static double stageHeight();
    static void playSound(const std::string& name);
    static void playButtonSound();
    static void toggleSound();
    static void toggleMusic();
    static cTexture::Ptr getTextureForSoundButton();
    static cTexture::Ptr getTextureForMusicButton();
    static double randRange(double low, double high);
    static void changeMode(const std::string& name);
    static void openUrl(const std::string& source);
    // The level end: results to the root, stars, then the progress file, never lowered.
    static void storeLevelResults(int coinsCollected, int coinsTotal);
    static int lastLevelStars();
    // Level ends that stored their results and wrote the progress file so far in this run.
    static std::uint64_t levelEnds();

    // Assets.
    static cTexture::Ptr getTexture(const std::string& name);
    // An atlas frame, or nullptr if the atlas has none of that name.
    static cTexture::Ptr getAtlasFrame(const std::string& name);
    static void registerGameFont();
    // A drawn clip by class; nullptr if there is none.
    static std::shared_ptr<cVectorClip> makeClip(const std::string& className);
    // A level's collision clip by class. A missing one is logged and replaced by an empty
    // clip with empty "mcHit" and "mcVehiclePlace" children, so the level still starts.
    static std::shared_ptr<cVectorClip> makeCollisionClip(const std::string& className);

    // Entry object: the hidden vector container, the arrow keys.
    static void addCollisionToContainer(const std::shared_ptr<cVectorClip>& clip);
    static std::array<bool, 4> arrowKeys();

    // Runtime and services.
    static std::int64_t clockNow();
    static void log(const std::string& line);
    static void logGameStart();
    static void logGameCompleted();
    static void statsLevelCompleted();
    static void statsLevelFailed();
};
