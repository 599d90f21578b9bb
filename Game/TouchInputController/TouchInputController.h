#pragma once

#include <memory>
#include <vector>

#include "Engine/Runtime/Signal.h"
#include "Engine/Scene/Math.h"
#include "Game/TouchInputController/TouchInputSettings.h"

namespace Game::TouchInputController {

struct PinchUpdateData {
    Engine::Scene::Vec3 PinchCenter;
    float PinchDistance = 0.f;
    float PinchStartDistance = 0.f;
    // Degrees turned since the previous frame, counter-clockwise positive.
    float PinchAngleDelta = 0.f;
    // Degrees per pixel of change of the finger distance.
    float PinchAngleDeltaNormalized = 0.f;
    // Relative vertical motion of two fingers side by side moving together.
    float PinchTiltDelta = 0.f;
    float PinchTotalFingerMovement = 0.f;
};

// Turns the engine's touches into gestures. It has no frame hook: its owner calls Update
// once per frame. Positions are screen pixels (z 0); distances are relative to the screen,
// sqrt((dx / W)^2 + (dy / H)^2). Click, long-tap and drag-start timing reads the real
// time, the catch-up of a drag the scaled frame time. A listener may destroy the
// controller; the frame then ends at once.
class TouchInputController {
public:
    using Vec3 = Engine::Scene::Vec3;

    explicit TouchInputController(TouchInputSettings settings = {});
    ~TouchInputController();
    TouchInputController(const TouchInputController&) = delete;
    TouchInputController& operator=(const TouchInputController&) = delete;

    void Update();

    const TouchInputSettings& Settings() const { return _settings; }
    bool LongTapStartsDrag() const { return _settings.LongTapStartsDrag; }
    bool IsInputOnLockedArea() const { return _isInputOnLockedArea; }
    // While set during a contact no gesture, press or click is produced; the first frame
    // without touches clears it.
    void SetInputOnLockedArea(bool locked) { _isInputOnLockedArea = locked; }
    float TimeSinceDragStart() const { return _timeSinceDragStart; }
    std::vector<Vec3>& DragFinalMomentumVector() { return _momentum; }

    static float GetRelativeDragDistance(Vec3 a, Vec3 b);
    static float GetPinchDistance(Vec3 a, Vec3 b) { return GetRelativeDragDistance(a, b); }
    static Vec3 GetTouchPositionRelative(Vec3 screen);

    static constexpr float DRAG_DURATION_THRESHOLD = 0.01f;
    static constexpr int MOMENTUM_SAMPLES_COUNT = 5;

    Engine::Runtime::Signal<Vec3> OnFingerDown;
    Engine::Runtime::Signal<> OnFingerUp;
    // clickPosition, isDoubleClick, isLongTap
    Engine::Runtime::Signal<Vec3, bool, bool> OnInputClick;
    Engine::Runtime::Signal<float> OnLongTapProgress;
    // pos, isLongTap
    Engine::Runtime::Signal<Vec3, bool> OnDragStart;
    // dragPosStart, dragPosCurrent, correctionOffset
    Engine::Runtime::Signal<Vec3, Vec3, Vec3> OnDragUpdate;
    // dragStopPos, dragFinalMomentum (pixels per frame)
    Engine::Runtime::Signal<Vec3, Vec3> OnDragStop;
    // pinchCenter, p1, p2, pinchDistance
    Engine::Runtime::Signal<Vec3, Vec3, Vec3, float> OnPinchStart;
    // pinchCenter, p1, p2, pinchDistance, pinchStartDistance
    Engine::Runtime::Signal<Vec3, Vec3, Vec3, float, float> OnPinchUpdate;
    Engine::Runtime::Signal<PinchUpdateData> OnPinchUpdateExtended;
    Engine::Runtime::Signal<> OnPinchStop;
    Engine::Runtime::Signal<> OnTick;

private:
    // Each returns false once a listener has destroyed the controller.
    bool Gestures(int touches, bool& postPinchDragStart);
    bool DragStart(Vec3 position, bool isLongTap);
    bool DragUpdate(Vec3 position);
    bool DragStop(Vec3 position);
    bool PinchStart();
    bool PinchUpdate();
    bool PinchStop();
    template <class... Args, class... Values>
    bool Raise(const Engine::Runtime::Signal<Args...>& signal, Values... values) {
        if (signal.Count() == 0) return true;
        const auto alive = _alive;
        signal.Invoke(values...);
        return *alive;
    }

    TouchInputSettings _settings;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    float _lastFingerDownTimeReal = 0.f;
    // No click yet: the first click is never a double click, however early it comes.
    bool _hasClicked = false;
    float _lastClickTimeReal = 0.f;
    bool _wasFingerDownLastFrame = false;
    Vec3 _lastFinger0DownPos;
    bool _isDragging = false;
    Vec3 _dragStartPos;
    Vec3 _dragStartOffset;
    std::vector<Vec3> _momentum;
    float _pinchStartDistance = 1.f;
    Vec3 _pinchStartPositions[2];
    Vec3 _touchPositionLastFrame[2];
    Vec3 _pinchRotationVectorStart;
    Vec3 _pinchVectorLastFrame;
    float _totalFingerMovement = 0.f;
    bool _wasDraggingLastFrame = false;
    bool _wasPinchingLastFrame = false;
    bool _isPinching = false;
    bool _isInputOnLockedArea = false;
    float _timeSinceDragStart = 0.f;
    bool _isClickPrevented = false;
    bool _isFingerDown = false;
};

}  // namespace Game::TouchInputController
