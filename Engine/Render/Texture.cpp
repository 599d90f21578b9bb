/*
 * Turns image files, memory blocks and plain colours into tightly packed RGBA textures, and writes
 * such pixels back out as PNG. Both loading routes decode with SDL_image and meet in one helper
 * that converts the surface, copies it and frees it, so no SDL surface outlives a call. Failed
 * loads return null and put the reason in the optional error string.
 */
#include "Engine/Render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <atomic>
#include <cstring>

#include "Engine/Log/Log.h"
#include "Engine/Render/Vertex.h"

namespace Engine::Render {

namespace {
// Ids start at 1 and are handed out atomically, so textures built on different threads still get
// distinct ones.
std::atomic<std::uint64_t> nextTextureId{1};

// Takes ownership of the surface and frees it on success and failure alike. Null is accepted, so
// callers can pass a decoder's result straight in and have its error reported here.
std::shared_ptr<Texture> FromSurface(SDL_Surface* loaded, std::string* error) {
    if (!loaded) {
        if (error) *error = IMG_GetError();
        return nullptr;
    }
    // RGBA32 means the bytes lie in memory as R, G, B, A on either endianness, which is the order
    // the texture stores.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Copied row by row because a surface's pitch may include padding: with width 3 and a
        // pitch of 16, row 2 is read from byte 32 but written to byte 24.
        std::memcpy(
            pixels.data() + static_cast<std::size_t>(y) * rgba->w * 4,
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
            static_cast<std::size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    auto texture = std::make_shared<Texture>(rgba->w, rgba->h, std::move(pixels));
    SDL_FreeSurface(rgba);
    return texture;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

// Accepts six or eight hex digits after an optional '#'; six leave alpha at 255, so "#FF8000"
// gives 255, 128, 0, 255. Null, another length or a bad digit yields a default Rgba8, with no
// separate sign of failure.
Rgba8 Rgba8::FromHex(const char* hex) {
    if (!hex) return {};
    if (*hex == '#') ++hex;
    std::size_t length = std::strlen(hex);
    if (length != 6 && length != 8) return {};
    std::uint8_t channels[4] = {255, 255, 255, 255};
    for (std::size_t i = 0; i < length / 2; ++i) {
        int hi = HexDigit(hex[i * 2]), lo = HexDigit(hex[i * 2 + 1]);
        if (hi < 0 || lo < 0) return {};
        channels[i] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba)
    : _width(width), _height(height), _rgba(std::move(rgba)), _id(nextTextureId++) {
    // Makes the buffer match the dimensions: missing bytes become zero, which is transparent
    // black, and surplus bytes are cut off.
    _rgba.resize(static_cast<std::size_t>(std::max(0, width)) * std::max(0, height) * 4);
}

std::shared_ptr<Texture> Texture::Solid(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                                        std::uint8_t a) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = r;
        pixels[i + 1] = g;
        pixels[i + 2] = b;
        pixels[i + 3] = a;
    }
    return std::make_shared<Texture>(width, height, std::move(pixels));
}

std::shared_ptr<Texture> Texture::Load(const std::string& path, std::string* error) {
    return FromSurface(IMG_Load(path.c_str()), error);
}

std::shared_ptr<Texture> Texture::FromMemory(const void* data, std::size_t size, std::string* error) {
    // The stream reads the caller's bytes in place, so they must stay valid during this call; the
    // texture then owns its own copy of the decoded pixels.
    SDL_RWops* ops = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!ops) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    // The 1 makes SDL_image close the stream, even when decoding fails.
    return FromSurface(IMG_Load_RW(ops, 1), error);
}

bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
    if (rgba.size() < static_cast<std::size_t>(width) * height * 4) return false;
    // The surface borrows the caller's pixels without copying, hence the size check first. Saving
    // just reads them, and freeing the surface leaves them alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width,
                                                              height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Engine::Log::Error(fmt::format("[Render] Unable to write {}: {}", path, SDL_GetError()));
        return false;
    }
    int result = IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    if (result != 0) {
        Engine::Log::Error(fmt::format("[Render] Unable to write {}: {}", path, IMG_GetError()));
        return false;
    }
    return true;
}

}  // namespace Engine::Render
