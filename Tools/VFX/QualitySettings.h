#pragma once

namespace Tools::VFX {

// The device's global quality settings: the multisample level (0, 2, 4 or 8). The engine's
// backends draw without multisampling; the level is kept for a device that has it.
class QualitySettings {
public:
    static int AntiAliasing() { return Level(); }
    static void SetAntiAliasing(int samples) { Level() = samples; }

private:
    static int& Level() {
        static int level = 0;
        return level;
    }
};

}  // namespace Tools::VFX
