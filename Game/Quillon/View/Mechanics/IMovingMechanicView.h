#pragma once

#include "Engine/Scene/Math.h"

namespace Game::Quillon {

// The view of a mechanic that jumps through teleports: it plays its jump where the jump began.
class IMovingMechanicView {
public:
    virtual ~IMovingMechanicView() = default;
    virtual void PlayTeleportAnimation(Engine::Scene::Vec3 worldPosition) = 0;
};

}  // namespace Game::Quillon
