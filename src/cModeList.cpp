// The program's modes, by the names the root and the screens ask for. Every program that runs
// the game (the game itself, its tools, tests, benchmarks and fuzz targets) compiles this file
// in through the `game` target, so the list is in place before main makes the first root.
#include <memory>

#include "cAppMode.h"
#include "cGame.h"
#include "cHelp.h"
#include "cLevelDone.h"
#include "cLevelSelect.h"
#include "cLogo.h"
#include "cMainMenu.h"
#include "cRovanel.h"

namespace {

template <class Mode>
void add(const char* name) {
    cRovanel::addMode(name, [] { return std::shared_ptr<cAppMode>(std::make_shared<Mode>()); });
}

[[maybe_unused]] const bool MODES_ADDED = [] {
    add<cLogo>("Logo");
    add<cMainMenu>("MainMenu");
    add<cHelp>("Help");
    add<cLevelSelect>("LevelSelect");
    add<cGame>("Game");
    add<cLevelDone>("LevelDone");
    return true;
}();

}  // namespace
