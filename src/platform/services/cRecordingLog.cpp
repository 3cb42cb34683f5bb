/*
 * Stores each line in order, then hands it to the next log if there is one.
 */
#include "platform/services/cRecordingLog.h"

#include <algorithm>

void cRecordingLog::log(const std::string& line) {
    m_lines.push_back(line);
    if (m_next) m_next->log(line);
}

// The whole line must be equal here, while count() accepts a part of it.
bool cRecordingLog::contains(const std::string& line) const {
    return std::find(m_lines.begin(), m_lines.end(), line) != m_lines.end();
}

std::size_t cRecordingLog::count(const std::string& text) const {
    return static_cast<std::size_t>(
        std::count_if(m_lines.begin(), m_lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}
