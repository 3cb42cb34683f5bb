#pragma once

#include <string>

// Opens a web page in the system browser (a new window). Headless runs only record the address.
class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    virtual void openUrl(const std::string& url) = 0;
};
