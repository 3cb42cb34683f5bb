#pragma once

#include <string>

#include "platform/services/ILog.h"
#include "platform/services/IUrlOpener.h"

// A local game statistics and link-tracking client (the game keeps it switched off). It
// refuses nothing: every call becomes a log line; credentials never appear in them. A tracked
// link is opened in the browser.
class cStatsClient {
public:
    cStatsClient(ILog& log, IUrlOpener* urls) : m_log(log), m_urls(urls) {}

    void setSecure(bool secure);
    void logView(const std::string& gameId, const std::string& guid, const std::string& apiKey,
                 const std::string& loadRecord);
    void logPlay();
    void levelCounterMetric(const std::string& name, int level);
    void forceSend();
    void trackLink(const std::string& url, const std::string& linkName, const std::string& group);

    bool secure() const { return m_secure; }
    int pending() const { return m_pending; }

private:
    ILog& m_log;
    IUrlOpener* m_urls;
    bool m_secure = false;
    int m_pending = 0;
};
