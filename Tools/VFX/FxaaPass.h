#pragma once

#include <cstdint>
#include <vector>

namespace Tools::VFX {

// Fast approximate anti-aliasing of an RGBA image on the CPU: where the luma contrast around a
// pixel is high, the pixel is blended with its neighbours along the edge (across the steeper
// luma gradient), so stair steps soften while flat areas and soft gradients stay as they are.
class FxaaPass {
public:
    static constexpr const char* ShaderName = "Hidden/VFXTools/VfxFXAA";
    // Below this luma contrast (0 to 1) a pixel is left alone.
    static constexpr float EdgeThreshold = 0.125f;

    // `source` and `destination` are width x height x 4 bytes; they may not be the same buffer.
    static void Apply(const std::vector<std::uint8_t>& source, std::vector<std::uint8_t>& destination,
                      int width, int height);
};

}  // namespace Tools::VFX
