#pragma once

#include <memory>

#include "Game/Quillon/View/Mechanics/DecorationRenderingConfig.h"

namespace Game::Quillon {

// The process-wide decoration images of the running level: the level's installer sets them,
// the decoration views read them.
class RenderingConfigPack {
public:
    static const std::shared_ptr<DecorationRenderingConfig>& GetDecorationRenderingConfig() { return Slot(); }
    static void SetDecorationRenderingConfig(std::shared_ptr<DecorationRenderingConfig> config) {
        Slot() = std::move(config);
    }

private:
    static std::shared_ptr<DecorationRenderingConfig>& Slot() {
        static std::shared_ptr<DecorationRenderingConfig> config;
        return config;
    }
};

}  // namespace Game::Quillon
