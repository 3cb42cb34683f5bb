#include "cMain.h"

#include "cAnalyticsAPI.h"
#include "cAssets.h"
#include "cRateAPI.h"
#include "cRovanel.h"
#include "platform/display/cStage.h"
#include "platform/services/IHost.h"
#include "platform/services/cAnalyticsClient.h"
#include "platform/services/cRatePrompt.h"
#include "platform/services/cSettings.h"
#include "platform/services/cStatsClient.h"

std::array<bool, 5> cMain::m_pressed{};
IHost* cMain::mDisplay = nullptr;
cMain* cMain::m_main = nullptr;

namespace {
// The load record of the application, as the statistics service's view asks for it.
constexpr const char* LOAD_RECORD = "rovanel";
}  // namespace

cMain::cMain(IHost& host, const std::string& assetDirectory) : cVectorClip("cMain") {
    m_main = this;
    m_pressed.fill(false);
    cStage& stage = host.stage();
    const cRuntime& rt = host.runtime();
    const cSettings settings = rt.settings ? *rt.settings : cSettings();

    cAssets::setup(&host.textures(), assetDirectory, rt.log);
    m_analytics = std::make_unique<cAnalyticsClient>(*rt.log);
    m_ratePrompt = std::make_unique<cRatePrompt>(rt.storage, *rt.log);
    m_stats = std::make_unique<cStatsClient>(*rt.log, rt.urls);
    cAnalyticsAPI::setup(m_analytics.get(), settings.analyticsKey(), rt.log);
    cRateAPI::setup(m_ratePrompt.get());

    // 1. The stage is not scaled and has its origin top-left: the game scales itself.
    // 2. The container of the collision clip.
    m_container = cVectorClip::create("m_container");
    addChild(m_container);

    // 3. Key and activation listeners, for the whole run.
    m_stageListeners[0] = stage.addEventListener(cEventType::KeyDown, [this](const cEvent& e) { keyDownListener(e); });
    m_stageListeners[1] = stage.addEventListener(cEventType::KeyUp, [this](const cEvent& e) { keyUpListener(e); });
    m_stageListeners[2] = stage.addEventListener(cEventType::Deactivate, [this](const cEvent&) { onDeactivate(); });
    m_stageListeners[3] = stage.addEventListener(cEventType::Activate, [this](const cEvent&) { onActivate(); });

    // 4. Several touches at once. A lost graphics context is the backend's affair: the
    // textures stay in memory and are uploaded again. The desktop window has no simulated
    // second touch for the mouse; there the arrow keys drive and lean together.
    stage.setMultitouchEnabled(true);

    // 5. The statistics service, if it is switched on.
    if (m_useStats) {
        m_gameId = settings.statsGameId();
        m_guid = settings.statsGuid();
        m_apiKey = settings.statsApiKey();
        m_stats->setSecure(true);
        m_stats->logView(m_gameId, m_guid, m_apiKey, LOAD_RECORD);
    }

    // 6. The rate prompt.
    cRateAPI::init();

    // 7. The display layer with its root; putting the root on the stage starts it.
    mDisplay = &host;
    m_root = std::make_shared<cRovanel>(rt);
    stage.addChild(m_root);
}

cMain::~cMain() {
    if (mDisplay) {
        cStage& stage = mDisplay->stage();
        for (cListenerId id : m_stageListeners) stage.removeEventListener(id);
        stage.removeChild(m_root.get());
    }
    m_root.reset();
    cAnalyticsAPI::setup(nullptr, "", nullptr);
    cRateAPI::setup(nullptr);
    cAssets::reset();
    if (m_main == this) {
        m_main = nullptr;
        mDisplay = nullptr;
    }
}

const cRuntime* cMain::runtime() { return mDisplay ? &mDisplay->runtime() : nullptr; }

cStatsClient* cMain::stats() { return m_main ? m_main->m_stats.get() : nullptr; }

std::shared_ptr<cVectorClip> cMain::container() { return m_main ? m_main->m_container : nullptr; }

void cMain::addCollisionToContainer(const std::shared_ptr<cVectorClip>& clip) {
    if (!m_main) return;
    cVectorClip& container = *m_main->m_container;
    while (container.numChildren() > 0) {
        const cVectorClip::Ptr first = container.childAt(0);
        container.removeChild(first);
    }
    if (clip) container.addChild(clip);
}

int cMain::pressedIndex(int keyCode) {
    switch (keyCode) {
        case 39: return 0;  // right arrow
        case 37: return 1;  // left arrow
        case 38: return 2;  // up arrow
        case 40: return 3;  // down arrow
        default: return -1;
    }
}

void cMain::keyDownListener(const cEvent& event) {
    const int index = pressedIndex(event.keyCode);
    if (index >= 0) m_pressed[static_cast<std::size_t>(index)] = true;
}

void cMain::keyUpListener(const cEvent& event) {
    const int index = pressedIndex(event.keyCode);
    if (index >= 0) m_pressed[static_cast<std::size_t>(index)] = false;
}

void cMain::onActivate() {
    cAnalyticsAPI::sessionStart();
    cRateAPI::appStart();
    if (cRovanel* root = cRovanel::instance()) root->activate();
}

void cMain::onDeactivate() {
    cAnalyticsAPI::sessionEnd();
    if (cRovanel* root = cRovanel::instance()) root->deactivate();
}
