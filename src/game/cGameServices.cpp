/*
 * Forwards the game's requests to the root, the assets, the entry object and the statistics
 * client, and holds no state itself. Calls that go through cRovanel::instance() use the result
 * without a null test, so the root must exist before the first of them. More than forwarding
 * happens in a few places: storeLevelResults() turns a finished level into stars and a progress
 * record, while makeCollisionClip() and registerGameFont() carry on when an asset is unusable and
 * report it through log().
 */
#include "cGameServices.h"

#include "cAnalyticsAPI.h"
#include "cAssets.h"
#include "cMain.h"
#include "cRovanel.h"
#include "cSaveData.h"
#include "platform/display/cBitmapFont.h"
#include "platform/services/cStatsClient.h"
#include "platform/display/cStage.h"
#include "platform/display/cTextureAtlas.h"
#include "platform/vector/cVectorClip.h"

int cGameServices::currentLevel() { return cRovanel::instance()->currentLevel(); }
int cGameServices::numLevels() { return cRovanel::instance()->numLevels(); }
double cGameServices::scaleFactor() { return cRovanel::instance()->scaleFactor(); }

void cGameServices::applyScaleFactor(cDisplayObject& object, double x, double y) {
    cRovanel::instance()->applyScaleFactor(object, x, y);
}

double cGameServices::stageWidth() { return cRovanel::instance()->stage()->stageWidth(); }
double cGameServices::stageHeight() { return cRovanel::instance()->stage()->stageHeight(); }
void cGameServices::playSound(const std::string& name) { cRovanel::instance()->playSound(name); }
void cGameServices::playButtonSound() { cRovanel::instance()->playButtonSound(); }
void cGameServices::toggleSound() { cRovanel::instance()->toggleSound(); }
void cGameServices::toggleMusic() { cRovanel::instance()->toggleMusic(); }
cTexture::Ptr cGameServices::getTextureForSoundButton() { return cRovanel::instance()->getTextureForSoundButton(); }
cTexture::Ptr cGameServices::getTextureForMusicButton() { return cRovanel::instance()->getTextureForMusicButton(); }
double cGameServices::randRange(double low, double high) { return cRovanel::instance()->randRange(low, high); }
void cGameServices::changeMode(const std::string& name) { cRovanel::instance()->changeMode(name); }
void cGameServices::openUrl(const std::string& source) { cRovanel::instance()->openUrl(source); }

// Each call adds to the game score, so it must run once per level end. endLevel() passes the
// level's score first and the coin count second.
void cGameServices::storeLevelResults(int coinsCollected, int coinsTotal) {
    cRovanel* root = cRovanel::instance();
    const int level = root->currentLevel();
    root->setLastLevelScores(coinsCollected);
    root->setLastLevelCoinsTotal(coinsTotal);
    root->setGameScore(root->gameScore() + coinsCollected);
    // Must run before lastLevelStars() is read below. It takes the total first, the reverse of
    // this function's own order, and swapped ints would still compile.
    root->calculateLastLevelStars(coinsTotal, coinsCollected);
    cSaveData record = root->loadData();
    // Ending level 3 raises the record to 4; replaying level 1 afterwards compares 2 with 4 and
    // leaves it alone.
    if (level + 1 > record.numLevelsOpened()) {
        record.setNumLevelsOpened(level + 1);
    }
    if (root->lastLevelStars() > record.getStars(level)) {
        record.setStars(level, root->lastLevelStars());
    }
    root->saveData(record);
    // Last, so that the level end is counted only after saveData() has returned.
    root->countLevelEnd();
}

int cGameServices::lastLevelStars() { return cRovanel::instance()->lastLevelStars(); }

std::uint64_t cGameServices::levelEnds() { return cRovanel::instance()->levelEnds(); }

cTexture::Ptr cGameServices::getTexture(const std::string& name) { return cAssets::getTexture(name); }

cTexture::Ptr cGameServices::getAtlasFrame(const std::string& name) {
    auto atlas = cAssets::getAtlas();
    // The result is also nullptr when there is no atlas at all.
    return atlas ? atlas->getTexture(name) : nullptr;
}

void cGameServices::registerGameFont() {
    std::string error;
    auto font = cBitmapFont::parse(cAssets::getTexture("FontArialTexture"), cAssets::FontArialXml(), "FontArialXml", &error);
    if (font) {
        cBitmapFont::registerFont("GameFont", font);
    } else {
        // A font that cannot be parsed is only logged: the game goes on without "GameFont" being
        // registered here.
        log("GameFont: " + error);
    }
}

std::shared_ptr<cVectorClip> cGameServices::makeClip(const std::string& className) {
    return cAssets::createClip(className);
}

std::shared_ptr<cVectorClip> cGameServices::makeCollisionClip(const std::string& className) {
    std::shared_ptr<cVectorClip> clip = className.empty() ? nullptr : makeClip(className);
    // Both children are required: a clip with just one of them is dropped whole and replaced by
    // the empty pair below.
    if (clip && clip->getChildByName("mcHit") && clip->getChildByName("mcVehiclePlace")) {
        return clip;
    }
    log("Collision clip " + (className.empty() ? std::string("(none)") : className) +
        " is missing or incomplete: the level is played on empty ground.");
    auto empty = cVectorClip::create(className);
    empty->addChild(cVectorClip::create("mcHit"));
    empty->addChild(cVectorClip::create("mcVehiclePlace"));
    return empty;
}

void cGameServices::addCollisionToContainer(const std::shared_ptr<cVectorClip>& clip) {
    cMain::addCollisionToContainer(clip);
}

std::array<bool, 4> cGameServices::arrowKeys() {
    // A snapshot by value: key changes after the call do not show in it.
    return {cMain::m_pressed[0], cMain::m_pressed[1], cMain::m_pressed[2], cMain::m_pressed[3]};
}

std::int64_t cGameServices::clockNow() { return cRovanel::instance()->runtime().clock->getTimer(); }
void cGameServices::log(const std::string& line) { cRovanel::instance()->runtime().log->log(line); }
void cGameServices::logGameStart() { cAnalyticsAPI::logGameStart(); }
void cGameServices::logGameCompleted() { cAnalyticsAPI::logGameCompleted(); }

// The statistics service is switched off at build time (useStats of the entry object).
void cGameServices::statsLevelCompleted() {
    // The switch is tested first, so stats() is not even called when the service is off.
    if (cMain::useStats() && cMain::stats() != nullptr) {
        cMain::stats()->levelCounterMetric("Completed", currentLevel());
        cMain::stats()->forceSend();
    }
}

void cGameServices::statsLevelFailed() {
    if (cMain::useStats() && cMain::stats() != nullptr) {
        cMain::stats()->levelCounterMetric("Fail", currentLevel());
        cMain::stats()->forceSend();
    }
}
