#pragma once

#include <memory>
#include <string>

#include "Core/Fly/IFlyProcessor.h"
#include "Core/Lerp/IAnimationTarget.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Math.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace Core::Fly {

// Flies a projectile through a chain of processors. The caller owns the projectile: it
// spawns it, awaits the flight and returns it; the system only places, moves, shows and
// hides it. Without `from` the projectile starts where it stands at the call; a scene node
// or a world point is read once, at the call (pass an IAnimationTarget to follow one).
// A chain by name that no animation has fails the task at once with
// FlyAnimationNotFoundException, before the projectile is touched.
class IFlySystem {
public:
    using TargetPtr = std::shared_ptr<Core::Lerp::IAnimationTarget>;
    using ObjectPtr = std::shared_ptr<Engine::Scene::GameObject>;
    using NodePtr = std::shared_ptr<Engine::Scene::Transform>;
    using Token = Engine::Tasks::CancellationToken;
    using Vec3 = Engine::Scene::Vec3;
    using Task = Engine::Tasks::Task<>;

    virtual ~IFlySystem() = default;

    virtual Task Play(ObjectPtr projectileInstance, TargetPtr from, TargetPtr to, FlyProcessorList processors,
                      int index, Token cancellationToken) = 0;
    virtual Task Play(ObjectPtr projectileInstance, TargetPtr to, FlyProcessorList processors, int index,
                      Token cancellationToken) = 0;
    virtual Task Play(ObjectPtr projectileInstance, TargetPtr from, TargetPtr to,
                      const std::string& animationName, int index, Token cancellationToken) = 0;
    virtual Task Play(ObjectPtr projectileInstance, TargetPtr to, const std::string& animationName, int index,
                      Token cancellationToken) = 0;
    virtual Task Play(ObjectPtr projectileInstance, Vec3 from, Vec3 to, FlyProcessorList processors,
                      int index, Token cancellationToken) = 0;
    virtual Task Play(ObjectPtr projectileInstance, Vec3 to, FlyProcessorList processors, int index,
                      Token cancellationToken) = 0;
    virtual Task Play(ObjectPtr projectileInstance, Vec3 from, Vec3 to, const std::string& animationName,
                      int index, Token cancellationToken) = 0;
    virtual Task Play(ObjectPtr projectileInstance, Vec3 to, const std::string& animationName, int index,
                      Token cancellationToken) = 0;
    virtual Task Play(ObjectPtr projectileInstance, NodePtr from, NodePtr to, FlyProcessorList processors,
                      int index, Token cancellationToken) = 0;
    virtual Task Play(ObjectPtr projectileInstance, NodePtr to, FlyProcessorList processors, int index,
                      Token cancellationToken) = 0;
    virtual Task Play(ObjectPtr projectileInstance, NodePtr from, NodePtr to,
                      const std::string& animationName, int index, Token cancellationToken) = 0;
    virtual Task Play(ObjectPtr projectileInstance, NodePtr to, const std::string& animationName, int index,
                      Token cancellationToken) = 0;
};

}  // namespace Core::Fly
