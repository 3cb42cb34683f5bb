#pragma once

#include <cstddef>
#include <string>

#include "platform/services/ILog.h"
#include "platform/services/IStorage.h"

// A local rate-this-app prompt. It counts launches and custom events in the storage file
// "ratePrompt.dat" (kept across runs) and, when its rule says the prompt is due, writes one log
// line with its title instead of showing a dialog.
//
// The four numbers of create() are: days until the prompt (not used: no dialog waits for days
// here), launches until the prompt, custom events until the prompt, days before reminding
// (not used). The prompt is due at a launch or event once the launches reach their number and
// the events theirs (a number 0 is met at once); it is shown at most once per run. In test
// mode it is due at every launch.
class cRatePrompt {
public:
    static constexpr const char* FILE_NAME = "ratePrompt.dat";
    // Two counts as text; a larger file is not read (the counts start afresh).
    static constexpr std::size_t MAX_FILE_BYTES = 64 * 1024;

    cRatePrompt(IStorage* storage, ILog& log);

    // Whether this device has a rating prompt (the local one always has).
    bool isSupported() const { return true; }
    void create(const std::string& applicationId, const std::string& title, const std::string& message,
                const std::string& rateLabel, const std::string& laterLabel, const std::string& neverLabel,
                int daysUntilPrompt, int launchesUntilPrompt, int eventsUntilPrompt, int daysBeforeReminding);
    void setTestMode(bool on) { m_testMode = on; }
    bool testMode() const { return m_testMode; }
    bool created() const { return m_created; }

    void appLaunched();
    void customEvent();

    int launchCount() const { return m_launches; }
    int eventCount() const { return m_events; }
    bool shownThisRun() const { return m_shown; }

private:
    void load();
    void save();
    void checkDue();

    IStorage* m_storage;
    ILog& m_log;
    bool m_created = false;
    bool m_testMode = false;
    bool m_shown = false;
    std::string m_title;
    int m_launchesUntil = 0;
    int m_eventsUntil = 0;
    int m_launches = 0;
    int m_events = 0;
};
