#pragma once

#include "Engine/Scene/Math.h"

namespace Core::Fly {

// Optional component of a projectile that takes part in its flight.
class IFlyItem {
public:
    virtual ~IFlyItem() = default;

    virtual void OnFlyStart() = 0;
    virtual void SetOrder(int order) = 0;
    // Offset of the visible part from the root, added to the target so that it lands there.
    virtual Engine::Scene::Vec2 GetVisualCenter() const = 0;
};

}  // namespace Core::Fly
