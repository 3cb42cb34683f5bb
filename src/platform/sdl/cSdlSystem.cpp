/*
 * Copies the path strings SDL allocates into std::string and frees them with SDL_free, turning a
 * null answer into a fallback text.
 */
#include "platform/sdl/cSdlSystem.h"

#include <SDL.h>

std::string cSdlSystem::basePath() {
    char* p = SDL_GetBasePath();
    if (!p) return "./";
    std::string s(p);
    SDL_free(p);
    return s;
}

std::string cSdlSystem::prefPath(const std::string& organisation, const std::string& application) {
    char* p = SDL_GetPrefPath(organisation.c_str(), application.c_str());
    if (!p) return "";
    std::string s(p);
    SDL_free(p);
    return s;
}
