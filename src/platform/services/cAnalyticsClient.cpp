/*
 * Turns session and event calls into lines on the log it was given, and counts sessions and events
 * as they come.
 */
#include "platform/services/cAnalyticsClient.h"

void cAnalyticsClient::startSession(const std::string& applicationKey) {
    m_inSession = true;
    // Only whether the key is empty is remembered, so its text never reaches the log line below.
    m_hasKey = !applicationKey.empty();
    ++m_sessions;
    m_log.log(std::string("Analytics: session start (application key ") + (m_hasKey ? "set" : "empty") + ")");
}

void cAnalyticsClient::endSession() {
    m_inSession = false;
    m_log.log("Analytics: session end");
}

void cAnalyticsClient::logEvent(const std::string& name) {
    ++m_events;
    m_log.log("Analytics: event " + name);
}

void cAnalyticsClient::logEvent(const std::string& name, const std::map<std::string, std::string>& parameters) {
    ++m_events;
    std::string line = "Analytics: event " + name;
    for (const auto& [k, v] : parameters) line += " " + k + "=" + v;
    m_log.log(line);
}
