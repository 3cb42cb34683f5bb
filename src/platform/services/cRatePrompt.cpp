/*
 * Keeps two counters in storage and decides from them when to log the prompt, at most once per
 * object. The constructor loads the counters; each launch or event then raises one, saves both and
 * tests the rule.
 */
#include "platform/services/cRatePrompt.h"

#include <cstdlib>
#include <sstream>

namespace {
// The counts stop here, and a file holding a count at the cap still reads back.
constexpr long long MAX_COUNT = 1000000000;
}  // namespace

cRatePrompt::cRatePrompt(IStorage* storage, ILog& log) : m_storage(storage), m_log(log) { load(); }

void cRatePrompt::load() {
    m_launches = m_events = 0;
    if (!m_storage) return;
    std::vector<std::uint8_t> bytes;
    // One byte more than the limit is asked for: a file of exactly 65536 bytes passes, and a
    // longer one shows itself by giving 65537.
    if (!m_storage->read(FILE_NAME, bytes, MAX_FILE_BYTES + 1)) return;
    if (bytes.size() > MAX_FILE_BYTES) {
        m_log.log(std::string("Rate prompt: ") + FILE_NAME + " is larger than " + std::to_string(MAX_FILE_BYTES / 1024) +
                  " KiB: not read, the counts start afresh");
        return;
    }
    // "launches events" as text; anything unreadable counts as a fresh start.
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    long long l = 0, e = 0;
    // Both numbers must parse and be in range before either is taken: "12 3" gives 12 launches and
    // 3 events, while "12" or "12 -3" leaves both at 0.
    if (in >> l >> e && l >= 0 && e >= 0 && l <= MAX_COUNT && e <= MAX_COUNT) {
        m_launches = static_cast<int>(l);
        m_events = static_cast<int>(e);
    }
}

void cRatePrompt::save() {
    if (!m_storage) return;
    std::string text = std::to_string(m_launches) + " " + std::to_string(m_events) + "\n";
    if (!m_storage->write(FILE_NAME, std::vector<std::uint8_t>(text.begin(), text.end()))) {
        m_log.log("Rate prompt: counts not saved");
    }
}

void cRatePrompt::create(const std::string& applicationId, const std::string& title, const std::string& message,
                         const std::string& rateLabel, const std::string& laterLabel, const std::string& neverLabel,
                         int daysUntilPrompt, int launchesUntilPrompt, int eventsUntilPrompt,
                         int daysBeforeReminding) {
    m_created = true;
    m_title = title;
    m_launchesUntil = launchesUntilPrompt;
    m_eventsUntil = eventsUntilPrompt;
    m_log.log("Rate prompt: created \"" + title + "\"");
}

void cRatePrompt::appLaunched() {
    if (m_launches < MAX_COUNT) ++m_launches;
    save();
    checkDue();
}

void cRatePrompt::customEvent() {
    if (m_events < MAX_COUNT) ++m_events;
    save();
    checkDue();
}

void cRatePrompt::checkDue() {
    // Test mode does not get past this line: it too needs create() first and logs only once.
    if (!m_created || m_shown) return;
    // With the limits 3 and 2, five launches and one event are not enough; the second event makes
    // it due.
    bool due = m_testMode || (m_launches >= m_launchesUntil && m_events >= m_eventsUntil);
    if (!due) return;
    m_shown = true;
    m_log.log("Rate prompt: would show \"" + m_title + "\"");
}
