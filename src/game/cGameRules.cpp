// The rules of a frame: save points, coins and boxes, the finish, wrecks and the level end.
#include "cGame.h"

#include <algorithm>
#include <utility>

#include "cBonus.h"
#include "cBoxExplosion.h"
#include "cCar.h"
#include "cGameServices.h"
#include "cMessageObject.h"
#include "platform/vector/cVectorClip.h"
#include "tovrin/CParticleEngine.h"

namespace {
// The death test must hold for more than 12 frames running: the 13th such frame wrecks the car,
// and one good frame starts the count again.
constexpr int DEATH_FRAMES = 12;
}  // namespace

// Ends count as inside, so [0, 10] and [10, 20] meet. The last two tests catch a enclosing b, when
// neither end of a lies in b. Each pair must come lower value first.
bool cGame::isLineSegmentsColladed(double a1, double a2, double b1, double b2) {
    if (a1 >= b1 && a1 <= b2) return true;
    if (a2 >= b1 && a2 <= b2) return true;
    if (b1 >= a1 && b1 <= a2) return true;
    if (b2 >= a1 && b2 <= a2) return true;
    return false;
}

bool cGame::isQuadsColladed(const cRectangle& r1, const cRectangle& r2) {
    return isLineSegmentsColladed(r1.left(), r1.right(), r2.left(), r2.right()) &&
           isLineSegmentsColladed(r1.top(), r1.bottom(), r2.top(), r2.bottom());
}

cRectangle cGame::carBox() const {
    return cRectangle(m_carSprite->x() + m_carCollisionShiftX, m_carSprite->y() + m_carCollisionShiftY,
                      m_carCollisionWidth, m_carCollisionHeight);
}

void cGame::checkCollisionWithSavePoints() {
    // A buggy at full speed covers more than a zone's width in one frame, so the zone is taken
    // when the body point lies in it now or passed through it since the last frame.
    const cPoint now(m_carSprite->x(), m_carSprite->y());
    // With no earlier position, as after a wreck, the segment shrinks to the present point.
    const cPoint from = m_lastBodyPos.value_or(now);
    m_lastBodyPos = now;
    // Entry 0 is never taken by touch. A zone left for another one can be taken again and is then
    // pushed a second time.
    for (std::size_t i = 1; i < m_savePoints.size(); ++i) {
        const cPoint& sp = m_savePoints[i];
        if (static_cast<int>(i) != m_currentSavePointIndex &&
            isSegmentInRect(from, now, sp.x, sp.y, sp.x + m_spWidth, sp.y + m_spHeight)) {
            m_currentSavePointIndex = static_cast<int>(i);
            m_savePointsReached.push_back(m_currentSavePointIndex);
            cGameServices::playSound("SavePoint");
            showFloatingMessage("messageSavePointTexture");
        }
    }
}

bool cGame::isSegmentInRect(const cPoint& from, const cPoint& to, double left, double top, double right,
                            double bottom) {
    // Clip the segment's parameter range [0, 1] against each side in turn.
    double t0 = 0.0;
    double t1 = 1.0;
    auto clip = [&](double delta, double start, double low, double high) {
        // A segment that does not move on this axis would divide by zero below; it passes when its
        // fixed coordinate lies between the sides.
        if (delta == 0.0) {
            return low <= start && start <= high;
        }
        double ta = (low - start) / delta;
        double tb = (high - start) / delta;
        if (ta > tb) {
            std::swap(ta, tb);
        }
        // t0 and t1 are shared by both axes, so the segment must be within the x and y sides at
        // the same moment. From (0, 0) to (100, 50) against x 40 to 60 and y 25 to 50: x leaves
        // 0.4 to 0.6, y gives 0.5 to 1, and 0.5 to 0.6 remains, a hit.
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        return t0 <= t1;
    };
    return clip(to.x - from.x, from.x, left, right) && clip(to.y - from.y, from.y, top, bottom);
}

void cGame::checkCollisionWithBonuses() {
    const cRectangle box = carBox();
    // i moves on only past a bonus that stays; after an erase the next one has slid into the same
    // index.
    for (std::size_t i = 0; i < m_bonuses.size();) {
        std::shared_ptr<cBonus> bonus = m_bonuses[i];
        if (!isQuadsColladed(box, bonus->getBounds(m_level.get()))) {
            ++i;
            continue;
        }
        if (bonus->getNumFrames() == 0) {
            if (m_bonusContainer) {
                auto burst = std::make_shared<cBoxExplosion>(bonus->x() + bonus->width() / 2.0,
                                                             bonus->y() + bonus->height() / 2.0,
                                                             m_bonusContainer.get());
                m_bonusContainer->addChild(burst);
            }
            cGameServices::playSound("Wood1");
        } else {
            cGameServices::playSound("Bonus2");
        }
        m_levelScores += bonus->score();
        bonus->die();
        m_bonuses.erase(m_bonuses.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// Stricter than isQuadsColladed: a shared edge is not enough, since [0, 10] and [10, 20] give left
// = right = 10.
bool cGame::isAreaOverlapping(const cRectangle& r1, const cRectangle& r2) {
    if (r1.width <= 0.0 || r1.height <= 0.0 || r2.width <= 0.0 || r2.height <= 0.0) {
        return false;
    }
    const double left = std::max(r1.left(), r2.left());
    const double right = std::min(r1.right(), r2.right());
    const double top = std::max(r1.top(), r2.top());
    const double bottom = std::min(r1.bottom(), r2.bottom());
    return left < right && top < bottom;
}

void cGame::checkCollisionWithFinish() {
    if (!isAreaOverlapping(carBox(), finishRect())) {
        return;
    }
    cGameServices::playSound("Finish");
    m_isLevelDone = true;
    showFloatingMessage("messageLevelCompletedTexture");
    cGameServices::statsLevelCompleted();
    if (cGameServices::currentLevel() == cGameServices::numLevels()) {
        cGameServices::logGameCompleted();
    }
}

void cGame::checkDeath() {
    if (!m_levelHit || !m_car->checkDeathPoints(*m_levelHit)) {
        m_waitBeforeDeath = 0;
        return;
    }
    m_waitBeforeDeath += 1;
    if (m_waitBeforeDeath <= DEATH_FRAMES) {
        return;
    }
    cGameServices::statsLevelFailed();
    const cPoint start = m_savePoints[static_cast<std::size_t>(m_currentSavePointIndex)];
    // The engine and the container are emptied before the new car is set up in them; clearing
    // afterwards would take the new car away too. Score, bonuses and save point stay as they were.
    m_engine->clear();
    m_vehiclePlace->removeChildren();
    m_car = std::make_unique<cCar>();
    m_car->init(m_vehiclePlace, *m_engine, start);
    m_waitBeforeDeath = 0;
    // Without this the next save point check would sweep from the wreck to the respawn place and
    // take zones lying between them.
    m_lastBodyPos.reset();
    m_wrecks += 1;
    cGameServices::playSound(cGameServices::randRange(0.0, 1.0) == 0.0 ? "Die1" : "Die2");
    showFloatingMessage("messageTryAgainTexture");
}

void cGame::endLevel() {
    // Storing comes first so that the stars and the progress record are up to date before the mode
    // changes.
    cGameServices::storeLevelResults(m_levelScores, m_numCoins);
    cGameServices::changeMode("LevelDone");
}

void cGame::showFloatingMessage(const std::string& picture) {
    auto message = std::make_shared<cMessageObject>(cGameServices::getTexture(picture), this);
    message->setX(cGameServices::stageWidth() / 2.0 - message->width() / 2.0);
    message->setY(cGameServices::stageHeight() / 2.0 - message->height() / 2.0);
    addChild(message);
}
