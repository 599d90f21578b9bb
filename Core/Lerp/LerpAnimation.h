/*
 * Holds the tunable settings of a move and lists them for a visitor through Describe. LerpAnimator
 * reads them when it works out the duration and samples a pose. With the defaults a node flies
 * straight to its target at linear pace, with its start scale and alpha 1.
 */
#pragma once

#include "Core/Lerp/JsonConverterAnimationCurve.h"
#include "Core/Lerp/MotionMode.h"
#include "Core/Lerp/TimeSource.h"
#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Tween/Ease.h"

namespace Core::Lerp {

// Settings of one curve-shaped move. Curves run over [0, 1] of the eased progress. In
// documents the members keep their names; curves are written as JsonConverterAnimationCurve
// texts and enumerations as numbers.
struct LerpAnimation {
    // A curve with the same value over the whole of [0, 1].
    static Engine::Animation::AnimationCurve Flat(float value) {
        return Engine::Animation::AnimationCurve::Constant(0.f, 1.f, value);
    }

    // The member hides the type of the same name inside this struct, hence the qualified names.
    Core::Lerp::TimeSource TimeSource = Core::Lerp::TimeSource::Time;
    float Time = 1.f;
    // Read with the Distance time source, where Time is ignored. It is a divisor, so it must be
    // above zero for a finite duration.
    float Speed = 1.f;
    Engine::Tween::Ease Easing = Engine::Tween::Ease::Linear;
    float RandomDelay = 0.f;
    float RandomAdditionalDuration = 0.f;
    Core::Lerp::MotionMode MotionMode = Core::Lerp::MotionMode::Relative;
    // Offsets are fractions of the start-to-target distance: 0.2 over a distance of 10 gives 2. X
    // runs along the flight direction, Y across it.
    Engine::Animation::AnimationCurve PositionCurveX = Flat(0.f);
    Engine::Animation::AnimationCurve PositionCurveY = Flat(0.f);
    Engine::Animation::AnimationCurve PositionCurveZ = Flat(0.f);
    bool DisableRotation = false;
    Engine::Animation::AnimationCurve RotationCurveX = Flat(0.f);
    Engine::Animation::AnimationCurve RotationCurveY = Flat(0.f);
    Engine::Animation::AnimationCurve RotationCurveZ = Flat(0.f);
    // Turns the short way round: 350 to 10 passes 360 instead of going back through 180.
    bool UseNearestRotationX = false;
    bool UseNearestRotationY = false;
    bool UseNearestRotationZ = false;
    bool DisableScale = false;
    Engine::Animation::AnimationCurve ScaleCurveXY = Flat(1.f);
    Engine::Animation::AnimationCurve AlphaCurve = Flat(1.f);
    // Flips the Y offset when the target lies below the start; MirrorVertical does so when it lies
    // to the left.
    bool MirrorHorizontal = true;
    bool MirrorVertical = true;

    template <class V>
    void Describe(V& v) {
        // Lives only until Describe returns, so a visitor must not keep a reference to it.
        const JsonConverterAnimationCurve curve;
        v("TimeSource", TimeSource);
        v("Time", Time);
        v("Speed", Speed);
        v("Easing", Easing);
        v("RandomDelay", RandomDelay);
        v("RandomAdditionalDuration", RandomAdditionalDuration);
        v("MotionMode", MotionMode);
        v("PositionCurveX", PositionCurveX, curve);
        v("PositionCurveY", PositionCurveY, curve);
        v("PositionCurveZ", PositionCurveZ, curve);
        v("DisableRotation", DisableRotation);
        v("RotationCurveX", RotationCurveX, curve);
        v("RotationCurveY", RotationCurveY, curve);
        v("RotationCurveZ", RotationCurveZ, curve);
        v("UseNearestRotationX", UseNearestRotationX);
        v("UseNearestRotationY", UseNearestRotationY);
        v("UseNearestRotationZ", UseNearestRotationZ);
        v("DisableScale", DisableScale);
        v("ScaleCurveXY", ScaleCurveXY, curve);
        v("AlphaCurve", AlphaCurve, curve);
        v("MirrorHorizontal", MirrorHorizontal);
        v("MirrorVertical", MirrorVertical);
    }

    bool IsTimeSourceTime() const { return TimeSource == Core::Lerp::TimeSource::Time; }
    bool IsTimeSourceDistance() const { return TimeSource == Core::Lerp::TimeSource::Distance; }
};

}  // namespace Core::Lerp
