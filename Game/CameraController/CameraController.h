#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "Core/Events/EventDispatcher.h"
#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Container/IDisposable.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Container/ITickable.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Math.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tween/Ease.h"
#include "Game/CameraController/CameraAnimation.h"
#include "Game/CameraController/CameraControllerSettings.h"
#include "Tools/Splines/CatmullRom.h"

namespace Game::CameraController {

// Moves one orthographic camera over a flat world: pans under a dragging finger, zooms
// between two pinching fingers or about a pointer, glides on after release, holds the view
// inside a rectangle with rubber-band margins and springs back, and plays scroll and zoom
// animations. Every movement goes out as a ScrollEvent. It knows no touches: the editor's
// camera adapter turns gestures into the Begin/Update/End calls. Main thread only.
class CameraController final : public std::enable_shared_from_this<CameraController>,
                               public Engine::Container::IInjectable,
                               public Engine::Container::ITickable,
                               public Engine::Container::IDisposable {
public:
    using Vec2 = Engine::Scene::Vec2;
    using Vec3 = Engine::Scene::Vec3;

    // The event bus, the camera bound as "CameraGameplay" and the settings when bound.
    void Inject(Engine::Container::Injector& injector) override;
    // The world rectangle the view may cover, where the camera starts and how much it shows.
    void Initialize(Vec2 minPosition, Vec2 maxPosition, Vec3 originPosition, Engine::Scene::Bounds safeBounds,
                    float originOrthographicSize);
    void Tick() override;
    void Dispose() override;

    CameraControllerSettings Settings;
    // Maps the depth into the edge zone (0..1) to a speed factor; no keys is a factor of 0.
    Engine::Animation::AnimationCurve AutoscrollProgressiveCurve;

    void BeginDrag(Vec3 screenPosition);
    void UpdateDrag(Vec3 screenPosition);
    void EndDrag();
    void BeginZoom(Vec3 aScreen, Vec3 bScreen);
    void UpdateZoom(Vec3 aScreen, Vec3 bScreen);
    void EndZoom();
    // At once, rubber-banded.
    void SetZoom(float deltaOrthographicSize);
    // Animated about the pointer, whose world point stays under it; ignored while one runs.
    void SetZoom(float deltaOrthographicSize, Vec3 pointerScreenPosition);
    void Reset();
    void LockScroll();
    void UnlockScroll() { _dragLocked = false; }
    void LockZoom();
    void UnlockZoom() { _zoomLocked = false; }

    // Each ends with one "ScrollEvent.COMPLETED", cancelled too, unless the camera already
    // stands within minDistance of the clamped target.
    Engine::Tasks::Task<> ScrollToAsync(Vec3 worldPosition, float duration, float minDistance,
                                        Engine::Tween::Ease ease);
    Engine::Tasks::Task<> ScrollToAsync(Vec3 worldPosition, float duration, float minDistance,
                                        Engine::Tween::Ease ease, float targetZoom);
    Engine::Tasks::Task<> ZoomAsync(float zoom, float duration, Engine::Tween::Ease ease);
    CameraAnimation CreateAnimation() const { return {}; }
    // Zoom and scroll together, each when asked for; 1 s in-out quadratic unless the request says.
    Engine::Tasks::Task<> PlayAnimationAsync(CameraAnimation animation);
    // Shakes the camera's local position with noise under a rise-and-fall envelope, then puts it back.
    Engine::Tasks::Task<> Shake(float duration, float magnitude, float noise, float damping,
                                Engine::Tasks::CancellationToken token = {});

    struct AutoscrollDirection {
        Engine::Scene::Vec3Int Direction;
        Vec2 Normalized;
    };
    // The edge zone (fractions of the screen) the pointer is in, per axis, and how deep.
    static AutoscrollDirection GetAutoscrollDirection(Vec2 autoscrollZonePercent, Vec3 screenPosition);
    void BeginAutoScroll(Engine::Scene::Vec3Int direction, Vec2 normalized);
    void EndAutoScroll() { _autoScroll = false; }
    bool IsAutoScroll() const { return _autoScroll; }
    void CancelScrollAnimations();
    void CancelZoomAnimations();

    bool DragEnabled() const { return _dragEnabled; }
    bool ZoomEnabled() const { return _zoomEnabled; }
    bool Locked() const { return _dragLocked || _zoomLocked; }
    bool IsAnimating() const { return _scrollToken != nullptr || _zoomToken != nullptr; }
    Vec3 TargetWorldPosition() const;
    float TargetZoom() const;
    Vec3 ClampPosition(Vec3 position, bool soft) const;
    float ClampSize(float size, bool soft) const;
    bool IsPositionOutsideBorder(Vec3 position) const;
    // Between the resting and the hard bound an overshoot e past padding p shows as p e / (p + e).
    static void SoftClamp(float& x, float minSoft, float minHard, float maxSoft, float maxHard);
    static void SoftClamp(float& x, float soft, float hard);
    Vec2 GetScreenPosition(Vec3 worldPosition) const;
    Vec3 GetWorldPosition(Vec3 screenPosition) const;
    void SetPosition(Vec3 position);
    // The viewport position lies in [0, 1) on x and y.
    bool IsInCamera(Vec3 worldPosition) const;
    // The box meets the visible area.
    bool IsInCamera(const Engine::Scene::Bounds& bounds) const;
    float GetCameraDiagonalLength() const;
    Vec3 GetViewportPositionOfScreen(Vec3 screenPosition) const;
    Vec3 GetViewportPosition(Vec3 worldPosition) const;

    const Tools::Splines::CatmullRomSplineFloat& PositionSplineX() const { return _positionSplineX; }
    const Tools::Splines::CatmullRomSplineFloat& PositionSplineY() const { return _positionSplineY; }
    const Tools::Splines::CatmullRomSplineFloat& SizeSpline() const { return _sizeSpline; }

private:
    struct Limits {
        float restLow, hardLow, restHigh, hardHigh;
    };
    Limits XLimits() const;
    Limits YLimits() const;
    Limits SizeLimits() const;
    float Size() const { return _camera->OrthographicSize(); }
    Vec3 Position() const { return _transform->Position(); }
    void Move(Vec3 position);
    void StopCurves();
    void AddLastPosition(Vec3 position);
    Vec3 GetLastPosition(Vec3 current) const;
    void Performed(Vec3 position, Vec3 delta);
    void BuildPositionSplines(bool allowSoftClamping);
    void BuildSizeSpline();
    void BuildPositionSplinesForZoom(Vec3 pointer);
    template <class Clamp>
    static void BuildInertiaSpline(Tools::Splines::CatmullRomSplineFloat& curve, float pos, float last,
                                   float decelerationRate, Clamp clamp);
    static Engine::Tasks::Task<> ScrollTo(std::shared_ptr<CameraController> self, Vec3 target, float duration,
                                          float minDistance, Engine::Tween::Ease ease, float targetZoom);
    static Engine::Tasks::Task<> Zoom(std::shared_ptr<CameraController> self, float zoom, float duration,
                                      Engine::Tween::Ease ease);
    static Engine::Tasks::Task<> ShakeRoutine(std::shared_ptr<CameraController> self, float duration,
                                              float magnitude, float noise, float damping,
                                              Engine::Tasks::CancellationToken token);
    Vec3 AutoscrollPosition() const;

    std::shared_ptr<Core::Events::EventDispatcher> _dispatcher;
    std::shared_ptr<Engine::Render::Camera> _camera;
    std::shared_ptr<Engine::Scene::Transform> _transform;
    Vec2 _minPosition, _maxPosition;
    Engine::Scene::Bounds _safeBounds;
    bool _dragEnabled = false, _zoomEnabled = false;
    bool _dragLocked = false, _zoomLocked = false;
    bool _initialized = false;
    bool _autoScroll = false;
    Engine::Scene::Vec3Int _autoScrollDirection;
    Vec2 _autoScrollNormalized;
    float _initialSize = 0.f;
    Vec2 _initialA, _initialB, _initialC, _screenA, _screenB;
    Vec3 _initialPosition;
    Vec3 _scrollTarget;
    float _zoomTarget = 0.f;
    // Present exactly while a scroll or zoom animation runs; each animation disposes its own.
    std::shared_ptr<Engine::Tasks::CancellationTokenSource> _scrollToken, _zoomToken;
    Tools::Splines::CatmullRomSplineFloat _positionSplineX, _positionSplineY, _sizeSpline;
    float _positionSplineTime = 0.f, _sizeSplineTime = 0.f;
    std::array<Vec3, 4> _lastPos{};
    float _lastSize = 0.f;
    std::int64_t _dragFrame = -1, _zoomFrame = -1;
};

}  // namespace Game::CameraController
