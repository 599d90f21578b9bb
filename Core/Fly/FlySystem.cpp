/*
 * Flies a projectile from a start to a target through a chain of processors. The Play overloads
 * only prepare arguments: positions and nodes become targets, a start not given is taken from the
 * projectile, and a name is looked up as a chain. Unless that lookup fails, each ends in the Fly
 * coroutine, which poses and shows the projectile, awaits the processors in turn, then hides and
 * resets it. The state of a flight travels in the coroutine's own parameters, not in the system.
 */
#include "Core/Fly/FlySystem.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "Core/Fly/FlyAnimationNotFoundException.h"
#include "Core/Fly/IFlyItem.h"
#include "Core/Lerp/AnimationTargetFunc.h"
#include "Core/Lerp/AnimationTargetPoint.h"
#include "Core/Lerp/AnimationTargetTransform.h"

namespace Core::Fly {

using Engine::Scene::Quaternion;
using Engine::Scene::Vec2;

void FlySystem::Inject(Engine::Container::Injector& injector) {
    _animations = injector.TryGet<FlyAnimations>();
}

FlyProcessorList FlySystem::Lookup(const std::string& animationName) const {
    // Having no animations bound is a setup error and throws logic_error, while an unknown name
    // throws the cancellation-kind exception that callers may treat as a skipped flight.
    if (!_animations) throw std::logic_error("[FlySystem] No fly animations are bound for " + animationName);
    std::shared_ptr<FlyAnimation> animation;
    if (!_animations->TryGetAnimation(animationName, animation))
        throw FlyAnimationNotFoundException(animationName);
    // Returns a share of the chain, so a flight keeps its processors even if the animation is read
    // again and replaces its list.
    return animation->Processors();
}

IFlySystem::TargetPtr FlySystem::Snapshot(const ObjectPtr& projectile) {
    return std::make_shared<Core::Lerp::AnimationTargetTransform>(projectile->GetTransform(), false);
}

IFlySystem::TargetPtr FlySystem::Snapshot(const NodePtr& node) {
    return std::make_shared<Core::Lerp::AnimationTargetTransform>(node, false);
}

IFlySystem::TargetPtr FlySystem::Point(Vec3 position) {
    return std::make_shared<Core::Lerp::AnimationTargetPoint>(position);
}

IFlySystem::Task FlySystem::Failed(std::exception_ptr error) {
    // Thrown inside a coroutine, the error is held in the returned task and reaches whoever awaits
    // it, not the caller of Play. The co_return below is not reached, but it is what makes this
    // function a coroutine.
    std::rethrow_exception(error);
    co_return;
}

// Takes its parameters by value, because they must live in the coroutine frame across each
// co_await, after the caller has returned.
IFlySystem::Task FlySystem::Fly(ObjectPtr projectile, TargetPtr from, TargetPtr to,
                                FlyProcessorList processors, int index, Token token) {
    // A null chain leaves the projectile untouched and ends before the argument check. An empty
    // chain is different: the projectile is posed and shown, then hidden and reset at once.
    if (!processors) co_return;
    if (!projectile || !from || !to)
        throw std::invalid_argument("[FlySystem] A flight needs a projectile, a start and a target");
    auto node = projectile->GetTransform();
    Vec2 start = from->Position();
    node->SetPosition({start.x, start.y, 0.f});
    node->SetEulerAngles(from->EulerAngles());
    node->SetLocalScale(from->LocalScale());
    // Shown only after its pose is set, so that it does not appear at its previous place.
    projectile->SetActive(true);

    if (auto item = projectile->GetComponent<IFlyItem>()) {
        // The visible part lands on the target, not the root; the offset is read at every step.
        std::weak_ptr<IFlyItem> weakItem = item;
        // Keeps the caller's target for the lambda, since the parameter is about to be replaced by
        // the wrapper around it.
        TargetPtr target = to;
        // For a target at x 50 and an offset of -2 the root is sent to 48, which puts a visible
        // part 2 to its right on 50. The weak pointer keeps this function from extending the
        // item's life; once the item is gone, the plain target is used.
        to = std::make_shared<Core::Lerp::AnimationTargetFunc>([target, weakItem] {
            Vec2 p = target->Position();
            if (auto live = weakItem.lock()) {
                Vec2 center = live->GetVisualCenter();
                p.x += center.x;
                p.y += center.y;
            }
            return Vec3{p.x, p.y, 0.f};
        });
        // No co_await lies between showing the projectile and this call, so an item that begins at
        // alpha 0 gets that value before the first processor runs.
        item->OnFlyStart();
        item->SetOrder(index);
    }

    for (const auto& processor : *processors) {
        if (!processor || !processor->Active()) continue;
        // Each processor returns the start for the next one. In a chain A, B, C with B inactive, C
        // starts from what A returned, while the target stays the same for all.
        from = co_await processor->Play(projectile, from, to, index, token);
    }

    // Runs once the whole chain has finished; an exception from a processor skips it. The pose is
    // reset relative to the parent: zero offset, unit scale, no rotation.
    projectile->SetActive(false);
    node->SetLocalPosition({});
    node->SetLocalScale(Vec3::One());
    node->SetLocalRotation(Quaternion::Identity());
}

IFlySystem::Task FlySystem::Play(ObjectPtr projectileInstance, TargetPtr from, TargetPtr to,
                                 FlyProcessorList processors, int index, Token cancellationToken) {
    return Fly(std::move(projectileInstance), std::move(from), std::move(to), std::move(processors), index,
               std::move(cancellationToken));
}

IFlySystem::Task FlySystem::Play(ObjectPtr projectileInstance, TargetPtr to, FlyProcessorList processors,
                                 int index, Token cancellationToken) {
    // Made in a statement of its own: inside the call below, projectileInstance could be moved
    // from before the snapshot reads it, as the order of arguments is unspecified.
    auto from = Snapshot(projectileInstance);
    return Fly(std::move(projectileInstance), std::move(from), std::move(to), std::move(processors), index,
               std::move(cancellationToken));
}

IFlySystem::Task FlySystem::Play(ObjectPtr projectileInstance, TargetPtr from, TargetPtr to,
                                 const std::string& animationName, int index, Token cancellationToken) {
    FlyProcessorList processors;
    try {
        // The name is looked up here and not in the coroutine, because animationName is a
        // reference that may not outlive this call.
        processors = Lookup(animationName);
    } catch (...) {
        return Failed(std::current_exception());
    }
    return Fly(std::move(projectileInstance), std::move(from), std::move(to), std::move(processors), index,
               std::move(cancellationToken));
}

IFlySystem::Task FlySystem::Play(ObjectPtr projectileInstance, TargetPtr to, const std::string& animationName,
                                 int index, Token cancellationToken) {
    FlyProcessorList processors;
    try {
        processors = Lookup(animationName);
    } catch (...) {
        return Failed(std::current_exception());
    }
    // Built only after a successful lookup, and again before projectileInstance is moved.
    auto from = Snapshot(projectileInstance);
    return Fly(std::move(projectileInstance), std::move(from), std::move(to), std::move(processors), index,
               std::move(cancellationToken));
}

IFlySystem::Task FlySystem::Play(ObjectPtr projectileInstance, Vec3 from, Vec3 to,
                                 FlyProcessorList processors, int index, Token cancellationToken) {
    // The z of the start does not reach the projectile, as Fly places it at z 0.
    return Play(std::move(projectileInstance), Point(from), Point(to), std::move(processors), index,
                std::move(cancellationToken));
}

IFlySystem::Task FlySystem::Play(ObjectPtr projectileInstance, Vec3 to, FlyProcessorList processors,
                                 int index, Token cancellationToken) {
    return Play(std::move(projectileInstance), Point(to), std::move(processors), index,
                std::move(cancellationToken));
}

IFlySystem::Task FlySystem::Play(ObjectPtr projectileInstance, Vec3 from, Vec3 to,
                                 const std::string& animationName, int index, Token cancellationToken) {
    return Play(std::move(projectileInstance), Point(from), Point(to), animationName, index,
                std::move(cancellationToken));
}

IFlySystem::Task FlySystem::Play(ObjectPtr projectileInstance, Vec3 to, const std::string& animationName,
                                 int index, Token cancellationToken) {
    return Play(std::move(projectileInstance), Point(to), animationName, index, std::move(cancellationToken));
}

IFlySystem::Task FlySystem::Play(ObjectPtr projectileInstance, NodePtr from, NodePtr to,
                                 FlyProcessorList processors, int index, Token cancellationToken) {
    // Snapshot yields TargetPtr arguments, so the call resolves to the target overload and not to
    // this one again.
    return Play(std::move(projectileInstance), Snapshot(from), Snapshot(to), std::move(processors), index,
                std::move(cancellationToken));
}

IFlySystem::Task FlySystem::Play(ObjectPtr projectileInstance, NodePtr to, FlyProcessorList processors,
                                 int index, Token cancellationToken) {
    return Play(std::move(projectileInstance), Snapshot(to), std::move(processors), index,
                std::move(cancellationToken));
}

IFlySystem::Task FlySystem::Play(ObjectPtr projectileInstance, NodePtr from, NodePtr to,
                                 const std::string& animationName, int index, Token cancellationToken) {
    // A failed lookup comes back through the task here too, because the overload called catches
    // it.
    return Play(std::move(projectileInstance), Snapshot(from), Snapshot(to), animationName, index,
                std::move(cancellationToken));
}

IFlySystem::Task FlySystem::Play(ObjectPtr projectileInstance, NodePtr to, const std::string& animationName,
                                 int index, Token cancellationToken) {
    // The snapshot reads a different pointer from the one being moved, so the order of arguments
    // does not matter here.
    return Play(std::move(projectileInstance), Snapshot(to), animationName, index,
                std::move(cancellationToken));
}

}  // namespace Core::Fly
