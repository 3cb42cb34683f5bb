/*
 * Writes a log line for each call and counts the items waiting to be sent. Views, plays and level
 * counters raise the count, and a send sets it back to zero; links and the secure switch leave it
 * alone.
 */
#include "platform/services/cStatsClient.h"

void cStatsClient::setSecure(bool secure) {
    m_secure = secure;
    m_log.log(std::string("Stats: secure connections ") + (secure ? "on" : "off"));
}

void cStatsClient::logView(const std::string& gameId, const std::string& guid, const std::string& apiKey,
                           const std::string& loadRecord) {
    ++m_pending;
    // The credentials are secrets: only whether they are there is written.
    bool complete = !gameId.empty() && !guid.empty() && !apiKey.empty();
    // One empty credential out of the three is enough for "incomplete".
    m_log.log(std::string("Stats: view (credentials ") + (complete ? "set" : "incomplete") + ", load record " +
              (loadRecord.empty() ? "none" : "given") + ")");
}

void cStatsClient::logPlay() {
    ++m_pending;
    m_log.log("Stats: play");
}

void cStatsClient::levelCounterMetric(const std::string& name, int level) {
    ++m_pending;
    m_log.log("Stats: level counter " + name + " level " + std::to_string(level));
}

void cStatsClient::forceSend() {
    // Logged before the reset: after one view and one play the line says 2 items.
    m_log.log("Stats: send " + std::to_string(m_pending) + " item(s)");
    m_pending = 0;
}

void cStatsClient::trackLink(const std::string& url, const std::string& linkName, const std::string& group) {
    m_log.log("Stats: link " + linkName + " (" + group + ")");
    // Without an opener the link is still logged, just not opened.
    if (m_urls) m_urls->openUrl(url);
}
