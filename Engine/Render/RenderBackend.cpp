/*
 * Saves the last drawn frame as a PNG, or returns false without writing when ReadPixels fails.
 */
#include "Engine/Render/RenderBackend.h"

namespace Engine::Render {

bool IRenderBackend::WriteFramePng(const std::string& path) {
    std::vector<std::uint8_t> pixels;
    if (!ReadPixels(pixels)) return false;
    return WritePng(path, Width(), Height(), pixels);
}

}  // namespace Engine::Render
