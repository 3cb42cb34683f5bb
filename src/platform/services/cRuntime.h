#pragma once

#include <string>

#include "platform/services/IAudio.h"
#include "platform/services/IClock.h"
#include "platform/services/ILog.h"
#include "platform/services/IStorage.h"
#include "platform/services/IUrlOpener.h"

class cSettings;

// The runtime's services as the game receives them, filled in by a host (or by a test with
// fakes). The pointers belong to whoever filled them in and outlive the game.
struct cRuntime {
    IClock* clock = nullptr;
    ILog* log = nullptr;
    IStorage* storage = nullptr;
    IAudio* audio = nullptr;
    IUrlOpener* urls = nullptr;
    const cSettings* settings = nullptr;
    // Where the program's files lie (the executable's folder with a trailing '/'), for assets.
    std::string basePath;
};
