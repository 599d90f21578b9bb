/*
 * Plays a curve-shaped move of one node. Play builds a sequence, made of an optional hold on the
 * start point and then a progress tween, and awaits it. On each step the tween's setter reads the
 * start and target poses, Sample blends them with the curves and Animate writes the result to the
 * node. The play's data sits in one shared const object that the tween callbacks keep alive, while
 * _animator lets Stop and Kill reach the latest sequence.
 */
#include "Core/Lerp/LerpAnimator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Core/Lerp/ILerpAnimatorAlpha.h"
#include "Engine/Log/Log.h"
#include "Engine/Random/Random.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Object.h"
#include "Engine/Tasks/OperationCanceledException.h"
#include "Engine/Tween/TweenCancelBehaviour.h"
#include "Engine/Tween/Tweens.h"

namespace Core::Lerp {

using Engine::Scene::Quaternion;
using Engine::Scene::Vec2;
using Engine::Scene::Vec3;
using Engine::Tasks::CancellationToken;
using Engine::Tasks::Task;
using Engine::Tween::Sequence;
using Engine::Tween::Tweens;

namespace {

constexpr float Rad2Deg = 57.29577951308232f;

// Angle of dir in degrees, counted from the positive x axis. acos covers just 0 to 180, so a
// negative y takes the other half: (0, -1) gives acos 90 and returns 270. A zero vector gives 0
// instead of dividing by zero.
float DirectionAngle(Vec2 dir) {
    double length = std::sqrt(static_cast<double>(dir.x) * dir.x + static_cast<double>(dir.y) * dir.y);
    float unsigned_ = 0.f;
    if (length >= 1e-15) {
        double c = std::clamp(static_cast<double>(dir.x) / length, -1.0, 1.0);
        unsigned_ = static_cast<float>(std::acos(c)) * Rad2Deg;
    }
    return dir.y < 0.f ? 360.f - unsigned_ : unsigned_;
}

// Blends one axis and adds the curve's degrees. From 350 to 10 at r = 0.5, nearest makes n = 370
// and yields 360; without it the result is 180.
float RotationAxis(float a, float b, bool nearest, float r, float curve) {
    float n = nearest ? a + LerpAnimator::GetNearestRotationDelta(a, b) : b;
    return a + r * (n - a) + curve;
}

}  // namespace

void LerpAnimator::Stop(bool complete) {
    // The member is emptied before Kill, because completing can run a callback that calls back
    // into this animator; it then finds no sequence to stop a second time.
    auto sequence = std::move(_animator);
    _animator = nullptr;
    if (sequence) sequence->Kill(complete);
}

void LerpAnimator::Kill() {
    if (_animator) _animator->Kill(false);
}

void LerpAnimator::Dispose() {
    Stop(true);
}

float LerpAnimator::GetNearestRotationDelta(float from, float to) {
    // fmod keeps the sign of its first argument, so negative results are shifted up first. From 10
    // to 350: 340, then -20. Exactly half a turn stays +180.
    float delta = std::fmod(to - from, 360.f);
    if (delta < 0.f) delta += 360.f;
    if (delta > 180.f) delta -= 360.f;
    return delta;
}

Vec3 LerpAnimator::RotatePointAroundPivot(Vec3 point, Vec3 pivot, Vec3 angles) {
    return Quaternion::Euler(angles) * (point - pivot) + pivot;
}

float LerpAnimator::GetDuration(const Engine::Scene::Transform& node, const IAnimationTarget& target) const {
    // Without an animation the duration is 0.
    if (!Animation) return 0.f;
    if (!Animation->IsTimeSourceDistance()) return Animation->Time;
    Vec2 p = target.Position();
    Vec3 local = node.InverseTransformPoint({p.x, p.y, 0.f});
    return Vec3::Distance(node.LocalPosition(), local) / Animation->Speed;
}

AnimationData LerpAnimator::Sample(const AnimationData& from, const AnimationData& to, float value) const {
    return Sample(*Animation, from, to, value);
}

AnimationData LerpAnimator::Sample(const LerpAnimation& animation, const AnimationData& a,
                                   const AnimationData& b, float v) {
    Vec2 dir{b.Position.x - a.Position.x, b.Position.y - a.Position.y};
    float dist = Vec3::Distance(a.Position, b.Position);
    float sign = 1.f;
    // Going left and down with both flags set flips twice, which leaves the sign as it was.
    if (dir.x < 0.f && animation.MirrorVertical) sign = -sign;
    if (dir.y < 0.f && animation.MirrorHorizontal) sign = -sign;
    float angle = DirectionAngle(dir);
    Vec3 offset = RotatePointAroundPivot(
        {animation.PositionCurveX.Evaluate(v) * dist, sign * animation.PositionCurveY.Evaluate(v) * dist,
         animation.PositionCurveZ.Evaluate(v) * dist},
        Vec3{}, {0.f, 0.f, angle});
    // Easing may overshoot [0, 1]. The straight part is clamped, while the curves get the raw
    // value: at v = 1.1, r is 1 and the curves are evaluated at 1.1.
    float r = std::clamp(v, 0.f, 1.f);

    AnimationData pose;
    if (animation.DisableRotation) {
        pose.Rotation = a.Rotation;
    } else {
        pose.Rotation = {
            RotationAxis(a.Rotation.x, b.Rotation.x, animation.UseNearestRotationX, r,
                         animation.RotationCurveX.Evaluate(v)),
            RotationAxis(a.Rotation.y, b.Rotation.y, animation.UseNearestRotationY, r,
                         animation.RotationCurveY.Evaluate(v)),
            RotationAxis(a.Rotation.z, b.Rotation.z, animation.UseNearestRotationZ, r,
                         animation.RotationCurveZ.Evaluate(v)),
        };
    }
    float scale = animation.DisableScale ? 1.f : animation.ScaleCurveXY.Evaluate(v);
    // Scales the start's x and y and keeps its z; the target's scale plays no part.
    pose.Scale = {a.Scale.x * scale, a.Scale.y * scale, a.Scale.z};
    // Start poses built by AnimationData carry alpha 0, so for them the curve's value is the
    // alpha.
    pose.Alpha = a.Alpha + animation.AlphaCurve.Evaluate(v);
    switch (animation.MotionMode) {
        case MotionMode::Relative:
            pose.Position = a.Position + r * (b.Position - a.Position) + offset;
            break;
        case MotionMode::Absolute:
            pose.Position = a.Position + offset;
            break;
        // A mode outside the enumeration, possible since documents store numbers, moves in a
        // straight line without offsets.
        default:
            pose.Position = a.Position + r * (b.Position - a.Position);
            break;
    }
    return pose;
}

// local must match the space the pose was sampled in. Scale is local either way.
void LerpAnimator::Animate(const AnimationData& pose, Engine::Scene::Transform& node, bool local) {
    if (local) {
        node.SetLocalPosition(pose.Position);
        node.SetLocalEulerAngles(pose.Rotation);
    } else {
        node.SetPosition(pose.Position);
        node.SetEulerAngles(pose.Rotation);
    }
    node.SetLocalScale(pose.Scale);
    if (auto alpha = node.GetComponent<ILerpAnimatorAlpha>()) alpha->SetAlpha(pose.Alpha);
}

std::shared_ptr<Engine::Tween::Tweener<float>> LerpAnimator::ProgressTween(
    const LerpAnimation& animation, const std::shared_ptr<const LerpAnimatorData>& data,
    const std::optional<AnimationData>& fixedStart, bool local, float duration) {
    // Captures copies, because the arguments may be gone when the tween runs. SourceLerp is
    // dereferenced only without a fixed start, so it may be null when one is given.
    auto setter = [animation, data, fixedStart, local](const float& v) {
        if (!Engine::Scene::IsAlive(data->Source)) return;
        AnimationData start = fixedStart ? *fixedStart : AnimationData::FromTarget(*data->SourceLerp, local);
        AnimationData pose = Sample(animation, start, data->TargetToAnimationData(local), v);
        Animate(pose, *data->Source, local);
    };
    auto tween = Tweens::FromTo<float>(std::move(setter), 0.f, 1.f, duration)->SetEase(animation.Easing);
    if (data->Callback) tween->OnComplete(data->Callback);
    return tween;
}

Task<> LerpAnimator::AwaitSequence(std::shared_ptr<Sequence> sequence, CancellationToken token) {
    // The sequence already exists at this point, so it is killed before the throw skips the wait.
    if (token.IsCancellationRequested()) {
        sequence->Kill(false);
        throw Engine::Tasks::OperationCanceledException(token);
    }
    co_await sequence->AwaitCompletion(token, Engine::Tween::TweenCancelBehaviour::Kill);
}

Task<> LerpAnimator::Play(LerpAnimatorData data, bool local, CancellationToken token) {
    // Held in the coroutine frame, so the animator survives until the wait ends.
    auto self = shared_from_this();
    // Returns before Stop, so a running play is left alone.
    if (!Animation) {
        Engine::Log::Warning(AnimationNotSet);
        co_return;
    }
    if (StopPrevious) Stop(true);

    // Copied after Stop, whose callbacks may change Animation. Later changes to the settings do
    // not touch this play.
    const LerpAnimation animation = *Animation;
    auto shared = std::make_shared<const LerpAnimatorData>(std::move(data));
    // Fixed once at the start, even if the target moves later. Time 1 with
    // RandomAdditionalDuration 0.5 and a draw of 0.4 gives 1.2.
    float duration = GetDuration(*shared->Source, *shared->Target) +
                     Engine::Random::Value() * animation.RandomAdditionalDuration;
    float delay = shared->Delay + Engine::Random::Value() * animation.RandomDelay;

    auto sequence = Tweens::NewSequence();
    // Weak, so the link test itself does not keep the node alive.
    std::weak_ptr<Engine::Scene::Transform> node = shared->Source;
    sequence->SetLink([node] { return Engine::Scene::IsAlive(node); });
    if (delay > 0.f) {
        // The node waits on the start point, which may move.
        auto hold = [shared](const float&) {
            if (!Engine::Scene::IsAlive(shared->Source)) return;
            Vec2 p = shared->SourceLerp->Position();
            shared->Source->SetPosition({p.x, p.y, 0.f});
        };
        sequence->Append(
            Tweens::FromTo<float>(std::move(hold), 0.f, 1.f, delay)->SetEase(Engine::Tween::Ease::Linear));
    }
    sequence->Append(ProgressTween(animation, shared, std::nullopt, local, duration));
    _animator = sequence;
    co_await AwaitSequence(sequence, token);
}

}  // namespace Core::Lerp
