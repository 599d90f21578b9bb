/*
 * Bundles the node to move, its start and target points, the delay and the completion callback for
 * one play. Animators move it into a shared const object, so changes have to be made before Play.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "Core/Lerp/AnimationData.h"
#include "Core/Lerp/IAnimationTarget.h"
#include "Engine/Scene/Math.h"
#include "Engine/Scene/Transform.h"

namespace Core::Lerp {

// What one play moves (Source), from where (SourceLerp) and to where (Target).
struct LerpAnimatorData {
    using Callback_t = std::function<void()>;

    // Leaves SourceLerp null. That suits SequenceAnimator, which takes the start pose from the
    // node itself; LerpAnimator::Play needs the other constructor.
    LerpAnimatorData(std::shared_ptr<Engine::Scene::Transform> source,
                     std::shared_ptr<IAnimationTarget> target, float delay = 0.f, Callback_t callback = {})
        : Callback(std::move(callback)), Source(std::move(source)), Target(std::move(target)), Delay(delay) {}
    LerpAnimatorData(std::shared_ptr<Engine::Scene::Transform> source,
                     std::shared_ptr<IAnimationTarget> sourceLerp, std::shared_ptr<IAnimationTarget> target,
                     float delay = 0.f, Callback_t callback = {})
        : Callback(std::move(callback)),
          Source(std::move(source)),
          SourceLerp(std::move(sourceLerp)),
          Target(std::move(target)),
          Delay(delay) {}

    // The angles are used as given in whichever space the play runs, local or world.
    void OverrideTargetRotation(Engine::Scene::Vec3 rotation) { _targetRotationOverride = rotation; }

    // The target pose: alpha 1, the rotation override when set.
    AnimationData TargetToAnimationData(bool local) const {
        AnimationData pose = AnimationData::FromTarget(*Target, local);
        if (_targetRotationOverride) pose.Rotation = *_targetRotationOverride;
        pose.Alpha = 1.f;
        return pose;
    }

    // Attached to the progress tween's completion; an empty one is skipped.
    Callback_t Callback;
    std::shared_ptr<Engine::Scene::Transform> Source;
    std::shared_ptr<IAnimationTarget> SourceLerp;
    std::shared_ptr<IAnimationTarget> Target;
    float Delay = 0.f;

private:
    // Empty means the target's own rotation; a zero vector still counts as an override.
    std::optional<Engine::Scene::Vec3> _targetRotationOverride;
};

}  // namespace Core::Lerp
