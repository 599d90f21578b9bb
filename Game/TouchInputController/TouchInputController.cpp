/*
 * Compares each frame's touches with the state left by the previous one and raises press, click,
 * long-tap, drag and pinch signals. Update runs Gestures first and only then stores this frame's
 * finger position and flags, so that order must hold. Gestures settles pinches before drags, and
 * drags before presses and clicks, since a running gesture suppresses the later kinds. A false
 * result from a step means that a listener destroyed the controller, and the callers return
 * without touching a member again.
 */
#include "Game/TouchInputController/TouchInputController.h"

#include <algorithm>
#include <cmath>

#include "Engine/Render/Screen.h"
#include "Engine/Runtime/Time.h"
#include "Game/TouchInputController/TouchWrapper.h"

namespace Game::TouchInputController {

using Engine::Scene::Mathf;
using Engine::Scene::Vec3;

namespace {

float RealTime() {
    return static_cast<float>(Engine::Runtime::Time::RealtimeSinceStartup());
}

Vec3 Touch0Position() {
    const auto touch = TouchWrapper::Touch0();
    return touch ? touch->Position : Vec3{};
}

Vec3 Direction(Vec3 v) {
    return v.Length() > 1e-5f ? v / v.Length() : Vec3{};
}

float Sign(float v) {
    return v >= 0.f ? 1.f : -1.f;
}

}  // namespace

TouchInputController::TouchInputController(TouchInputSettings settings) : _settings(settings) {}

// Raise holds its own reference to this flag across the listener calls, so it can still read false
// after the members are gone.
TouchInputController::~TouchInputController() {
    *_alive = false;
}

// On a 1000 by 2000 screen, a move of 30 pixels across and 80 up becomes (0.03, 0.04), a distance
// of 0.05; z plays no part.
float TouchInputController::GetRelativeDragDistance(Vec3 a, Vec3 b) {
    const Vec3 relative = GetTouchPositionRelative(a - b);
    return std::sqrt(relative.x * relative.x + relative.y * relative.y);
}

Vec3 TouchInputController::GetTouchPositionRelative(Vec3 screen) {
    return {screen.x / static_cast<float>(Engine::Render::Screen::Width()),
            screen.y / static_cast<float>(Engine::Render::Screen::Height()), screen.z};
}

void TouchInputController::Update() {
    const int touches = TouchWrapper::TouchCount();
    if (touches == 0) _isInputOnLockedArea = false;
    const bool locked = touches > 0 && _isInputOnLockedArea;

    bool postPinchDragStart = false;
    if (!locked && !Gestures(touches, postPinchDragStart)) return;

    // Momentum: the latest per-frame movements of the drag.
    if (_isDragging && touches >= 1 && !postPinchDragStart) {
        // Must precede the refresh of _lastFinger0DownPos below, or each sample would be zero. The
        // frame that turns a pinch into a drag is left out because the stored position may belong
        // to the other finger.
        _momentum.push_back(Touch0Position() - _lastFinger0DownPos);
        if (static_cast<int>(_momentum.size()) > MOMENTUM_SAMPLES_COUNT) _momentum.erase(_momentum.begin());
    }

    if (locked) {
        // _wasFingerDownLastFrame keeps its value while locked: a contact locked from its first
        // frame leaves it false and so ends without a click.
        if (_wasFingerDownLastFrame) _lastFinger0DownPos = Touch0Position();
    } else {
        _wasFingerDownLastFrame = touches > 0;
        if (touches > 0) _lastFinger0DownPos = Touch0Position();
    }
    _wasDraggingLastFrame = _isDragging;
    _wasPinchingLastFrame = _isPinching;

    if (touches == 0) {
        // Cleared after Gestures has read it, so the release that ends a drag or pinch does not
        // also count as a click.
        _isClickPrevented = false;
        // Pairs OnFingerUp with an earlier OnFingerDown: a contact that begins with two fingers at
        // once goes straight to a pinch and raises neither.
        if (_isFingerDown) {
            _isFingerDown = false;
            if (!Raise(OnFingerUp)) return;
        }
    }
    Raise(OnTick);
}

bool TouchInputController::Gestures(int touches, bool& postPinchDragStart) {
    if (_isPinching) {
        if (touches <= 1) {
            _isPinching = false;
            if (!PinchStop()) return false;
        } else {
            // Three or more fingers pause the pinch without ending it; updates resume at two.
            return touches != 2 || PinchUpdate();
        }
    } else if (touches == 2) {
        _isPinching = true;
        return PinchStart();
    }

    const float now = RealTime();
    // _wasPinchingLastFrame still holds the previous frame's value, so the frame that ends a pinch
    // also starts the drag, with no time or distance threshold.
    if (_wasPinchingLastFrame && touches >= 1) {
        // The finger left on the board carries on as a new drag.
        _isDragging = true;
        _dragStartPos = Touch0Position();
        postPinchDragStart = true;
        if (!DragStart(_dragStartPos, false)) return false;
    } else if (_wasFingerDownLastFrame && touches >= 1 && !_isDragging) {
        const float distance = GetRelativeDragDistance(Touch0Position(), _dragStartPos);
        const float held = now - _lastFingerDownTimeReal;
        const float threshold = _settings.ClickDurationThreshold;
        // Held 0.35 s against a threshold of 0.7 s gives 0.5; a zero threshold reports 0 instead
        // of dividing by it.
        const float progress = Mathf::NearlyEqual(threshold, 0.f) ? 0.f : Mathf::Clamp01(held / threshold);
        if (!Raise(OnLongTapProgress, progress)) return false;
        const bool isLongTap = held > threshold;
        if ((held >= DRAG_DURATION_THRESHOLD && distance >= _settings.DragStartDistanceThresholdRelative) ||
            (isLongTap && _settings.LongTapStartsDrag)) {
            // The drag starts at the previous frame's position, and the way from the press to
            // there becomes the offset. Pressed at x 100, at 140 last frame and 160 now: start
            // 140, offset 40, and this frame's update already reports 160.
            _dragStartOffset = _lastFinger0DownPos - _dragStartPos;
            _dragStartPos = _lastFinger0DownPos;
            _isDragging = true;
            if (!DragStart(_dragStartPos, isLongTap)) return false;
        }
    }

    if (_isDragging) {
        if (touches >= 1 && !DragUpdate(Touch0Position())) return false;
        if (_isDragging && touches == 0) {
            _isDragging = false;
            if (!DragStop(_lastFinger0DownPos)) return false;
        }
    }

    if (_isPinching || _isDragging || _wasPinchingLastFrame || _wasDraggingLastFrame || _isClickPrevented)
        return true;
    if (!_wasFingerDownLastFrame && touches >= 1) {
        _lastFingerDownTimeReal = now;
        _dragStartPos = Touch0Position();
        _isFingerDown = true;
        const auto average = TouchWrapper::AverageTouchPos();
        return Raise(OnFingerDown, Vec3{average.x, average.y, 0.f});
    }
    if (_wasFingerDownLastFrame && touches == 0) {
        // The gap runs from release to release and each click restarts it: with 0.5 s, releases at
        // 0, 0.4 and 0.8 s give a single, a double and another double click.
        const bool isDoubleClick =
            _hasClicked && now - _lastClickTimeReal < _settings.DoubleClickDurationThreshold;
        const bool isLongTap = now - _lastFingerDownTimeReal > _settings.ClickDurationThreshold;
        _hasClicked = true;
        _lastClickTimeReal = now;
        return Raise(OnInputClick, _lastFinger0DownPos, isDoubleClick, isLongTap);
    }
    return true;
}

bool TouchInputController::DragStart(Vec3 position, bool isLongTap) {
    _isClickPrevented = true;
    _timeSinceDragStart = 0.f;
    _momentum.clear();
    return Raise(OnDragStart, position, isLongTap);
}

bool TouchInputController::DragUpdate(Vec3 position) {
    if (OnDragUpdate.Count() == 0) return true;
    _timeSinceDragStart += Engine::Runtime::Time::DeltaTime();
    // What the finger moved before the drag was recognised is handed over during 0.1 s.
    const float share = Mathf::Clamp01(10.f * _timeSinceDragStart);
    // At 0.05 s half the offset is passed, from 0.1 s on all of it.
    return Raise(OnDragUpdate, _dragStartPos, position, _dragStartOffset * share);
}

bool TouchInputController::DragStop(Vec3 position) {
    Vec3 momentum{};
    // The mean of the stored per-frame moves: (10, 0) and (20, 0) give (15, 0). A drag released
    // before a sample was taken gives zero.
    for (const Vec3& sample : _momentum) momentum += sample;
    if (!_momentum.empty()) momentum /= static_cast<float>(_momentum.size());
    _momentum.clear();
    return Raise(OnDragStop, position, momentum);
}

bool TouchInputController::PinchStart() {
    const auto touches = TouchWrapper::Touches();
    const Vec3 t0 = touches[0].Position;
    const Vec3 t1 = touches[1].Position;
    _pinchStartPositions[0] = _touchPositionLastFrame[0] = t0;
    _pinchStartPositions[1] = _touchPositionLastFrame[1] = t1;
    _pinchStartDistance = GetPinchDistance(t0, t1);
    _isClickPrevented = true;
    _pinchRotationVectorStart = _pinchVectorLastFrame = t1 - t0;
    _totalFingerMovement = 0.f;
    return Raise(OnPinchStart, (t0 + t1) / 2.f, t0, t1, _pinchStartDistance);
}

bool TouchInputController::PinchUpdate() {
    const auto touches = TouchWrapper::Touches();
    const Vec3 t0 = touches[0].Position;
    const Vec3 t1 = touches[1].Position;
    const float distance = GetPinchDistance(t0, t1);
    const Vec3 v = t1 - t0;
    const Vec3 last = _pinchVectorLastFrame;

    float angle = 0.f;
    if (!Mathf::NearlyEqual((last - v).Length(), 0.f)) {
        const float lengths = last.Length() * v.Length();
        if (lengths >= 1e-15f) {
            // Rounding can push the quotient slightly past 1, where acos returns NaN.
            const float cosine = Mathf::Clamp(Vec3::Dot(last, v) / lengths, -1.f, 1.f);
            angle = std::acos(cosine) * Mathf::Rad2Deg;
            // acos carries no sense of rotation, so the cross product supplies the sign: from
            // (100, 0) to (0, 110) its z is positive, giving +90 degrees and, with a length change
            // of 10, a normalized 9.
            if (Vec3::Cross(last, v).z < 0.f) angle = -angle;
        }
    }
    const float lengthChange = std::fabs(last.Length() - v.Length());
    const float angleNormalized = Mathf::NearlyEqual(lengthChange, 0.f) ? 0.f : angle / lengthChange;

    const Vec3 r0 = GetTouchPositionRelative(t0 - _touchPositionLastFrame[0]);
    const Vec3 r1 = GetTouchPositionRelative(t1 - _touchPositionLastFrame[1]);
    const float c0 = Direction(r0).y;
    const float c1 = Direction(r1).y;
    float tilt = 0.f;
    // Tilt counts only when both fingers move mostly vertically the same way and the line between
    // them is flat enough; moves of 0.02 and 0.04 then give 0.03.
    if (Sign(c0) == Sign(c1) && std::fabs(c0) > _settings.TiltMoveDotThreshold &&
        std::fabs(c1) > _settings.TiltMoveDotThreshold &&
        std::fabs(Direction(v).x) >= _settings.TiltHorizontalDotThreshold) {
        tilt = (r0.y + r1.y) / 2.f;
    }
    _totalFingerMovement += r0.Length() + r1.Length();

    // Becomes the base of the next frame's deltas, stored before the signals because a listener
    // may destroy the controller.
    _pinchVectorLastFrame = v;
    _touchPositionLastFrame[0] = t0;
    _touchPositionLastFrame[1] = t1;
    const Vec3 center = (t0 + t1) / 2.f;
    if (!Raise(OnPinchUpdate, center, t0, t1, distance, _pinchStartDistance)) return false;
    return Raise(OnPinchUpdateExtended, PinchUpdateData{center, distance, _pinchStartDistance, angle,
                                                        angleNormalized, tilt, _totalFingerMovement});
}

bool TouchInputController::PinchStop() {
    // Drops the offset of an earlier drag, so the drag that follows the pinch has no catch-up.
    _dragStartOffset = Vec3{};
    return Raise(OnPinchStop);
}

}  // namespace Game::TouchInputController
