#pragma once

#include <string>

// The debug log: plain text lines, no levels, no file.
class ILog {
public:
    virtual ~ILog() = default;
    virtual void log(const std::string& line) = 0;
};
