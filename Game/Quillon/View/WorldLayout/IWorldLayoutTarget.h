#pragma once

#include <string>

#include "Engine/Scene/Math.h"
#include "Game/Quillon/View/WorldLayout/LayoutPadding.h"

namespace Game::Quillon {

// A world object placed under a UI rectangle of the same id.
class IWorldLayoutTarget {
public:
    virtual ~IWorldLayoutTarget() = default;

    // Empty while the target is inactive: such a target is never laid out.
    virtual std::string ElementId() const = 0;
    virtual Engine::Scene::Vec2 Size() const = 0;
    virtual Engine::Scene::Vec2 Offset() const = 0;
    virtual Engine::Scene::Vec3 Position() const = 0;
    virtual void SetPosition(Engine::Scene::Vec3 position) = 0;
    virtual bool UpdatePhysics() const = 0;
    virtual bool UpdateCameraOrthographicSize() const = 0;
    virtual Engine::Scene::Bounds Bounds() const = 0;
    virtual LayoutPadding Padding() const = 0;
};

}  // namespace Game::Quillon
