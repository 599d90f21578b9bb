#pragma once

#include "Core/Lerp/MotionMode.h"
#include "Core/Lerp/TimeSource.h"
#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Tween/Ease.h"

namespace Core::Lerp {

// Settings of one curve-shaped move. Curves run over [0, 1] of the eased progress.
struct LerpAnimation {
    static Engine::Animation::AnimationCurve Flat(float value) {
        return Engine::Animation::AnimationCurve::Constant(0.f, 1.f, value);
    }

    Core::Lerp::TimeSource TimeSource = Core::Lerp::TimeSource::Time;
    float Time = 1.f;
    float Speed = 1.f;
    Engine::Tween::Ease Easing = Engine::Tween::Ease::Linear;
    float RandomDelay = 0.f;
    float RandomAdditionalDuration = 0.f;
    Core::Lerp::MotionMode MotionMode = Core::Lerp::MotionMode::Relative;
    Engine::Animation::AnimationCurve PositionCurveX = Flat(0.f);
    Engine::Animation::AnimationCurve PositionCurveY = Flat(0.f);
    Engine::Animation::AnimationCurve PositionCurveZ = Flat(0.f);
    bool DisableRotation = false;
    Engine::Animation::AnimationCurve RotationCurveX = Flat(0.f);
    Engine::Animation::AnimationCurve RotationCurveY = Flat(0.f);
    Engine::Animation::AnimationCurve RotationCurveZ = Flat(0.f);
    bool UseNearestRotationX = false;
    bool UseNearestRotationY = false;
    bool UseNearestRotationZ = false;
    bool DisableScale = false;
    Engine::Animation::AnimationCurve ScaleCurveXY = Flat(1.f);
    Engine::Animation::AnimationCurve AlphaCurve = Flat(1.f);
    bool MirrorHorizontal = true;
    bool MirrorVertical = true;

    bool IsTimeSourceTime() const { return TimeSource == Core::Lerp::TimeSource::Time; }
    bool IsTimeSourceDistance() const { return TimeSource == Core::Lerp::TimeSource::Distance; }
};

}  // namespace Core::Lerp
