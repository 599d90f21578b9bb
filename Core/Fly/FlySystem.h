/*
 * Declares Play in three families, by target object, position and node, each with or without a
 * start and with either a chain or an animation name. Position and node calls are turned into
 * target calls, which start the one private Fly coroutine. The only member state is the set of
 * animations, which flights need just for looking up a name.
 */
#pragma once

#include <memory>
#include <string>

#include "Core/Fly/FlyAnimations.h"
#include "Core/Fly/IFlySystem.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Container/Injector.h"

namespace Core::Fly {

// The one fly system. Keeps nothing between flights; any number may run at once.
class FlySystem final : public IFlySystem, public Engine::Container::IInjectable {
public:
    // The animations are optional: without them only chains by list can fly.
    void Inject(Engine::Container::Injector& injector) override;

    const std::shared_ptr<FlyAnimations>& Animations() const { return _animations; }
    // Affects later lookups by name; a flight already running keeps the chain it was started with.
    // After a null, flights by name fail.
    void SetAnimations(std::shared_ptr<FlyAnimations> animations) { _animations = std::move(animations); }

    // The index goes both to the projectile's IFlyItem, as its draw order, and to each processor
    // that plays.
    Task Play(ObjectPtr projectileInstance, TargetPtr from, TargetPtr to, FlyProcessorList processors,
              int index, Token cancellationToken) override;
    // The start is built from the projectile's own transform, before Fly changes it.
    Task Play(ObjectPtr projectileInstance, TargetPtr to, FlyProcessorList processors, int index,
              Token cancellationToken) override;
    // Lookup errors arrive through the returned task, so the caller meets them when awaiting it
    // and not at the call.
    Task Play(ObjectPtr projectileInstance, TargetPtr from, TargetPtr to, const std::string& animationName,
              int index, Token cancellationToken) override;
    Task Play(ObjectPtr projectileInstance, TargetPtr to, const std::string& animationName, int index,
              Token cancellationToken) override;
    Task Play(ObjectPtr projectileInstance, Vec3 from, Vec3 to, FlyProcessorList processors, int index,
              Token cancellationToken) override;
    Task Play(ObjectPtr projectileInstance, Vec3 to, FlyProcessorList processors, int index,
              Token cancellationToken) override;
    Task Play(ObjectPtr projectileInstance, Vec3 from, Vec3 to, const std::string& animationName, int index,
              Token cancellationToken) override;
    Task Play(ObjectPtr projectileInstance, Vec3 to, const std::string& animationName, int index,
              Token cancellationToken) override;
    Task Play(ObjectPtr projectileInstance, NodePtr from, NodePtr to, FlyProcessorList processors, int index,
              Token cancellationToken) override;
    Task Play(ObjectPtr projectileInstance, NodePtr to, FlyProcessorList processors, int index,
              Token cancellationToken) override;
    Task Play(ObjectPtr projectileInstance, NodePtr from, NodePtr to, const std::string& animationName,
              int index, Token cancellationToken) override;
    Task Play(ObjectPtr projectileInstance, NodePtr to, const std::string& animationName, int index,
              Token cancellationToken) override;

private:
    // The chain of the name; throws FlyAnimationNotFoundException when none has it.
    FlyProcessorList Lookup(const std::string& animationName) const;
    static TargetPtr Snapshot(const ObjectPtr& projectile);
    static TargetPtr Snapshot(const NodePtr& node);
    static TargetPtr Point(Vec3 position);
    static Task Failed(std::exception_ptr error);
    // Static, so a running flight holds no pointer to the system and does not depend on its
    // lifetime.
    static Task Fly(ObjectPtr projectile, TargetPtr from, TargetPtr to, FlyProcessorList processors,
                    int index, Token token);

    // Null until Inject or SetAnimations supplies one, and again after an Inject that finds none
    // bound.
    std::shared_ptr<FlyAnimations> _animations;
};

}  // namespace Core::Fly
