#pragma once

#include <string>
#include <vector>

#include "platform/services/ILog.h"
#include "platform/services/IUrlOpener.h"

// Keeps the addresses asked for instead of opening them (headless runs, tests); writes a log
// line "Open URL: <address>" if given a log.
class cRecordingUrlOpener : public IUrlOpener {
public:
    explicit cRecordingUrlOpener(ILog* log = nullptr) : m_log(log) {}
    void openUrl(const std::string& url) override;
    const std::vector<std::string>& opened() const { return m_opened; }

private:
    ILog* m_log;
    std::vector<std::string> m_opened;
};
