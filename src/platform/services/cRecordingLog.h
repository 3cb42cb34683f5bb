#pragma once

#include <string>
#include <vector>

#include "platform/services/ILog.h"

// Keeps every log line (for tests and headless runs), optionally passing it on as well.
class cRecordingLog : public ILog {
public:
    explicit cRecordingLog(ILog* next = nullptr) : m_next(next) {}
    void log(const std::string& line) override;

    const std::vector<std::string>& lines() const { return m_lines; }
    bool contains(const std::string& line) const;
    // Number of lines that contain the text.
    std::size_t count(const std::string& text) const;
    void clear() { m_lines.clear(); }

private:
    ILog* m_next;
    std::vector<std::string> m_lines;
};
