#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/display/cEvent.h"
#include "platform/vector/cVectorClip.h"

class IHost;
class cAnalyticsClient;
class cRatePrompt;
class cRovanel;
class cStatsClient;
struct cRuntime;

// The entry object, the root of the hidden vector clips. It sets the stage up, owns the
// container that holds the collision clip of the level built last, records the arrow keys,
// passes activation and deactivation on, and starts the display layer with cRovanel as its
// root. Made once per run (by main, or by a test) on a host that outlives it.
class cMain : public cVectorClip {
public:
    static constexpr double m_originalWidth = 550.0;
    static constexpr double m_originalHeight = 413.0;

    // The arrow keys, lined up with the game's control slots: 0 right arrow, 1 left arrow,
    // 2 up arrow, 3 down arrow; entry 4 stays false.
    static std::array<bool, 5> m_pressed;

    // assetDirectory: the folder the build wrote the pictures, sounds and clips into.
    cMain(IHost& host, const std::string& assetDirectory);
    ~cMain() override;

    // Empties the container and puts the clip in it.
    static void addCollisionToContainer(const std::shared_ptr<cVectorClip>& clip);
    static bool useStats() { return m_useStats; }

    // The display layer (the host with its stage) and the runtime's services; nullptr when
    // no entry object exists.
    static IHost* mDisplay;
    static const cRuntime* runtime();
    static cStatsClient* stats();
    // The container of the collision clip (tests look at it).
    static std::shared_ptr<cVectorClip> container();

    // Handlers of the stage's key and activation events.
    void keyDownListener(const cEvent& event);
    void keyUpListener(const cEvent& event);
    void onActivate();
    void onDeactivate();

    const std::shared_ptr<cRovanel>& root() const { return m_root; }

private:
    static constexpr bool m_useStats = false;
    // Which entry of m_pressed a key code sets, or -1.
    static int pressedIndex(int keyCode);

    static cMain* m_main;

    std::shared_ptr<cVectorClip> m_container;
    // Statistics service settings, passed only while the service is on.
    std::string m_gameId;
    std::string m_guid;
    std::string m_apiKey;

    std::unique_ptr<cAnalyticsClient> m_analytics;
    std::unique_ptr<cRatePrompt> m_ratePrompt;
    std::unique_ptr<cStatsClient> m_stats;
    std::shared_ptr<cRovanel> m_root;
    std::array<cListenerId, 4> m_stageListeners{};
};
