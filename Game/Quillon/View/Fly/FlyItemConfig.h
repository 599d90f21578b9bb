#pragma once

#include <memory>
#include <string>

#include "Core/Common/Assets/TemplateReference.h"
#include "Core/Fly/FlyAnimation.h"

namespace Game::Quillon {

// One named flight of the fly animations layer: the projectile template and its chain.
struct FlyItemConfig {
    std::string AnimationName;
    Core::Common::TemplateReference FlyItem;
    std::shared_ptr<Core::Fly::FlyAnimation> FlyAnimation;
};

}  // namespace Game::Quillon
