#pragma once

#include <ostream>

#include "platform/services/ILog.h"

// Writes each log line to a stream (standard error in the hosts), one line each.
class cStreamLog : public ILog {
public:
    explicit cStreamLog(std::ostream& out) : m_out(out) {}
    void log(const std::string& line) override;

private:
    std::ostream& m_out;
};
