#pragma once

#include <string>

class cAnalyticsClient;
class ILog;

// The game's wrapper of the analytics client: a session from each activation to the next
// deactivation, and a few named events. Static only. Without a client (or with analytics
// switched off) every operation returns at once.
class cAnalyticsAPI {
public:
    cAnalyticsAPI() = delete;

    // Gives the wrapper its client, the application key (a secret: never logged) and the log
    // for its debug lines; nullptr takes the client away.
    static void setup(cAnalyticsClient* client, std::string analyticsID, ILog* log);

    static void sessionStart();
    static void sessionEnd();
    static void logGameStart();
    static void logGameCompleted();
    static void logMFGPressed(const std::string& state);

    static bool useAnalytics() { return m_useAnalytics; }

private:
    static void debug(const std::string& line);

    static constexpr bool m_useAnalytics = true;
    static std::string m_analyticsID;
    static cAnalyticsClient* m_client;
    static ILog* m_log;
};
