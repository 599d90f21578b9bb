/*
 * Keeps the texture size limit in one process-wide atomic, storing any limit below one as zero.
 */
#include "Engine/Render/RendererInfo.h"

#include <atomic>

namespace Engine::Render {

namespace {
std::atomic<int> maxTextureSize{0};
}

int RendererInfo::MaxTextureSize() {
    return maxTextureSize.load();
}

void RendererInfo::SetMaxTextureSize(int size) {
    maxTextureSize.store(size > 0 ? size : 0);
}

}  // namespace Engine::Render
