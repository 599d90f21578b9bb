#pragma once

namespace Tools::VFX {

// Whether the render tools run inside an editor rather than the game. The game never turns
// it on; a level editor or a test that authors effects does. In edit mode the tools' setters
// rebuild at once and destroy what they made immediately; while the game runs, settings are
// authored on a template before the component wakes and are fixed from then on.
class EditMode {
public:
    static bool IsOn() { return On(); }
    static void Set(bool on) { On() = on; }

private:
    static bool& On() {
        static bool on = false;
        return on;
    }
};

}  // namespace Tools::VFX
