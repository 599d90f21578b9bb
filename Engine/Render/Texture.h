#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine::Render {

// Pixels in RGBA order, kept in memory so that the headless backend and the tests can
// read them; the SDL backend uploads them on first use and again after Invalidate. A
// backend watches a shared texture's lifetime to drop its uploaded copy when it is gone.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    Texture(int width, int height, std::vector<std::uint8_t> rgba);

    static std::shared_ptr<Texture> Solid(int width, int height, std::uint8_t r, std::uint8_t g,
                                          std::uint8_t b, std::uint8_t a = 255);
    // PNG (or any SDL_image format); std::nullopt-like null with the reason in `error`.
    static std::shared_ptr<Texture> Load(const std::string& path, std::string* error = nullptr);
    static std::shared_ptr<Texture> FromMemory(const void* data, std::size_t size,
                                               std::string* error = nullptr);

    int Width() const { return _width; }
    int Height() const { return _height; }
    const std::vector<std::uint8_t>& Pixels() const { return _rgba; }
    std::vector<std::uint8_t>& MutablePixels() {
        ++_version;
        return _rgba;
    }
    // Bumped on every change so that uploaded copies know they are stale.
    std::uint64_t Version() const { return _version; }
    std::uint64_t Id() const { return _id; }

private:
    int _width;
    int _height;
    std::vector<std::uint8_t> _rgba;
    std::uint64_t _version = 1;
    std::uint64_t _id;
};

// Writes RGBA pixels as a PNG; false with the reason logged on failure.
bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba);

}  // namespace Engine::Render
