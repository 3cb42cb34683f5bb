/*
 * Passes session and event calls on to a client held by plain pointer, with all state static and
 * replaced as a whole by setup. Neither client nor log is owned here, so their owner has to call
 * setup with nullptr before destroying them.
 */
#include "cAnalyticsAPI.h"

#include <map>
#include <utility>

#include "platform/services/ILog.h"
#include "platform/services/cAnalyticsClient.h"

std::string cAnalyticsAPI::m_analyticsID;
cAnalyticsClient* cAnalyticsAPI::m_client = nullptr;
ILog* cAnalyticsAPI::m_log = nullptr;

void cAnalyticsAPI::setup(cAnalyticsClient* client, std::string analyticsID, ILog* log) {
    m_client = client;
    m_analyticsID = std::move(analyticsID);
    m_log = log;
}

void cAnalyticsAPI::debug(const std::string& line) {
    // The log is optional on its own: a client without one still gets its sessions and events.
    if (m_log) m_log->log(line);
}

void cAnalyticsAPI::sessionStart() {
    if (!m_useAnalytics || !m_client) return;
    debug("Analytics session start");
    m_client->startSession(m_analyticsID);
}

void cAnalyticsAPI::sessionEnd() {
    if (!m_useAnalytics || !m_client) return;
    debug("Analytics session end");
    m_client->endSession();
}

void cAnalyticsAPI::logGameStart() {
    if (!m_useAnalytics || !m_client) return;
    m_client->logEvent("Game_Start");
}

void cAnalyticsAPI::logGameCompleted() {
    if (!m_useAnalytics || !m_client) return;
    m_client->logEvent("Game_Completed");
}

void cAnalyticsAPI::logMFGPressed(const std::string& state) {
    if (!m_useAnalytics || !m_client) return;
    debug("Analytics cross-promotion button: " + state);
    m_client->logEvent("Buttons", std::map<std::string, std::string>{{"state", state}});
}
