// The game mode playing the test level: replays, save points, wrecks, the finish and the level
// end with the progress file, the dialogs, and the controls on the injected clock.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "cBonus.h"
#include "cCar.h"
#include "cGameTestEnv.h"
#include "platform/display/cKeyCode.h"
#include "tovrin/CParticleEngine.h"

namespace {
std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string replayPath(const std::string& name) { return cGameTestEnv::sourceDir() + "/tests/game/replays/" + name; }

cReplay loadReplay(const std::string& name) {
    cReplay replay;
    std::string error;
    EXPECT_TRUE(cReplay::load(replayPath(name + ".replay"), replay, error)) << error;
    return replay;
}

std::vector<std::uint8_t> progressBytes(std::initializer_list<std::int32_t> values) {
    std::vector<std::uint8_t> bytes;
    for (std::int32_t v : values) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            bytes.push_back(static_cast<std::uint8_t>((static_cast<std::uint32_t>(v) >> shift) & 0xFF));
        }
    }
    return bytes;
}

std::vector<std::uint8_t> readBytes(const std::string& path) {
    std::string text = readFile(path);
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

void tap(cGameTestEnv& env, const cDisplayObject& button, int id = 77) {
    cRectangle r = button.getBounds(nullptr);
    env.host.touchBegan(id, r.x + r.width / 2, r.y + r.height / 2);
    env.host.touchEnded(id, r.x + r.width / 2, r.y + r.height / 2);
}

// Runs a replay frame by frame, calling the check after every frame.
void play(cGameTestEnv& env, const cReplay& replay, const std::function<void(cGame*)>& check) {
    cReplayRunner runner(env.host);
    for (const auto& input : replay.frames) {
        runner.feed(input);
        env.step();
        runner.observe();
        check(env.game());
    }
}
}  // namespace

TEST(GameReplays, EachGivesItsCommittedResult) {
    for (const char* name : {"test-clean", "test-wreck", "test-keys"}) {
        cGameTestEnv env(1);
        cReplay replay = loadReplay(name);
        cReplayRunner runner(env.host);
        cReplayRunner::cResult result = runner.run(&replay, 0);
        std::string expected = readFile(replayPath(std::string(name) + ".json"));
        while (!expected.empty() && (expected.back() == '\n' || expected.back() == '\r')) {
            expected.pop_back();
        }
        EXPECT_EQ(result.toJson(), expected) << name;
        EXPECT_TRUE(result.finished) << name;
    }
}

TEST(GameReplays, CleanRunTurnsOnlyAfterTheCoolDown) {
    cGameTestEnv env(1);
    cReplay replay = loadReplay("test-clean");
    std::vector<bool> turned;
    int taps = 0;
    std::vector<int> tapsSeen;
    play(env, replay, [&](cGame* game) {
        if (game != nullptr && game->isBuilt() && game->car() != nullptr && tapsSeen.size() < 3 &&
            game->turnReleases() != taps) {
            taps = game->turnReleases();
            tapsSeen.push_back(taps);
            turned.push_back(game->car()->isTurned());
        }
    });
    // First tap within 500 ms of the vehicle's making: refused; then a turn and a turn back.
    ASSERT_EQ(turned.size(), 3u);
    EXPECT_FALSE(turned[0]);
    EXPECT_TRUE(turned[1]);
    EXPECT_FALSE(turned[2]);
}

TEST(GameRules, WreckOnThe13thFrameRebuildsAtTheCurrentSavePoint) {
    cGameTestEnv env(1);
    cReplay replay = loadReplay("test-wreck");
    int lastWait = 0;
    int maxWait = 0;
    bool checked = false;
    cCar* carBefore = nullptr;
    play(env, replay, [&](cGame* game) {
        if (game == nullptr || !game->isBuilt() || checked) {
            return;
        }
        if (game->wrecks() == 1) {
            checked = true;
            // The count went 1 to 12 on the frames before; the 13th rebuilt the vehicle.
            EXPECT_EQ(lastWait, 12);
            EXPECT_EQ(game->waitBeforeDeath(), 0);
            EXPECT_NE(game->car(), carBefore);
            EXPECT_EQ(game->currentSavePointIndex(), 1);
            const cPoint sp = game->savePoints()[1];
            EXPECT_DOUBLE_EQ(game->car()->getCarPosX(), sp.x);
            EXPECT_DOUBLE_EQ(game->car()->getCarPosY(), sp.y);
            EXPECT_FALSE(game->car()->isTurned());
            EXPECT_EQ(game->car()->keyState(), 0.0);
            // The same engine holds just the new vehicle's 4 particles and 8 constraints.
            EXPECT_EQ(game->engine()->getParticles().size(), 4u);
            EXPECT_EQ(game->engine()->getConstraints().size(), 8u);
            // The save point keeps its place in the vector tree's start values.
            EXPECT_TRUE(game->levelCollision()->getChildByName("mcVehiclePlace")->hasValue("xx"));
        }
        lastWait = game->waitBeforeDeath();
        maxWait = std::max(maxWait, lastWait);
        carBefore = game->car();
    });
    EXPECT_TRUE(checked);
    EXPECT_EQ(maxWait, 12);
}

TEST(GameRules, SavePointZoneAndOrder) {
    // Save point nodes at 300 and 150 on the start flat (zones 30 wide), in that tree order:
    // driving right passes index 2 first, then index 1.
    struct cLevelWithPoints : cTestLevel {
        cLevelNode getLevelDescription() override {
            cLevelNode root = cTestLevel::getLevelDescription();
            root.children.insert(root.children.begin(), clip("_FLD_BONUS__savePoint", 150, 200));
            root.children.insert(root.children.begin(), clip("_FLD_BONUS__savePoint", 300, 200));
            return root;
        }
    };
    cGameTestEnv::useLevel([] { return std::make_unique<cLevelWithPoints>(); });
    cGameTestEnv::keepOverride(true);
    cGameTestEnv env(1);
    cGameTestEnv::keepOverride(false);
    env.step();
    cGame* game = env.game();
    ASSERT_EQ(game->savePoints().size(), 4u);
    EXPECT_DOUBLE_EQ(game->savePoints()[1].x, 300);
    EXPECT_DOUBLE_EQ(game->savePoints()[2].x, 150);
    EXPECT_DOUBLE_EQ(game->savePoints()[3].x, 1400);
    env.host.keyDown(cKeyCode::RIGHT);
    for (int i = 0; i < 60 && game->savePointsReached().size() < 2; ++i) {
        env.step();
    }
    env.host.keyUp(cKeyCode::RIGHT);
    std::vector<int> expected = {2, 1};
    EXPECT_EQ(game->savePointsReached(), expected);
    EXPECT_EQ(game->currentSavePointIndex(), 1);
}

TEST(GameRules, SegmentMeetsRectangle) {
    struct Case {
        const char* what;
        cPoint from, to;
        bool meets;
    };
    // The rectangle [10, 40] x [0, 100], as a save point zone 30 wide.
    const Case cases[] = {
        {"jumps over it in one step", {0, 50}, {45, 50}, true},
        {"jumps over it leftwards", {45, 50}, {0, 50}, true},
        {"stops short of it", {0, 50}, {9.99, 50}, false},
        {"ends on its left edge", {0, 50}, {10, 50}, true},
        {"a point inside", {20, 50}, {20, 50}, true},
        {"a point outside", {41, 50}, {41, 50}, false},
        {"passes above it", {0, -1}, {50, -1}, false},
        {"crosses a corner", {5, 5}, {15, -5}, true},
        {"passes by a corner", {5, -1}, {11, -7}, false},
        {"falls through it", {20, -200}, {20, 300}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cGame::isSegmentInRect(c.from, c.to, 10, 0, 40, 100), c.meets) << c.what;
    }
}

TEST(GameRules, SavePointPassedFasterThanItsWidthInOneFrame) {
    // The body is put on the flat before the save point at 1400 (zone 1400 to 1430), then
    // given a speed for one frame: faster than the zone is wide it jumps over the zone between
    // two frames and still takes it; slower it stops short and takes nothing.
    struct Case {
        double speed;  // units a frame
        bool taken;
    };
    for (const Case c : {Case{45, true}, Case{9, false}}) {
        cGameTestEnv env(1);
        env.step(2);
        cGame* game = env.game();
        ASSERT_TRUE(game != nullptr && game->isBuilt());
        const cPoint sp = game->savePoints()[1];
        ASSERT_DOUBLE_EQ(sp.x, 1400);
        auto& particles = game->engine()->getParticles();
        // To the flat at y 220 (the start flat lies at 240), the body about 12 before the zone.
        const CVector2D shift(sp.x - 12 - game->car()->getCarPosX(), -20);
        for (const auto& p : particles) {
            p->setPos(p->pos().plusNew(shift));
            p->setPrevPos(p->prevPos().plusNew(shift));
        }
        env.step(3);  // the body picture follows the moved skeleton
        const double before = game->car()->getCarPosX();
        ASSERT_LT(before, sp.x);
        ASSERT_TRUE(game->savePointsReached().empty());
        // A frame is three steps of the engine, each moving a particle by pos - prevPos.
        for (const auto& p : particles) {
            p->setPrevPos(p->pos().minusNew(CVector2D(c.speed / 3.0, 0)));
        }
        env.step();
        const double after = game->car()->getCarPosX();

        if (c.taken) {
            ASSERT_GT(after, sp.x + 30) << "the body passed the whole zone in one frame";
            EXPECT_EQ(game->savePointsReached(), std::vector<int>{1});
            EXPECT_EQ(game->currentSavePointIndex(), 1);
        } else {
            ASSERT_LT(after, sp.x) << "the body stopped short of the zone";
            EXPECT_TRUE(game->savePointsReached().empty());
            EXPECT_EQ(game->currentSavePointIndex(), 0);
        }
    }
}

TEST(GameRules, LevelEndsOn24thFrameAndWritesProgressNeverLowering) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> before;  // empty: no file
        std::vector<std::uint8_t> after;
    };
    const Case cases[] = {
        {"fresh", {}, progressBytes({2, 3, 0, 0, 0, 0, 0, 0, 0, 0})},
        {"better stored", progressBytes({5, 3, 2, 0, 0, 0, 0, 0, 0, 0}), progressBytes({5, 3, 2, 0, 0, 0, 0, 0, 0, 0})},
        {"lower stored", progressBytes({1, 1, 0, 0, 0, 0, 0, 0, 0, 0}), progressBytes({2, 3, 0, 0, 0, 0, 0, 0, 0, 0})},
    };
    for (const Case& k : cases) {
        cGameTestEnv env(1);
        if (!k.before.empty()) {
            std::ofstream(env.progressPath(), std::ios::binary)
                .write(reinterpret_cast<const char*>(k.before.data()), static_cast<std::streamsize>(k.before.size()));
        }
        cReplay replay = loadReplay("test-keys");
        cReplayRunner runner(env.host);
        int doneFrames = -1;
        for (std::size_t f = 0; f < replay.frames.size() + 48 && !runner.levelEnded(); ++f) {
            runner.feed(f < replay.frames.size() ? replay.frames[f] : cReplay::cFrameInput());
            env.step();
            runner.observe();
            cGame* game = env.game();
            if (game != nullptr && game->isLevelDone()) {
                ++doneFrames;
                EXPECT_TRUE(readBytes(env.progressPath()) == k.before || k.before.empty()) << k.what;
            }
        }
        // The finish frame and 23 more in the game; the 24th update after it left it.
        EXPECT_EQ(doneFrames, 23) << k.what;
        EXPECT_TRUE(runner.levelEnded()) << k.what;
        EXPECT_EQ(readBytes(env.progressPath()), k.after) << k.what;
        EXPECT_EQ(env.root()->lastLevelScores(), cTestLevel::COINS) << k.what;
        EXPECT_EQ(env.root()->lastLevelCoinsTotal(), cTestLevel::COINS) << k.what;
        EXPECT_EQ(env.root()->lastLevelStars(), 3) << k.what;
    }
}

TEST(GameDialogs, PauseFreezesThePlayWhileCoinsAndMessagesGoOn) {
    cGameTestEnv env(1);
    env.step(3);  // built; the cover is fading
    cGame* game = env.game();
    ASSERT_TRUE(game->isBuilt());
    env.host.keyDown(cKeyCode::RIGHT);
    env.step(5);
    tap(env, *game->buttonMenu());
    env.step();
    ASSERT_TRUE(game->isDialogOpen());
    const double x = game->car()->getCarPosX();
    const double alpha = game->splashScreen()->alpha();
    const int coinFrame = game->bonuses()[0]->curFrame();
    const int icon = game->coinGUIFrame();
    env.step(10);
    EXPECT_EQ(game->car()->getCarPosX(), x);
    EXPECT_EQ(game->splashScreen()->alpha(), alpha);
    EXPECT_EQ(game->coinGUIFrame(), icon);
    EXPECT_EQ(game->bonuses()[0]->curFrame(), (coinFrame - 1 + 10) % 24 + 1);
    // The dimming rectangle takes touches: the restart button cannot be reached.
    tap(env, *game->buttonRestart());
    env.step();
    EXPECT_TRUE(game->isDialogOpen());
    tap(env, *game->dialogButtonResume());
    env.step(2);
    EXPECT_FALSE(game->isDialogOpen());
    EXPECT_GT(game->car()->getCarPosX(), x);
    env.host.keyUp(cKeyCode::RIGHT);
}

TEST(GameDialogs, SoundSwitchShowsTheNewState) {
    cGameTestEnv env(1);
    env.step(2);
    cGame* game = env.game();
    tap(env, *game->buttonMenu());
    env.step();
    ASSERT_TRUE(game->isDialogOpen());
    EXPECT_EQ(game->dialogButtonSound()->upState(), env.root()->getTextureForSoundButton());
    ASSERT_TRUE(env.root()->soundOn());
    tap(env, *game->dialogButtonSound());
    env.step();
    EXPECT_FALSE(env.root()->soundOn());
    EXPECT_EQ(game->dialogButtonSound()->upState(), cAssets::getTexture("buttonSoundOff"));
    EXPECT_EQ(game->dialogButtonSound()->downState(), cAssets::getTexture("buttonSoundOff"));
    // The cross-promotion button leaves the dialog open.
    tap(env, *game->dialogButtonMFG());
    env.step();
    EXPECT_TRUE(game->isDialogOpen());
    EXPECT_FALSE(env.host.urls().opened().empty());
}

TEST(GameDialogs, RestartAndMainMenuStoreNothing) {
    for (bool restart : {true, false}) {
        cGameTestEnv env(1);
        cReplay replay = loadReplay("test-keys");
        cReplayRunner runner(env.host);
        // Drive until the finish is reached, then leave during the 24 end frames.
        std::size_t f = 0;
        for (; f < replay.frames.size() && !(env.game() && env.game()->isLevelDone()); ++f) {
            runner.feed(replay.frames[f]);
            env.step();
            runner.observe();
        }
        for (int i = 0; i < 4; ++i) {
            runner.feed(cReplay::cFrameInput());
            env.step();
            runner.observe();
        }
        cGame* game = env.game();
        ASSERT_TRUE(game != nullptr && game->isLevelDone());
        ASSERT_GT(game->levelScores(), 0);
        const int waitLeft = game->waitBeforeEndLevel();
        tap(env, restart ? *game->buttonRestart() : *game->buttonMenu());
        env.step(30);
        EXPECT_EQ(game->waitBeforeEndLevel(), waitLeft) << "the countdown holds";
        tap(env, restart ? *game->dialogButtonMainMenu() : *game->dialogButtonMainMenu(), 78);
        env.step(2);
        runner.observe();
        cGame* after = env.game();
        if (restart) {
            ASSERT_NE(after, nullptr);
            EXPECT_NE(after, game);
            EXPECT_TRUE(after->isBuilt());
            EXPECT_EQ(after->levelScores(), 0);
            EXPECT_EQ(after->savePointsReached().size(), 0u);
        } else {
            EXPECT_EQ(after, nullptr);
            // The result line tells a finish that was left from a level end.
            const std::string json = runner.result().toJson();
            EXPECT_NE(json.find("\"finished\":true,\"levelEnded\":false"), std::string::npos) << json;
            EXPECT_NE(json.find("\"stars\":0"), std::string::npos) << json;
        }
        EXPECT_FALSE(std::filesystem::exists(env.progressPath())) << (restart ? "restart" : "main menu");
        EXPECT_EQ(env.root()->lastLevelScores(), 0);
    }
}

TEST(GameControls, BodyPictureRunsToTheRestFrameAndFollowsTheLean) {
    cGameTestEnv env(1);
    env.step();  // built
    cGame* game = env.game();
    ASSERT_TRUE(game->isBuilt());
    EXPECT_EQ(game->carCurrentFrame(), 0);
    std::vector<int> frames;
    for (int i = 0; i < 12; ++i) {
        env.step();
        frames.push_back(game->carCurrentFrame());
    }
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10}));
    auto body = std::dynamic_pointer_cast<cImage>(game->carSprite()->getChildAt(0));
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->texture(), cAssets::getAtlas()->getTexture("basic/b1_10"));
    // Holding the down button moves the picture toward 20 and leans the buggy back.
    tap(env, *game->button(cGame::eKeyDown));  // a tap between two steps leaves nothing
    env.step();
    EXPECT_EQ(game->carCurrentFrame(), 10);
    EXPECT_EQ(game->car()->keyState(), 0.0);
    cRectangle r = game->button(cGame::eKeyDown)->getBounds(nullptr);
    env.host.touchBegan(5, r.x + r.width / 2, r.y + r.height / 2);
    env.step(12);
    EXPECT_EQ(game->carCurrentFrame(), 20);
    EXPECT_EQ(game->car()->keyState(), static_cast<double>(CVehicle::KM_MOVE_BODY_BACK));
    EXPECT_EQ(body->texture(), cAssets::getAtlas()->getTexture("basic/b1_20"));
    env.host.touchEnded(5, 0, 0);
    env.step();
    EXPECT_EQ(game->carCurrentFrame(), 19);
}

TEST(GameControls, ArrowHeldDuringTheBuildActsFromTheFirstControlsStep) {
    cGameTestEnv env(1);
    env.host.keyDown(cKeyCode::RIGHT);
    env.step();  // the build
    cGame* game = env.game();
    ASSERT_TRUE(game->isBuilt());
    EXPECT_EQ(game->car()->keyState(), 0.0);
    env.step();
    EXPECT_EQ(game->car()->keyState(), static_cast<double>(CVehicle::KM_ACCELERATE));
    env.host.keyUp(cKeyCode::RIGHT);
}

TEST(GameControls, TurnCoolDownOnTheInjectedClock) {
    cGameTestEnv env(1);
    env.step();  // the build: the vehicle is made now
    cGame* game = env.game();
    const std::int64_t made = game->car()->turnCoolDown();
    EXPECT_EQ(made, env.host.clock().getTimer());
    // Each headless frame is 1000 / 24 ms: 11 frames later is 458 ms, 12 frames 500 ms.
    env.step(10);
    tap(env, *game->button(cGame::eKeyTurn));
    env.step();
    EXPECT_LT(env.host.clock().getTimer() - made, 500);
    EXPECT_FALSE(game->car()->isTurned());
    tap(env, *game->button(cGame::eKeyTurn));
    env.step();
    EXPECT_GE(env.host.clock().getTimer() - made, 500);
    EXPECT_TRUE(game->car()->isTurned());
    EXPECT_EQ(game->car()->getScale(), -1.0);
    EXPECT_EQ(game->car()->accelerateForwardWheel(), -45.0);
    EXPECT_EQ(game->car()->accelerateBackWheel(), -25.0);
    EXPECT_EQ(game->car()->brakeForwardWheel(), 40.0);
    EXPECT_EQ(game->car()->brakeBackWheel(), 20.0);
    env.step(12);
    tap(env, *game->button(cGame::eKeyTurn));
    env.step();
    EXPECT_FALSE(game->car()->isTurned());
    EXPECT_EQ(game->car()->accelerateForwardWheel(), 25.0);
    EXPECT_EQ(game->car()->brakeBackWheel(), -40.0);
}

TEST(GameSounds, EachRuleSoundsOnceWhereItHappens) {
    cGameTestEnv env(1);
    cReplay replay = loadReplay("test-wreck");
    cReplayRunner runner(env.host);
    runner.run(&replay, 0);
    std::map<std::string, int> count;
    for (const std::string& name : env.host.audio().played()) {
        count[name] += 1;
    }
    EXPECT_EQ(count["Start"], 1);
    EXPECT_EQ(count["Bonus2"], cTestLevel::COINS);
    EXPECT_EQ(count["Wood1"], 3);  // two boxes and the empty clip inside one
    EXPECT_EQ(count["SavePoint"], 1);
    EXPECT_EQ(count["Die1"] + count["Die2"], 1);
    EXPECT_EQ(count["Finish"], 1);
}

TEST(GameSounds, LandingAfterALongFallClanksOnce) {
    // The start place lifted 400 units: the buggy falls for well over 10 frames.
    cGame::cLevelChoice choice;
    choice.makeLevel = [] { return std::make_unique<cTestLevel>(); };
    choice.makeCollision = [] {
        auto clip = cGameTestEnv::testCollision();
        auto place = clip->getChildByName("mcVehiclePlace");
        place->setY(place->y() - 400);
        return clip;
    };
    cGame::setLevelOverride(choice);
    cGameTestEnv::keepOverride(true);
    cGameTestEnv env(1);
    cGameTestEnv::keepOverride(false);
    env.step();
    env.host.audio().clearRecord();
    // Every landing after more than 10 frames in the air clanks once, in its own frame; no
    // other frame does.
    int airFrames = 0;
    int landings = 0;
    std::size_t heard = 0;
    for (int i = 0; i < 60; ++i) {
        const int before = env.game()->car()->inAirCounter();
        env.step();
        const int after = env.game()->car()->inAirCounter();
        airFrames = std::max(airFrames, after);
        int clanks = 0;
        for (std::size_t k = heard; k < env.host.audio().played().size(); ++k) {
            clanks += env.host.audio().played()[k] == "Clanck" ? 1 : 0;
        }
        heard = env.host.audio().played().size();
        const bool longLanding = before > 10 && after == 0;
        EXPECT_EQ(clanks, longLanding ? 1 : 0) << "frame " << i << ", " << before << " frames in the air";
        landings += longLanding ? 1 : 0;
    }
    EXPECT_GT(airFrames, 10);
    EXPECT_GE(landings, 1);
}

TEST(GameVehicle, InitKeepsTheFirstStartPlaceAndStartsAtAGivenPosition) {
    cGameTestEnv env(1);
    env.step();
    cGame* game = env.game();
    auto place = game->levelCollision()->getChildByName("mcVehiclePlace");
    ASSERT_TRUE(place->hasValue("xx"));
    EXPECT_EQ(place->value("xx"), 0.0);
    EXPECT_EQ(place->value("yy"), 195.0);
    EXPECT_EQ(place->x(), 0.0);
    EXPECT_EQ(place->y(), 0.0);
    // The place holds the back wheel, the front wheel and the body, in that order.
    ASSERT_EQ(place->numChildren(), 3u);
    EXPECT_EQ(place->childAt(0)->name(), "_dmWheel1");
    EXPECT_EQ(place->childAt(1)->name(), "_dmWheel2");
    EXPECT_EQ(place->childAt(2)->name(), "_dmCarBody");
    EXPECT_FALSE(place->childAt(2)->visible());
    EXPECT_EQ(game->savePoints()[0], cPoint(0, 195));

    // A second vehicle on the same place starts where it is told; the start place stays.
    CParticleEngine engine(game->levelCollision()->getChildByName("mcHit"), 7.0);
    cCar car;
    car.init(place, engine, cPoint(500, 100));
    EXPECT_EQ(car.getCarPosX(), 500.0);
    EXPECT_EQ(car.getCarPosY(), 100.0);
    EXPECT_EQ(place->value("xx"), 0.0);
    EXPECT_EQ(place->value("yy"), 195.0);
    EXPECT_EQ(place->numChildren(), 3u);
    EXPECT_EQ(engine.gravity(), 6.0);
    EXPECT_EQ(engine.getParticles().size(), 4u);
    // Mass, springs: the skeleton's points sit at the body's markers.
    EXPECT_EQ(car.getSkeleton()->A()->mass(), 6.0);
    EXPECT_EQ(car.getSkeleton()->B()->mass(), 4.0);
    EXPECT_EQ(car.getBackWheel()->radius(), 13.0);
    EXPECT_DOUBLE_EQ(car.getSkeleton()->A()->pos().x, 500 - 24);
    EXPECT_DOUBLE_EQ(car.getSkeleton()->D()->pos().y, 100 + 22);
    // High above the ground no death point touches it.
    EXPECT_FALSE(car.checkDeathPoints(*game->levelCollision()->getChildByName("mcHit")));
}

TEST(GameVehicle, DeathPointsInsideTheGroundAreFound) {
    cGameTestEnv env(1);
    env.step();
    cGame* game = env.game();
    auto hit = game->levelCollision()->getChildByName("mcHit");
    auto place = game->levelCollision()->getChildByName("mcVehiclePlace");
    CParticleEngine engine(hit, 7.0);
    cCar car;
    // Body origin 20 below the start flat's surface (y 240): the roof points are above it,
    // the lower ones inside the ground.
    car.init(place, engine, cPoint(0, 260));
    EXPECT_TRUE(car.checkDeathPoints(*hit));
    car.init(place, engine, cPoint(0, 240 - 40));
    EXPECT_FALSE(car.checkDeathPoints(*hit));
    // Upside down on the ground: the roof is in it.
    car.init(place, engine, cPoint(0, 215));
    car.bodyClip()->setRotation(180);
    EXPECT_TRUE(car.checkDeathPoints(*hit));
}

TEST(GameReplays, RecordedSessionPlaysBackTheSame) {
    // A session played through the host's touch and key input, recorded, then played back in a
    // fresh run: the same input frame by frame and the same buggy at the end.
    cReplay recorded;
    double endX = 0, endY = 0;
    std::string endJson;
    {
        cGameTestEnv env(1);
        cReplayRecorder recorder;
        recorder.attach(env.host.stage());
        cReplayRunner watcher(env.host);
        env.step();  // the build
        cGame* game = env.game();
        auto centre = [](const cDisplayObject& o) {
            cRectangle r = o.getBounds(nullptr);
            return cPoint(r.x + r.width / 2, r.y + r.height / 2);
        };
        env.host.keyDown(cKeyCode::RIGHT);
        env.step(40);
        env.host.keyUp(cKeyCode::RIGHT);
        cPoint lean = centre(*game->button(cGame::eKeyUp));
        env.host.touchBegan(3, lean.x, lean.y);
        cPoint drive = centre(*game->button(cGame::eKeyLeft));
        env.host.touchBegan(4, drive.x, drive.y);
        env.step(30);
        env.host.touchEnded(3, 0, 0);
        env.step(10);
        env.host.touchEnded(4, 0, 0);
        cPoint turn = centre(*game->button(cGame::eKeyTurn));
        env.host.touchBegan(5, turn.x, turn.y);
        env.step(3);
        env.host.touchEnded(5, turn.x, turn.y);
        env.step(20);
        watcher.observe();
        recorded = recorder.replay();
        endX = game->car()->getCarPosX();
        endY = game->car()->getCarPosY();
        endJson = watcher.result().toJson();
    }
    ASSERT_EQ(recorded.frames.size(), 104u);
    EXPECT_EQ(recorded.level, 1);
    EXPECT_TRUE(recorded.frames[1].keys[0]);
    EXPECT_TRUE(recorded.frames[41].touch[cGame::eKeyUp] && recorded.frames[41].touch[cGame::eKeyLeft]);
    EXPECT_EQ(recorded.frames[84].turnTaps, 1);

    cReplay reread;
    std::string error;
    ASSERT_TRUE(cReplay::parse(recorded.toText(), reread, error)) << error;
    cGameTestEnv env(1);
    cReplayRunner runner(env.host);
    for (const auto& input : reread.frames) {
        runner.feed(input);
        env.step();
    }
    runner.observe();
    ASSERT_NE(env.game(), nullptr);
    EXPECT_EQ(env.game()->car()->getCarPosX(), endX);
    EXPECT_EQ(env.game()->car()->getCarPosY(), endY);
    EXPECT_EQ(runner.result().toJson(), endJson);
}

namespace {
int countLines(cGameTestEnv& env, const std::string& text) {
    int n = 0;
    for (const std::string& line : env.host.log().lines()) n += line == text ? 1 : 0;
    return n;
}
}  // namespace

// "Game_Start" at every build of the first level, restarts included, and for no other level;
// "Game_Completed" only at the finish of the last level.
TEST(GameAnalytics, StartOnEveryBuildOfTheFirstLevelCompletedAtTheLastFinish) {
    const std::string start = "Analytics: event Game_Start";
    const std::string completed = "Analytics: event Game_Completed";
    {
        cGameTestEnv env(1);
        env.step(2);
        EXPECT_EQ(countLines(env, start), 1);
        env.root()->changeMode("Game");  // what the restart dialog's OK does
        env.step(2);
        EXPECT_EQ(countLines(env, start), 2);
    }
    for (int level : {2, 9}) {
        SCOPED_TRACE("level " + std::to_string(level));
        cGameTestEnv env(level);
        cReplay replay = loadReplay("test-clean");
        cReplayRunner runner(env.host);
        EXPECT_TRUE(runner.run(&replay, 0).finished);
        EXPECT_EQ(countLines(env, start), 0);
        EXPECT_EQ(countLines(env, completed), level == 9 ? 1 : 0);
    }
}
