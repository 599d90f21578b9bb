#pragma once

#include <cstdint>

namespace Engine::Render {

// Colour as 8-bit sRGB channels, the form the backends draw with.
struct Rgba8 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(const Rgba8&) const = default;

    // From "#RRGGBB" or "#RRGGBBAA" (the leading '#' optional); white when malformed.
    static Rgba8 FromHex(const char* hex);
};

// One vertex in screen pixels (origin at the top left, as the backends draw).
struct Vertex {
    float x = 0.f, y = 0.f;
    Rgba8 color;
    float u = 0.f, v = 0.f;
};

struct IntRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const IntRect&) const = default;
};

}  // namespace Engine::Render
