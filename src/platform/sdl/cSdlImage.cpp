#include "platform/sdl/cSdlImage.h"

#include <cstring>

#include <SDL.h>
#include <SDL_image.h>

std::shared_ptr<cTextureData> cSdlImage::load(const std::string& path, std::string& error) {
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) {
        error = "Image " + path + ": " + IMG_GetError();
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);  // bytes R, G, B, A
    SDL_FreeSurface(s);
    if (!rgba) {
        error = "Image " + path + ": cannot convert (" + SDL_GetError() + ")";
        return nullptr;
    }
    std::vector<std::uint8_t> px(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h) * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(px.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->w) * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    int w = rgba->w, h = rgba->h;
    SDL_FreeSurface(rgba);
    return std::make_shared<cTextureData>(w, h, std::move(px), path);
}

bool cSdlImage::savePng(const std::string& path, int width, int height, const std::uint8_t* rgba, std::string* error) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba), width, height, 32, width * 4,
                                                        SDL_PIXELFORMAT_ABGR8888);
    if (!s) {
        if (error) *error = "Snapshot " + path + ": " + SDL_GetError();
        return false;
    }
    int rc = IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    if (rc != 0) {
        if (error) *error = "Snapshot " + path + ": " + IMG_GetError();
        return false;
    }
    return true;
}
