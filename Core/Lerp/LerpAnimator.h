#pragma once

#include <memory>
#include <optional>

#include "Core/Lerp/AnimationData.h"
#include "Core/Lerp/IAnimationTarget.h"
#include "Core/Lerp/LerpAnimation.h"
#include "Core/Lerp/LerpAnimatorData.h"
#include "Engine/Scene/Math.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/Tweener.h"

namespace Core::Lerp {

// Moves one node from a start target to a (possibly moving) target along the path that
// the animation's curves shape; both targets are read again on every update. Main thread.
//
// Own it through shared_ptr: a play keeps its animator alive while it runs.
class LerpAnimator : public std::enable_shared_from_this<LerpAnimator> {
public:
    static constexpr const char* AnimationNotSet = "[Lerp Animator] Animation is not set!";

    LerpAnimator() = default;
    virtual ~LerpAnimator() = default;
    LerpAnimator(const LerpAnimator&) = delete;
    LerpAnimator& operator=(const LerpAnimator&) = delete;

    // Ends the running sequence; complete first jumps it to its end (final pose, callbacks).
    virtual void Stop(bool complete);
    // Ends the running sequence where it stands.
    virtual void Kill();
    virtual void Dispose();
    // Completes when the move has finished or was stopped, killed or cancelled; fails
    // with OperationCanceledException only when the token was cancelled before the wait.
    // data.SourceLerp is required.
    virtual Engine::Tasks::Task<> Play(LerpAnimatorData data, bool local,
                                       Engine::Tasks::CancellationToken token);

    void SetAnimation(LerpAnimation animation) { Animation = std::move(animation); }

    float GetDuration(const Engine::Scene::Transform& node, const IAnimationTarget& target) const;
    // Animation must be set.
    AnimationData Sample(const AnimationData& from, const AnimationData& to, float value) const;
    static AnimationData Sample(const LerpAnimation& animation, const AnimationData& from,
                                const AnimationData& to, float value);
    static void Animate(const AnimationData& pose, Engine::Scene::Transform& node, bool local);

    static Engine::Scene::Vec3 RotatePointAroundPivot(Engine::Scene::Vec3 point, Engine::Scene::Vec3 pivot,
                                                      Engine::Scene::Vec3 angles);
    // to - from wrapped into [0, 360], then into (-180, 180].
    static float GetNearestRotationDelta(float from, float to);

    std::optional<LerpAnimation> Animation;
    bool StopPrevious = true;

protected:
    // Awaits a started sequence: a cancel during the wait kills it and ends normally; a
    // token cancelled already kills it and throws.
    static Engine::Tasks::Task<> AwaitSequence(std::shared_ptr<Engine::Tween::Sequence> sequence,
                                               Engine::Tasks::CancellationToken token);
    // The 0 to 1 progress tween that poses data.Source on each update: from fixedStart when
    // given, else from data.SourceLerp read again each time.
    static std::shared_ptr<Engine::Tween::Tweener<float>> ProgressTween(
        const LerpAnimation& animation, const std::shared_ptr<const LerpAnimatorData>& data,
        const std::optional<AnimationData>& fixedStart, bool local, float duration);

private:
    std::shared_ptr<Engine::Tween::Sequence> _animator;
};

}  // namespace Core::Lerp
