#pragma once

#include <map>
#include <string>

#include "platform/services/ILog.h"

// A local analytics client: sessions and events become log lines ("Analytics: ..."). The
// application key is kept but never written out.
class cAnalyticsClient {
public:
    explicit cAnalyticsClient(ILog& log) : m_log(log) {}

    void startSession(const std::string& applicationKey);
    void endSession();
    void logEvent(const std::string& name);
    void logEvent(const std::string& name, const std::map<std::string, std::string>& parameters);

    bool inSession() const { return m_inSession; }
    int sessions() const { return m_sessions; }
    int events() const { return m_events; }

private:
    ILog& m_log;
    bool m_inSession = false;
    bool m_hasKey = false;
    int m_sessions = 0;
    int m_events = 0;
};
