/*
 * Paints small RGBA textures on the CPU from distance formulas. Each shape builds a function
 * giving the signed distance from a point to its edge, and Paint samples it once per pixel to work
 * out coverage and rim colour. Coordinates are in pixels with y running down from the top left.
 * The distances must be in pixels too, or the soft edge and the rim change width.
 */
#include "Engine/Render/ShapeTextures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace Engine::Render {

namespace {

// Paints a shape from its signed distance (negative inside, in pixels), with a one-pixel
// soft edge and a rim band just inside the edge.
std::shared_ptr<Texture> Paint(int width, int height, const std::function<float(float, float)>& distance,
                               Rgba8 fill, Rgba8 rim, float rimWidth) {
    // Sides below one are raised to one, so there is at least one pixel.
    width = std::max(1, width);
    height = std::max(1, height);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4, 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Samples at the pixel's centre, hence the half.
            float d = distance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // The edge fades over one pixel: distance -0.5 gives full coverage, 0 gives half and
            // 0.5 gives none.
            float coverage = std::clamp(0.5f - d, 0.f, 1.f);
            if (coverage <= 0.f) continue;
            Rgba8 color = fill;
            if (rimWidth > 0.f) {
                // With a rim 3 wide, t is 0 up to distance -3.5, 0.5 at -3 and 1 from -2.5
                // outwards, so fill and rim blend over one pixel.
                float t = std::clamp(d + rimWidth + 0.5f, 0.f, 1.f);  // 1 inside the rim band
                color.r = static_cast<std::uint8_t>(fill.r + (rim.r - fill.r) * t);
                color.g = static_cast<std::uint8_t>(fill.g + (rim.g - fill.g) * t);
                color.b = static_cast<std::uint8_t>(fill.b + (rim.b - fill.b) * t);
                color.a = static_cast<std::uint8_t>(fill.a + (rim.a - fill.a) * t);
            }
            std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
            pixels[i] = color.r;
            pixels[i + 1] = color.g;
            pixels[i + 2] = color.b;
            // Coverage scales alpha alone; the colour stays unmultiplied, as SDL's blend mode
            // expects.
            pixels[i + 3] = static_cast<std::uint8_t>(color.a * coverage);
        }
    }
    return std::make_shared<Texture>(width, height, std::move(pixels));
}

}  // namespace

std::shared_ptr<Texture> ShapeTextures::RoundedRect(int width, int height, float radius, Rgba8 fill,
                                                    Rgba8 rim, float rimWidth) {
    float hw = width * 0.5f, hh = height * 0.5f;
    // A radius above half the shorter side is cut to it, which gives fully round ends.
    float r = std::clamp(radius, 0.f, std::min(hw, hh));
    return Paint(
        width, height,
        [=](float x, float y) {
            // Measures from the inner box that is left when the radius is taken off each side. For
            // 100 x 40 with radius 10, the corner (100, 40) has q = (10, 10) and lies 14.14 - 10 =
            // 4.14 outside; the centre has q = (-40, -10) and lies 20 inside.
            float qx = std::fabs(x - hw) - (hw - r), qy = std::fabs(y - hh) - (hh - r);
            float outside = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f));
            return outside + std::min(std::max(qx, qy), 0.f) - r;
        },
        fill, rim, rimWidth);
}

std::shared_ptr<Texture> ShapeTextures::Circle(int diameter, Rgba8 fill, Rgba8 rim, float rimWidth) {
    // The circle's radius is one pixel short of this half size, so the soft edge is not cut off by
    // the texture's border.
    float c = diameter * 0.5f;
    return Paint(
        diameter, diameter, [=](float x, float y) { return std::hypot(x - c, y - c) - (c - 1.f); }, fill, rim,
        rimWidth);
}

std::shared_ptr<Texture> ShapeTextures::Diamond(int size, Rgba8 fill, Rgba8 rim, float rimWidth) {
    float c = size * 0.5f;
    // The factor is 1 / sqrt(2), turning the sum of the axis distances into the distance at right
    // angles to a slanted side.
    return Paint(
        size, size,
        [=](float x, float y) { return (std::fabs(x - c) + std::fabs(y - c) - (c - 1.f)) * 0.7071f; }, fill,
        rim, rimWidth);
}

std::shared_ptr<Texture> ShapeTextures::Star(int size, Rgba8 fill, Rgba8 rim, float rimWidth) {
    float c = size * 0.5f;
    float outer = c - 1.f, inner = outer * 0.45f;
    // Distance to the star polygon: inside test by winding, distance to the nearest edge.
    std::vector<std::pair<float, float>> points;
    // Outer and inner points alternate every 36 degrees from the top; sine is subtracted because y
    // runs down. Size 32 puts the first point at (16, 1).
    for (int i = 0; i < 10; ++i) {
        float angle = static_cast<float>(M_PI) / 2.f + static_cast<float>(i) * static_cast<float>(M_PI) / 5.f;
        float r = i % 2 == 0 ? outer : inner;
        points.push_back({c + std::cos(angle) * r, c - std::sin(angle) * r});
    }
    return Paint(
        size, size,
        [points](float x, float y) {
            float best = 1e9f;
            bool inside = false;
            // j trails i and starts at the last point, so the closing edge is covered as well.
            for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                auto [xi, yi] = points[i];
                auto [xj, yj] = points[j];
                // Each edge crossed to the right of the point flips the result. The first test
                // also rules out level edges, so the division never sees yj equal to yi.
                if (((yi > y) != (yj > y)) && (x < (xj - xi) * (y - yi) / (yj - yi) + xi)) inside = !inside;
                float ex = xj - xi, ey = yj - yi;
                // Clamping keeps the nearest point on the edge itself rather than on its extended
                // line.
                float t = std::clamp(((x - xi) * ex + (y - yi) * ey) / (ex * ex + ey * ey), 0.f, 1.f);
                best = std::min(best, std::hypot(x - (xi + ex * t), y - (yi + ey * t)));
            }
            return inside ? -best : best;
        },
        fill, rim, rimWidth);
}

}  // namespace Engine::Render
