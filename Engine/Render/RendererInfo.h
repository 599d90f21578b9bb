#pragma once

namespace Engine::Render {

// Facts of the renderer in use, set when an SDL renderer is made. Thread-safe.
class RendererInfo {
public:
    // The largest texture side every texture can use; 0 while the renderer reports none
    // (the headless one, or a renderer without a limit).
    static int MaxTextureSize();
    static void SetMaxTextureSize(int size);
};

}  // namespace Engine::Render
