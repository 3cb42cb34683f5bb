/*
 * Turns PNG bytes into RGBA cTextureData through libpng, and writes RGBA pixels to a PNG through
 * SDL_image. load reads a file into memory and passes it to decodePng, which checks the signature,
 * runs decode and copies the rows into a vector. libpng leaves a failed call by a long jump, so
 * what decode allocates hangs on a plain cPngOutput owned by decodePng, where the error path can
 * still reach and free it. The message stored there ends up in the caller's error text.
 */
#include "platform/sdl/cSdlImage.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include "platform/files/cFileReader.h"

namespace {

// The largest ancillary chunk kept in memory, and how many of them; beyond, they are skipped.
constexpr png_alloc_size_t MAX_CHUNK_BYTES = 1u << 20;
constexpr png_uint_32 MAX_CACHED_CHUNKS = 64;

// A read position over borrowed bytes. at never passes size, so size - at cannot wrap below zero.
struct cPngInput {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at;
};

// What the decoder hands back. Plain data only: it lives across the decoder's long jumps,
// which would skip destructors.
struct cPngOutput {
    char message[200];
    png_uint_32 width;
    png_uint_32 height;
    std::uint8_t* pixels;  // malloc'd, width * height * 4 bytes
    png_bytep* rows;       // malloc'd
};

// Compares with what is left rather than adding to at, so a huge request cannot overflow. With 100
// bytes and at 90, a request for 10 succeeds; the next one, for 4, finds 0 left and png_error
// jumps out before the copy.
void readInput(png_structp png, png_bytep area, png_size_t size) {
    auto* in = static_cast<cPngInput*>(png_get_io_ptr(png));
    if (size > in->size - in->at) {
        png_error(png, "the file ends inside the picture (truncated)");
    }
    std::memcpy(area, in->data + in->at, size);
    in->at += size;
}

// libpng requires that this never returns. The text is copied into out first, cut to 199
// characters, because decode's caller reads it after the jump.
void onError(png_structp png, png_const_charp message) {
    auto* out = static_cast<cPngOutput*>(png_get_error_ptr(png));
    std::snprintf(out->message, sizeof out->message, "%s", message);
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

// Accepts null pointers and clears both, so it works after a partial allocation and does no harm
// when repeated.
void release(cPngOutput& out) {
    std::free(out.rows);
    std::free(out.pixels);
    out.rows = nullptr;
    out.pixels = nullptr;
}

// RGBA, 8 bits a channel, whatever the file's colour type and depth; no gamma correction (the
// pictures are drawn as stored).
bool decode(cPngInput& input, cPngOutput& out) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &out, onError, onWarning);
    if (!png) {
        std::snprintf(out.message, sizeof out.message, "out of memory");
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        std::snprintf(out.message, sizeof out.message, "out of memory");
        return false;
    }
    // Returns 0 at first; each later png_error lands here again with 1. png and info are not
    // changed after this point, so their values still hold after the jump.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        release(out);
        return false;
    }
    png_set_read_fn(png, &input, readInput);
    // The limits have to be in place before png_read_info, which parses the header and the chunks
    // ahead of the pixels.
    png_set_user_limits(png, cSdlImage::MAX_SIDE, cSdlImage::MAX_SIDE);
    png_set_chunk_malloc_max(png, MAX_CHUNK_BYTES);
    png_set_chunk_cache_max(png, MAX_CACHED_CHUNKS);
    png_read_info(png, info);

    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    // Two allowed sides can still be too much together: 16384 by 1024 is exactly the limit of
    // 16777216, 16384 by 1025 is refused. The 64-bit product cannot wrap.
    if (static_cast<std::uint64_t>(width) * height > cSdlImage::MAX_PIXELS) {
        png_error(png, "the picture has more pixels than the game takes");
    }
    const int colourType = png_get_color_type(png, info);
    png_set_expand(png);  // palette to RGB, gray below 8 bits to 8, transparency chunk to alpha
    png_set_strip_16(png);
    if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA) {
        png_set_gray_to_rgb(png);
    }
    // Expansion already makes alpha from a tRNS chunk, so only pictures with neither get a
    // constant opaque byte.
    if (!(colourType & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS)) {
        png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    }
    png_set_interlace_handling(png);
    // Applies the transformations requested above to info, so they must all come before it. The
    // row size then describes the output: a picture 100 wide must give 400 bytes.
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != static_cast<png_size_t>(width) * 4) {
        png_error(png, "unexpected pixel layout");
    }
    out.width = width;
    out.height = height;
    out.pixels = static_cast<std::uint8_t*>(std::malloc(static_cast<std::size_t>(width) * height * 4));
    out.rows = static_cast<png_bytep*>(std::malloc(sizeof(png_bytep) * height));
    // Jumps to the handler above, which frees whichever of the two allocations succeeded.
    if (!out.pixels || !out.rows) {
        png_error(png, "out of memory");
    }
    for (png_uint_32 y = 0; y < height; ++y) {
        out.rows[y] = out.pixels + static_cast<std::size_t>(y) * width * 4;
    }
    png_read_image(png, out.rows);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

}  // namespace

std::shared_ptr<cTextureData> cSdlImage::decodePng(const std::uint8_t* data, std::size_t size, const std::string& name,
                                                   std::string& error) {
    // The size test comes first because the signature check reads 8 bytes.
    if (size < 8 || png_sig_cmp(data, 0, 8) != 0) {
        error = name + ": not a PNG file";
        return nullptr;
    }
    cPngInput input{data, size, 0};
    // Zeroed, so a failure before the allocations releases null pointers.
    cPngOutput out{};
    if (!decode(input, out)) {
        error = name + ": " + out.message;
        return nullptr;
    }
    std::vector<std::uint8_t> px(out.pixels, out.pixels + static_cast<std::size_t>(out.width) * out.height * 4);
    release(out);
    return std::make_shared<cTextureData>(static_cast<int>(out.width), static_cast<int>(out.height), std::move(px),
                                          name);
}

std::shared_ptr<cTextureData> cSdlImage::load(const std::string& path, std::string& error) {
    std::vector<std::uint8_t> bytes;
    std::string problem;
    if (cFileReader::readWhole(path, MAX_FILE_BYTES, bytes, problem) != cFileReader::cStatus::Ok) {
        error = path + ": " + problem;
        return nullptr;
    }
    return decodePng(bytes.data(), bytes.size(), path, error);
}

// The surface borrows rgba instead of copying it, so the pixels must outlive this call's work.
// ABGR8888 names a 32-bit value, which lies in memory as R, G, B, A on little-endian machines.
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
