#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Game/Quillon/View/Mechanics/DecorationViewConfig.h"

namespace Game::Quillon {

// The decorations' images by kind.
class DecorationRenderingConfig {
public:
    DecorationRenderingConfig() = default;
    explicit DecorationRenderingConfig(std::vector<DecorationViewConfig> decorationViews)
        : _decorationViews(std::move(decorationViews)) {}

    const std::vector<DecorationViewConfig>& DecorationViews() const { return _decorationViews; }

    // The icon of the first entry of that kind, or null.
    std::shared_ptr<Engine::Render::Sprite> GetIcon(DecorationType type) const {
        for (const auto& view : _decorationViews)
            if (view.Type == type) return view.Icon;
        return nullptr;
    }

private:
    std::vector<DecorationViewConfig> _decorationViews;
};

}  // namespace Game::Quillon
