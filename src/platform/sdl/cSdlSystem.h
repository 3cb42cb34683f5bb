#pragma once

#include <string>

// Paths that SDL knows: where the program lies and the private storage directory.
class cSdlSystem {
public:
    // The executable's folder with a trailing '/', or "./" if SDL cannot tell.
    static std::string basePath();
    // SDL's preference path for the organisation and application (made if missing), or "" on failure.
    static std::string prefPath(const std::string& organisation, const std::string& application);
};
