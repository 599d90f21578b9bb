#pragma once

#include <memory>

#include "Engine/Render/Sprite.h"
#include "Game/Quillon/Mechanics/Decoration/DecorationType.h"

namespace Game::Quillon {

// The image of one decoration kind.
struct DecorationViewConfig {
    DecorationType Type = DecorationType::Wall01;
    std::shared_ptr<Engine::Render::Sprite> Icon;
};

}  // namespace Game::Quillon
