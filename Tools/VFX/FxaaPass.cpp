/*
 * Softens jagged edges in an image of four bytes per pixel. The destination starts as a copy, and
 * only pixels that stand out from their four neighbours are mixed with the two across the edge;
 * the fourth byte stays as copied. Reads come from the source alone, so the two vectors must be
 * distinct or earlier results would feed into later pixels.
 */
#include "Tools/VFX/FxaaPass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Tools::VFX {

namespace {

float Luma(const std::uint8_t* p) {
    return (0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2]) / 255.f;
}

}  // namespace

void FxaaPass::Apply(const std::vector<std::uint8_t>& source, std::vector<std::uint8_t>& destination,
                     int width, int height) {
    destination = source;
    if (width < 3 || height < 3 || source.size() < static_cast<std::size_t>(width) * height * 4) return;
    auto at = [&](int x, int y) {
        // Border pixels repeat outwards: column -1 reads column 0.
        x = std::clamp(x, 0, width - 1);
        y = std::clamp(y, 0, height - 1);
        return source.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float m = Luma(at(x, y));
            const float n = Luma(at(x, y - 1)), s = Luma(at(x, y + 1));
            const float w = Luma(at(x - 1, y)), e = Luma(at(x + 1, y));
            const float lo = std::min({m, n, s, w, e}), hi = std::max({m, n, s, w, e});
            const float contrast = hi - lo;
            // The limit rises with brightness: at hi = 0.8 the contrast must reach 0.2, or
            // EdgeThreshold if that is larger.
            if (contrast < std::max(EdgeThreshold, hi * 0.25f)) continue;
            // A horizontal edge (luma changes along y) blends with the pixels above and below.
            const bool horizontal = std::fabs(n + s - 2.f * m) >= std::fabs(w + e - 2.f * m);
            const std::uint8_t* a = horizontal ? at(x, y - 1) : at(x - 1, y);
            const std::uint8_t* b = horizontal ? at(x, y + 1) : at(x + 1, y);
            const std::uint8_t* c = at(x, y);
            // The blend grows with the local contrast, as the sub-pixel step of the filter does.
            const float blend = std::clamp(contrast, 0.f, 1.f) * 0.5f;
            std::uint8_t* out = destination.data() + (static_cast<std::size_t>(y) * width + x) * 4;
            for (int k = 0; k < 3; ++k) {
                const float around = (a[k] + b[k]) * 0.5f;
                // A black pixel with white above and black elsewhere has contrast 1 and blend 0.5;
                // around is 127.5, so it becomes 63.75, rounded to 64.
                out[k] = static_cast<std::uint8_t>(std::lround(c[k] + (around - c[k]) * blend));
            }
        }
    }
}

}  // namespace Tools::VFX
