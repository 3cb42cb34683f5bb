#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/display/cTexture.h"
#include "platform/display/cTextureAtlas.h"
#include "platform/vector/cClipLibrary.h"
#include "platform/vector/cVectorClip.h"

class cTextureCache;
class ILog;

// The catalogue of the game's pictures: the named images of the screens, dialogs, head-up
// display and effects, the one texture atlas (level scenery, coins, vehicle), and the bitmap
// font's image and description. Static only. Textures are made on first request and kept for
// the whole run; the same name always gives the same texture object.
//
// The files lie in the assets folder made by the build:
//   images/<name>.png, atlas/AtlasTexture.png + atlas/AtlasXml.xml,
//   font/FontArialTexture.png + font/FontArialXml.xml, sounds/<Name>.wav + sounds/music.wav,
//   clips/<class>.svg.
class cAssets {
public:
    cAssets() = delete;

    // Every image name the game asks for.
    static constexpr std::string_view IMAGE_NAMES[] = {
        "logoCompany", "MenuBackground01", "MenuBackground02", "WindowMenu", "WindowHelp", "buttonPlay",
        "buttonMenuMFG", "buttonMainMenu", "buttonSoundOn", "buttonSoundOff", "buttonMusicOn", "buttonMusicOff",
        "buttonLvl01", "buttonLvl02", "buttonLvl03", "buttonLvl04", "buttonLvl05", "buttonLvl06", "buttonLvl07",
        "buttonLvl08", "buttonLvl09", "buttonLvl01_d", "buttonLvl02_d", "buttonLvl03_d", "buttonLvl04_d",
        "buttonLvl05_d", "buttonLvl06_d", "buttonLvl07_d", "buttonLvl08_d", "buttonLvl09_d", "imageStarSmall",
        "imageStarSmall_d", "imageStats", "imageDone", "imageYouWon", "imageStarBig", "imageStarBig_d", "guiX",
        "PleaseWait", "background", "buttonLeft", "buttonRight", "buttonUp", "buttonDown", "buttonTurn",
        "buttonMFG0", "buttonMFG1", "buttonPause", "buttonReplay", "tLvl1", "tLvl2", "tLvl3", "tLvl4", "tLvl5",
        "tLvl6", "tLvl7", "tLvl8", "tLvl9", "messageSavePointTexture", "messageTryAgainTexture",
        "messageLevelCompletedTexture", "BoxChunk1", "buttonMainMenu_v2", "buttonResume", "windowReplay",
        "buttonOk", "buttonCancel", "AtlasTexture", "FontArialTexture"};

    // Points the catalogue at a texture cache and an assets folder and forgets everything it
    // made before (a new run, or a test). The log gets one line per missing file.
    static void setup(cTextureCache* cache, std::string directory, ILog* log);
    // Forgets everything and lets go of the cache.
    static void reset();

    // The texture of the image of that name, made once. A name whose file is missing or cannot
    // be decoded gives a transparent 1 by 1 texture (one log line naming the file and what is
    // wrong), so that a missing picture never stops a screen.
    static cTexture::Ptr getTexture(const std::string& name);
    // The atlas, made on the first call from "AtlasTexture" and the frame list. A frame list
    // that cannot be read gives an atlas without frames (logged).
    static cTextureAtlas::Ptr getAtlas();
    // The bitmap font's glyph description (BMFont XML), read once.
    static const std::string& FontArialXml();
    // The atlas frame list (XML), read once.
    static const std::string& AtlasXml();

    // A fresh copy of the drawn clip of that class; nullptr if there is none (logged).
    static cVectorClip::Ptr createClip(const std::string& className);

    // The vehicle clips and the atlas that no level can be played without, read now: the body
    // clip with its four skeleton markers and its death points, the two wheel clips, the atlas
    // picture and its frame list. False with the file and what is wrong with it in problem.
    // What it reads is kept, so the game later uses the very files it checked.
    static bool checkEssentials(std::string& problem);
    static constexpr std::string_view VEHICLE_CLIPS[] = {"dmCarBody", "dmWheel", "dmWheel2"};
    static constexpr std::string_view BODY_MARKERS[] = {"mcA", "mcB", "mcC", "mcD", "mcDeathPoints"};
    // The largest text file (atlas frame list, font description) read.
    static constexpr std::size_t MAX_TEXT_BYTES = 16u << 20;

    // The assets folder with a trailing '/', and the paths of the sounds.
    static const std::string& directory() { return m_directory; }
    static std::string soundPath(const std::string& name);
    static std::string musicPath();

    // What the texture cache holds (tests look at it).
    static const std::map<std::string, cTexture::Ptr>& textures() { return m_textures; }

private:
    static std::string imagePath(const std::string& name);
    static std::string readText(const std::string& path);
    static void log(const std::string& line);

    static std::map<std::string, cTexture::Ptr> m_textures;
    static cTextureAtlas::Ptr m_atlas;
    static std::string m_atlasXml;
    static bool m_atlasXmlRead;
    static std::string m_fontXml;
    static bool m_fontXmlRead;
    static cTextureCache* m_cache;
    static std::string m_directory;
    static ILog* m_log;
    static cClipLibrary m_clips;
};
