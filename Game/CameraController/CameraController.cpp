/*
 * Moves and resizes an orthographic camera within a rectangle, from drags, pinches, pointer zooms,
 * auto-scroll and scripted tweens. A gesture snapshots the view at its start and recomputes the
 * camera from that snapshot on each update; on release, curves are built for x, y and size, which
 * Tick then plays until they end. Scripted scrolls and zooms run as coroutines, each with its own
 * cancellation source, and Tick stands back while IsAnimating holds. Position limits depend on the
 * current size, so code that changes both sets the size first. Inject must come before Initialize,
 * and a shared_ptr must own the object.
 */
#include "Game/CameraController/CameraController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Engine/Random/Perlin.h"
#include "Engine/Random/Random.h"
#include "Engine/Render/Screen.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/Tasks/OperationCanceledException.h"
#include "Engine/Tasks/WhenAll.h"
#include "Engine/Tween/TweenShortcuts.h"
#include "Engine/Tween/Tweens.h"
#include "Game/CameraController/ScrollEvent.h"

namespace Game::CameraController {

namespace {

using Engine::Runtime::Time;
using Engine::Scene::Mathf;
using Engine::Scene::Vec2;
using Engine::Scene::Vec3;
using Point = Tools::Splines::CatmullRomSplineFloat::Point;

// The smallest positive float, so a test against it amounts to asking whether a value is above
// zero.
constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

float Now() {
    return static_cast<float>(Time::TimeSinceStart());
}

// The lower bound first, so that an inverted range gives its lower end below it.
float ClampLowFirst(float x, float low, float high) {
    // Position limits invert when the view is wider than the area, and std::clamp is undefined for
    // such a range. With low 3 and high -3, x = 0 gives 3 and x = 5 gives -3.
    if (x < low) return low;
    if (x > high) return high;
    return x;
}

}  // namespace

void CameraController::Inject(Engine::Container::Injector& injector) {
    _dispatcher = injector.Get<Core::Events::EventDispatcher>();
    _camera = injector.Get<Engine::Render::Camera>("CameraGameplay");
    // Without registered settings the values already in Settings stay in force.
    if (auto settings = injector.TryGet<CameraControllerSettings>()) Settings = *settings;
}

// The two corner positions bound the visible area, not the camera's centre: XLimits and YLimits
// move them inwards by half the view. The origin is applied as given, without a clamp.
void CameraController::Initialize(Vec2 minPosition, Vec2 maxPosition, Vec3 originPosition,
                                  Engine::Scene::Bounds safeBounds, float originOrthographicSize) {
    _transform = _camera->GetTransform();
    _minPosition = minPosition;
    _maxPosition = maxPosition;
    _safeBounds = safeBounds;
    _transform->SetPosition(originPosition);
    _lastSize = originOrthographicSize;
    _camera->SetOrthographicSize(originOrthographicSize);
    // With the whole history at the origin, the first speed estimate does not measure a jump from
    // an unset position.
    _lastPos.fill(originPosition);
    _initialized = true;
}

void CameraController::Dispose() {
    // The flag falls first, so a drag, zoom or tick set off while the animations are being
    // cancelled is refused. The camera and transform are let go only after that.
    _initialized = false;
    CancelScrollAnimations();
    CancelZoomAnimations();
    StopCurves();
    _camera.reset();
    _transform.reset();
}

// Size is half the view's height, so times the aspect it is half the width. The hard limits keep
// the view's edge on the area's edge; the resting limits lie inside them by the padding. With a
// left edge of -20, size 5, aspect 2 and padding 2, the hard limit is -10 and the resting one -8.
CameraController::Limits CameraController::XLimits() const {
    const float w = Size() * _camera->Aspect();
    return {_minPosition.x + w + Settings.ScrollMinPadding.x, _minPosition.x + w,
            _maxPosition.x - w - Settings.ScrollMaxPadding.x, _maxPosition.x - w};
}

CameraController::Limits CameraController::YLimits() const {
    const float s = Size();
    return {_minPosition.y + s + Settings.ScrollMinPadding.y, _minPosition.y + s,
            _maxPosition.y - s - Settings.ScrollMaxPadding.y, _maxPosition.y - s};
}

// With a minimum of 3 and a padding of 0.5, a pinch can press the size below 3.5 towards 3, and on
// release it springs back to 3.5.
CameraController::Limits CameraController::SizeLimits() const {
    return {Settings.ZoomMinOrthographicSize + Settings.ZoomMinPadding, Settings.ZoomMinOrthographicSize,
            Settings.ZoomMaxOrthographicSize - Settings.ZoomMaxPadding, Settings.ZoomMaxOrthographicSize};
}

// Past the soft limit x is squeezed so that it nears the hard one without passing it. With soft 10
// and hard 14, x = 14 gives f = 1 and lands on 12, and x = 22 gives f = 3 and lands on 13. The
// same formula serves the lower side, where hard - soft is negative and f is still positive beyond
// the limit. Values inside have f <= 0 and stay as they are.
void CameraController::SoftClamp(float& x, float soft, float hard) {
    const float f = (x - soft) / (hard - soft);
    if (f > 0.f && std::isfinite(f)) x = soft + (hard - soft) * f / (f + 1.f);
}

// Without padding the two limits coincide and the squeeze would divide by nearly zero, so that
// side becomes a plain clamp.
void CameraController::SoftClamp(float& x, float minSoft, float minHard, float maxSoft, float maxHard) {
    if (Mathf::NearlyEqual(minSoft, minHard))
        x = std::max(x, minSoft);
    else
        SoftClamp(x, minSoft, minHard);
    if (Mathf::NearlyEqual(maxSoft, maxHard))
        x = std::min(x, maxSoft);
    else
        SoftClamp(x, maxSoft, maxHard);
}

// Uses the limits for the camera's size at the time of the call. Only x and y change; z passes
// through, and the gesture code puts the camera's own z back afterwards.
Vec3 CameraController::ClampPosition(Vec3 position, bool soft) const {
    const Limits x = XLimits(), y = YLimits();
    if (soft) {
        SoftClamp(position.x, x.restLow, x.hardLow, x.restHigh, x.hardHigh);
        SoftClamp(position.y, y.restLow, y.hardLow, y.restHigh, y.hardHigh);
    } else {
        position.x = ClampLowFirst(position.x, x.restLow, x.restHigh);
        position.y = ClampLowFirst(position.y, y.restLow, y.restHigh);
    }
    return position;
}

// Soft lets a gesture stretch into the padding; otherwise the result is a size the camera may rest
// at.
float CameraController::ClampSize(float size, bool soft) const {
    const Limits s = SizeLimits();
    if (!soft) return ClampLowFirst(size, s.restLow, s.restHigh);
    SoftClamp(size, s.restLow, s.hardLow, s.restHigh, s.hardHigh);
    return size;
}

bool CameraController::IsPositionOutsideBorder(Vec3 position) const {
    return Vec3::Distance(position, ClampPosition(position, false)) > Epsilon;
}

Vec2 CameraController::GetScreenPosition(Vec3 worldPosition) const {
    const Vec3 screen = _camera->WorldToScreenPoint(worldPosition);
    return {screen.x, screen.y};
}

Vec3 CameraController::GetWorldPosition(Vec3 screenPosition) const {
    // The incoming z is dropped, so points from any pointer source are converted at the same
    // depth.
    return _camera->ScreenToWorldPoint({screenPosition.x, screenPosition.y, 0.f});
}

bool CameraController::IsInCamera(Vec3 worldPosition) const {
    const Vec3 v = _camera->WorldToViewportPoint(worldPosition);
    return v.x >= 0.f && v.x < 1.f && v.y >= 0.f && v.y < 1.f;
}

bool CameraController::IsInCamera(const Engine::Scene::Bounds& bounds) const {
    // An orthographic view down z: the box meets the view when its x-y rectangle meets it.
    const Vec3 low = _camera->ViewportToWorldPoint({0.f, 0.f, 0.f});
    const Vec3 high = _camera->ViewportToWorldPoint({1.f, 1.f, 0.f});
    const Vec3 min = bounds.Min(), max = bounds.Max();
    return min.x <= high.x && max.x >= low.x && min.y <= high.y && max.y >= low.y;
}

float CameraController::GetCameraDiagonalLength() const {
    return Vec3::Distance(_camera->ViewportToWorldPoint({0.f, 0.f, 0.f}),
                          _camera->ViewportToWorldPoint({1.f, 1.f, 1.f}));
}

Vec3 CameraController::GetViewportPositionOfScreen(Vec3 screenPosition) const {
    return _camera->ScreenToViewportPoint(screenPosition);
}

Vec3 CameraController::GetViewportPosition(Vec3 worldPosition) const {
    return _camera->WorldToViewportPoint(worldPosition);
}

void CameraController::Move(Vec3 position) {
    _transform->SetPosition(position);
}

// Applies no limits and sends no event. Tick pulls the position inside the hard limits later,
// unless a gesture, auto-scroll or animation holds the camera.
void CameraController::SetPosition(Vec3 position) {
    if (!_transform) return;
    Move(position);
    if (_dragFrame < Time::FrameCount()) AddLastPosition(position);
}

void CameraController::StopCurves() {
    _positionSplineX.DeactivateRomSpline();
    _positionSplineY.DeactivateRomSpline();
    _sizeSpline.DeactivateRomSpline();
}

// The history runs from oldest to newest: the rotation brings the oldest entry to the back, where
// it is overwritten.
void CameraController::AddLastPosition(Vec3 position) {
    std::rotate(_lastPos.begin(), _lastPos.begin() + 1, _lastPos.end());
    _lastPos.back() = position;
}

Vec3 CameraController::GetLastPosition(Vec3 current) const {
    return current - (current - _lastPos.front()) / 4.f;
}

void CameraController::Performed(Vec3 position, Vec3 delta) {
    if (_dispatcher) _dispatcher->Dispatch(ScrollEvent(ScrollEvent::PERFORMED, position, delta));
}

// Ends a gesture without building curves, so the camera does not glide on.
void CameraController::Reset() {
    _dragEnabled = _zoomEnabled = false;
}

// Locking either scroll or zoom stops all three curves, because the position and size curves of a
// pointer zoom belong together. A repeated call does nothing.
void CameraController::LockScroll() {
    if (_dragLocked) return;
    _dragLocked = true;
    _dragEnabled = false;
    StopCurves();
}

void CameraController::LockZoom() {
    if (_zoomLocked) return;
    _zoomLocked = true;
    _zoomEnabled = false;
    StopCurves();
}

// The running gesture and the curves stop before the checks, so a touch halts a glide even when no
// new drag may start.
void CameraController::BeginDrag(Vec3 screenPosition) {
    _dragEnabled = _zoomEnabled = false;
    StopCurves();
    if (!_initialized || _dragLocked || IsAnimating()) return;
    _dragEnabled = true;
    const Vec3 world = GetWorldPosition(screenPosition);
    _initialA = {world.x, world.y};
    _initialPosition = Position();
}

void CameraController::UpdateDrag(Vec3 screenPosition) {
    if (!_dragEnabled) return;
    if (_dragLocked || IsAnimating()) {
        _dragEnabled = false;
        return;
    }
    // Recorded before the camera moves, so the last entry is the old position and the event's
    // delta is just this update's step. The frame number tells Tick not to add another sample.
    AddLastPosition(Position());
    _dragFrame = Time::FrameCount();
    // The pointer must be converted from the same view as the grab point, or the camera's own
    // movement would feed back into the result. If the grab point was x = 5 and the pointer now
    // maps to 7, the camera goes 2 to the left of its start and the content follows the finger.
    Move(_initialPosition);
    const Vec3 world = GetWorldPosition(screenPosition);
    Vec3 next{_initialPosition.x - (world.x - _initialA.x), _initialPosition.y - (world.y - _initialA.y),
              0.f};
    next = ClampPosition(next, true);
    next.z = _initialPosition.z;
    Move(next);
    Performed(next, next - _lastPos.back());
}

void CameraController::EndDrag() {
    if (!_dragEnabled || !Settings.SplineScroll) return;
    _dragEnabled = false;
    // The release speed is a step divided by the frame time, so no curves are built in a frame of
    // zero length.
    if (Time::DeltaTime() > Epsilon) BuildPositionSplines(true);
}

void CameraController::BeginZoom(Vec3 a, Vec3 b) {
    _dragEnabled = _zoomEnabled = false;
    StopCurves();
    const float dx = a.x - b.x, dy = a.y - b.y;
    // Two points that nearly coincide are refused, since the size is later found by dividing by
    // their distance.
    if (!_initialized || _zoomLocked || dx * dx + dy * dy < 1e-10f || IsAnimating()) return;
    _zoomEnabled = true;
    _initialSize = Size();
    _screenA = {a.x, a.y};
    _screenB = {b.x, b.y};
    const Vec3 wa = GetWorldPosition(a), wb = GetWorldPosition(b);
    _initialA = {wa.x, wa.y};
    _initialB = {wb.x, wb.y};
    _initialC = (_screenA + _screenB) * 0.5f;
    _initialPosition = Position();
}

void CameraController::UpdateZoom(Vec3 a, Vec3 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    if (!_zoomEnabled || dx * dx + dy * dy < 1e-10f) return;
    if (_zoomLocked || IsAnimating()) {
        _zoomEnabled = false;
        return;
    }
    AddLastPosition(Position());
    _lastSize = Size();
    _dragFrame = _zoomFrame = Time::FrameCount();
    // Size and position both go back to the start of the pinch, so the new touch points are
    // measured on the same scale as the initial ones.
    _camera->SetOrthographicSize(_initialSize);
    Move(_initialPosition);
    _screenA = {a.x, a.y};
    _screenB = {b.x, b.y};
    const Vec3 wa = GetWorldPosition(a), wb = GetWorldPosition(b);
    const Vec2 A{wa.x, wa.y}, B{wb.x, wb.y};
    // The size shrinks as the fingers spread: starting at size 6 with the points 2 units apart, a
    // distance of 4 gives 3, before the soft limits.
    const float size =
        ClampSize(_initialSize * Vec2::Distance(_initialA, _initialB) / Vec2::Distance(A, B), true);
    _camera->SetOrthographicSize(size);
    // Converted again at the new size, the starting midpoint shows how far the zoom alone shifted
    // the content under it. M - M0 is the drag of the midpoint and M0 - C makes up for that shift.
    const Vec3 wc = GetWorldPosition({_initialC.x, _initialC.y, 0.f});
    const Vec2 M = (A + B) * 0.5f, M0 = (_initialA + _initialB) * 0.5f, C{wc.x, wc.y};
    const Vec2 moved{_initialPosition.x - (M.x - M0.x) + (M0.x - C.x),
                     _initialPosition.y - (M.y - M0.y) + (M0.y - C.y)};
    // The new size is already set, so the limits fit the view that will be shown.
    Vec3 next = ClampPosition({moved.x, moved.y, 0.f}, true);
    next.z = _initialPosition.z;
    Move(next);
    Performed(next, next - _lastPos.back());
}

void CameraController::EndZoom() {
    if (!_zoomEnabled) return;
    _zoomEnabled = false;
    if (Time::DeltaTime() > Epsilon) {
        BuildSizeSpline();
        BuildPositionSplines(true);
    }
}

// Builds one axis of the motion after release: a glide with constant deceleration, cut short by
// the soft limits, then a return to the resting limits if it ends beyond them. Times count from
// the release. The caller must make sure the frame time is not zero when pos and last differ.
template <class Clamp>
void CameraController::BuildInertiaSpline(Tools::Splines::CatmullRomSplineFloat& curve, float pos, float last,
                                          float decelerationRate, Clamp clamp) {
    // The curve's own list takes the keyframes: no allocation per gesture.
    auto& points = curve.Points();
    points.clear();
    const float dt = Time::DeltaTime();
    const bool moving = !Mathf::NearlyEqual(pos, last);
    // The point at negative time is not played; it gives the curve the gesture's direction and
    // speed as it passes through time 0.
    if (moving) points.emplace_back(last, -dt);
    points.emplace_back(pos, 0.f);
    if (moving) {
        const float v = (pos - last) / dt;
        const float s = std::fabs(v), sign = v >= 0.f ? 1.f : -1.f;
        // The free glide is proportional to speed. At speed 10 and rate 5 it covers 10 / (2 * 5) =
        // 1 unit.
        const float target = pos + sign * s / (2.f * decelerationRate);
        const float c = clamp(target, true);
        // The share of the free glide that the limits allow. From pos 1 with target 2 clamped to
        // 1.6, k is 0.6 and the glide ends at 1.6. The test avoids dividing by a distance near
        // zero.
        const float k = Mathf::NearlyEqual(pos, target) ? 1.f : std::min((c - pos) / (target - pos), 1.f);
        const float end = pos + (target - pos) * k;
        const float d = std::fabs(end - pos);
        if (d > 0.f) {
            // Slowing evenly from s to 0 over d takes 2d / s seconds. With s = 10 and d = 1 that
            // is 0.2 s, and at half that time three quarters of the way is done, so the middle
            // keyframe lies at 0.75.
            const float duration = 2.f * d / s, a = v * v / (2.f * d), h = duration / 2.f;
            points.emplace_back(pos + sign * (s * h - a * h * h / 2.f), h);
            points.emplace_back(end, duration);
        }
    }
    const Point lastPoint = points.back();
    // A glide that ends in the padding gets one more keyframe, a second later, at the resting
    // limit. A camera released there without speed takes the same path from time 0.
    const float rest = clamp(lastPoint.Position, false);
    if (!Mathf::NearlyEqual(lastPoint.Position, rest))
        points.emplace_back(rest, std::max(lastPoint.Time + 1.f, 1.f));
    // A single point means that there is neither speed nor a limit to return to.
    if (points.size() > 1)
        curve.ActivateRomSpline(false);
    else
        curve.DeactivateRomSpline();
}

void CameraController::BuildPositionSplines(bool allowSoftClamping) {
    const Vec3 pos = Position();
    Vec3 last = GetLastPosition(pos);
    // A step of fewer pixels than the threshold counts as standing still. The curves then only
    // bring the camera back to its resting limits.
    if (Vec2::Distance(GetScreenPosition(pos), GetScreenPosition(last)) < Settings.PixelDragThreshold)
        last = pos;
    _positionSplineTime = Now();
    BuildInertiaSpline(_positionSplineX, pos.x, last.x, Settings.ScrollDecelerationRate,
                       [&](float v, bool soft) {
                           return ClampPosition({v, pos.y, 0.f}, allowSoftClamping && soft).x;
                       });
    BuildInertiaSpline(_positionSplineY, pos.y, last.y, Settings.ScrollDecelerationRate,
                       [&](float v, bool soft) {
                           return ClampPosition({pos.x, v, 0.f}, allowSoftClamping && soft).y;
                       });
    // The start of the drag stopped the size curve too, perhaps halfway through a spring back, so
    // it is built anew here.
    BuildSizeSpline();
}

void CameraController::BuildSizeSpline() {
    const float size = Size();
    _sizeSplineTime = Now();
    _lastSize = size;
    // The same value for pos and last means no inertia: the size only returns to its resting
    // limits if it is outside them.
    BuildInertiaSpline(_sizeSpline, size, size, Settings.ZoomDecelerationRate,
                       [&](float v, bool soft) { return ClampSize(v, soft); });
}

void CameraController::SetZoom(float delta) {
    if (!_initialized) return;
    _lastSize = Size();
    _camera->SetOrthographicSize(ClampSize(Size() + delta, true));
}

// Zooms by an animated step around the pointer. Steps that arrive while the size curve still runs
// are dropped, not added up.
void CameraController::SetZoom(float delta, Vec3 pointer) {
    if (!_initialized || _sizeSpline.IsActive() || _zoomLocked || std::isnan(Size() + delta)) return;
    _dragEnabled = _zoomEnabled = false;
    StopCurves();
    _lastSize = Size();
    AddLastPosition(Position());
    const float target = ClampSize(Size() + delta, true);
    auto& points = _sizeSpline.Points();
    points.clear();
    points.emplace_back(_lastSize, 0.f);
    // Half the change is done in the first 0.17 s and the rest by 0.5 s, so the zoom starts fast
    // and eases out. From size 5 to 7 the keyframes are 5, 6 and 7; a target in the padding gets a
    // fourth at its resting size.
    points.emplace_back((target + _lastSize) / 2.f, 0.17f);
    points.emplace_back(target, 0.5f);
    const float rest = ClampSize(target, false);
    if (!Mathf::NearlyEqual(target, rest)) points.emplace_back(rest, 0.75f);
    _sizeSplineTime = Now();
    _sizeSpline.ActivateRomSpline(false);
    BuildPositionSplinesForZoom(pointer);
}

// Gives x and y a keyframe at each time of the size curve, so that the world point under the
// pointer stays there as the view scales. The size curve must already be filled.
void CameraController::BuildPositionSplinesForZoom(Vec3 pointer) {
    const Vec3 p = GetWorldPosition(pointer), l = Position();
    const float before = Size();
    auto& xs = _positionSplineX.Points();
    auto& ys = _positionSplineY.Points();
    xs.clear();
    ys.clear();
    const auto& keys = _sizeSpline.Points();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // The camera takes each keyframe's size for a moment, because both the conversion and the
        // limits depend on it; the old size is put back after the loop.
        _camera->SetOrthographicSize(_sizeSpline.Get(keys[i].Time));
        const Vec3 q = GetWorldPosition(pointer);
        // If the point was at x = 10 and the pointer maps to 8 at this size, the camera moves 2 to
        // the right. The last keyframe uses the resting limits, so the zoom does not end in the
        // padding.
        const Vec3 at = ClampPosition(l - (q - p), i + 1 < keys.size());
        xs.emplace_back(at.x, keys[i].Time);
        ys.emplace_back(at.y, keys[i].Time);
    }
    _camera->SetOrthographicSize(before);
    // Sharing the start time keeps position and size in step; otherwise the content would slide
    // under the pointer.
    _positionSplineTime = _sizeSplineTime;
    _positionSplineX.ActivateRomSpline(false);
    _positionSplineY.ActivateRomSpline(false);
}

void CameraController::Tick() {
    // Keeps the controller alive to the end of the call, even if an event listener drops the last
    // other reference.
    const auto self = shared_from_this();
    if (!_initialized || !_transform || IsAnimating()) return;
    if (_autoScroll) {
        if (!_dragLocked) Move(AutoscrollPosition());
    } else if (!_dragEnabled && !_zoomEnabled) {
        // Curves play only when no gesture holds the camera. An axis whose curve is inactive keeps
        // its current value.
        const float u = Now() - _positionSplineTime;
        const Vec3 old = Position();
        Vec3 next = old;
        for (auto [curve, axis] :
             {std::pair{&_positionSplineX, &next.x}, std::pair{&_positionSplineY, &next.y}}) {
            if (!curve->IsActive()) continue;
            // Past its end a curve leaves its axis at its final value, not one frame short of it.
            *axis = curve->Get(u);
            if (curve->Duration() < u) curve->DeactivateRomSpline();
        }
        const float v = Now() - _sizeSplineTime;
        if (_sizeSpline.IsActive()) {
            _camera->SetOrthographicSize(ClampLowFirst(_sizeSpline.Get(v), Settings.ZoomMinOrthographicSize,
                                                       Settings.ZoomMaxOrthographicSize));
            if (_sizeSpline.Duration() < v) _sizeSpline.DeactivateRomSpline();
        }
        // A curve may swing past its keyframes, and the limits narrow as the size springs back:
        // the view never leaves the hard limits of the size it now has.
        const Limits x = XLimits(), y = YLimits();
        next.x = ClampLowFirst(next.x, x.hardLow, x.hardHigh);
        next.y = ClampLowFirst(next.y, y.hardLow, y.hardHigh);
        Move(next);
        const Vec3 delta = next - old;
        // Steps under about 0.00001 units send no event, so a resting camera stays silent.
        if (delta.x * delta.x + delta.y * delta.y + delta.z * delta.z >= 1e-10f) Performed(next, delta);
        // A listener may have disposed the controller.
        if (!_transform) return;
    }
    // A drag or pinch update has already stored its sample for this frame; a second one would
    // distort the release speed.
    if (_dragFrame < Time::FrameCount()) AddLastPosition(Position());
    if (_zoomFrame < Time::FrameCount()) _lastSize = Size();
}

// Tells where the camera is heading: the goal of a scripted scroll, the next auto-scroll step, the
// current place during a gesture, or the last keyframe of the curves. An axis without a curve
// reports its current value.
Vec3 CameraController::TargetWorldPosition() const {
    if (_scrollToken) return _scrollTarget;
    if (_autoScroll) return AutoscrollPosition();
    const Vec3 current = Position();
    if (_dragEnabled || _zoomEnabled || (!_positionSplineX.IsActive() && !_positionSplineY.IsActive()))
        return current;
    const auto end = [](const Tools::Splines::CatmullRomSplineFloat& curve, float now) {
        return curve.IsActive() && curve.Keyframes() > 0 ? curve.Points().back().Position : now;
    };
    return {end(_positionSplineX, current.x), end(_positionSplineY, current.y), current.z};
}

float CameraController::TargetZoom() const {
    if (_zoomToken) return _zoomTarget;
    if (!_dragEnabled && !_zoomEnabled && _sizeSpline.IsActive() && _sizeSpline.Keyframes() > 0)
        return _sizeSpline.Points().back().Position;
    return Size();
}

// The member is emptied before Cancel is called. If the cancelled coroutine resumes at once, it no
// longer finds its source there and leaves the member alone.
void CameraController::CancelScrollAnimations() {
    _positionSplineX.DeactivateRomSpline();
    _positionSplineY.DeactivateRomSpline();
    // The animation disposes its own source when it ends; here it is only cancelled and forgotten.
    if (auto token = std::move(_scrollToken); token && !token->IsCancellationRequested()) token->Cancel();
}

void CameraController::CancelZoomAnimations() {
    _sizeSpline.DeactivateRomSpline();
    if (auto token = std::move(_zoomToken); token && !token->IsCancellationRequested()) token->Cancel();
}

Engine::Tasks::Task<> CameraController::ScrollToAsync(Vec3 worldPosition, float duration, float minDistance,
                                                      Engine::Tween::Ease ease) {
    return ScrollTo(shared_from_this(), worldPosition, duration, minDistance, ease, Size());
}

Engine::Tasks::Task<> CameraController::ScrollToAsync(Vec3 worldPosition, float duration, float minDistance,
                                                      Engine::Tween::Ease ease, float targetZoom) {
    return ScrollTo(shared_from_this(), worldPosition, duration, minDistance, ease, targetZoom);
}

// Takes the controller by value, so the coroutine's frame keeps it alive while suspended. Starting
// a scroll cancels the one before it and the position curves.
Engine::Tasks::Task<> CameraController::ScrollTo(std::shared_ptr<CameraController> self, Vec3 target,
                                                 float duration, float minDistance, Engine::Tween::Ease ease,
                                                 float targetZoom) {
    if (!self->_initialized) co_return;
    self->CancelScrollAnimations();
    const float size = self->Size();
    // The limits are taken for the size the view will have at the end, so a scroll that runs along
    // with a zoom stops at a place valid for the final view. The current size returns at once.
    self->_camera->SetOrthographicSize(targetZoom);
    const Vec3 clamped = self->ClampPosition(target, false);
    self->_camera->SetOrthographicSize(size);
    self->_scrollTarget = clamped;
    // A camera that is near enough starts no tween and sends no COMPLETED event.
    if (Vec3::Distance(self->Position(), clamped) <= minDistance) co_return;
    auto source = std::make_shared<Engine::Tasks::CancellationTokenSource>();
    self->_scrollToken = source;
    try {
        auto tween = Engine::Tween::TweenShortcuts::Move(self->_transform, clamped, duration);
        tween->SetEase(ease);
        co_await tween->AwaitCompletion(source->Token(), Engine::Tween::TweenCancelBehaviour::Kill);
    } catch (const Engine::Tasks::OperationCanceledException&) {
    } catch (const std::exception& error) {
        Engine::Log::Exception("[CameraController] scroll", error);
    }
    // Reached after a cancel or an error as well, so the event marks the end of the scroll, not
    // the arrival at the target.
    if (self->_dispatcher) self->_dispatcher->Dispatch(ScrollEvent(ScrollEvent::COMPLETED, clamped, Vec3{}));
    // A newer scroll keeps its own source.
    if (self->_scrollToken == source) self->_scrollToken.reset();
    source->Dispose();
}

Engine::Tasks::Task<> CameraController::ZoomAsync(float zoom, float duration, Engine::Tween::Ease ease) {
    return Zoom(shared_from_this(), zoom, duration, ease);
}

Engine::Tasks::Task<> CameraController::Zoom(std::shared_ptr<CameraController> self, float zoom,
                                             float duration, Engine::Tween::Ease ease) {
    if (!self->_initialized) co_return;
    self->CancelZoomAnimations();
    const float start = self->Size();
    zoom = self->ClampSize(zoom, false);
    self->_zoomTarget = zoom;
    if (Mathf::NearlyEqual(start, zoom)) co_return;
    auto source = std::make_shared<Engine::Tasks::CancellationTokenSource>();
    self->_zoomToken = source;
    try {
        // The tween's callback holds only a weak reference, so a tween does not own the
        // controller. The camera is checked too, because Dispose releases it.
        std::weak_ptr<CameraController> weak = self;
        // Clamping t keeps an ease that overshoots from pushing the size past its goal. From 4 to
        // 6, t = 0.25 gives 4.5 and t = 1.1 gives 6.
        auto tween = Engine::Tween::Tweens::FromTo<float>(
            [weak, start, zoom](float t) {
                auto locked = weak.lock();
                if (locked && locked->_camera)
                    locked->_camera->SetOrthographicSize(start + std::clamp(t, 0.f, 1.f) * (zoom - start));
            },
            0.f, 1.f, duration);
        tween->SetEase(ease);
        co_await tween->AwaitCompletion(source->Token(), Engine::Tween::TweenCancelBehaviour::Kill);
    } catch (const Engine::Tasks::OperationCanceledException&) {
    } catch (const std::exception& error) {
        Engine::Log::Exception("[CameraController] zoom", error);
    }
    if (self->_zoomToken == source) self->_zoomToken.reset();
    source->Dispose();
}

// The zone is a fraction of the screen on each side. Inside it the direction is -1 or 1, and the
// depth grows from 0 at the inner edge to 1 at the screen's edge. On a width of 1000 with a zone
// of 0.1, x = 25 gives -1 with depth 0.75, and x = 950 gives 1 with depth 0.5. Outside the zones
// the direction is 0, so the default depth of 1 has no effect.
CameraController::AutoscrollDirection CameraController::GetAutoscrollDirection(Vec2 zone, Vec3 p) {
    const float width = static_cast<float>(Engine::Render::Screen::Width());
    const float height = static_cast<float>(Engine::Render::Screen::Height());
    const float zx = zone.x * width, zy = zone.y * height;
    AutoscrollDirection result{{0, 0, 0}, {1.f, 1.f}};
    if (p.x <= zx) {
        result.Direction.x = -1;
        result.Normalized.x = 1.f - p.x / zx;
    } else if (p.x >= width - zx) {
        result.Direction.x = 1;
        result.Normalized.x = std::clamp((p.x - (width - zx)) / zx, 0.f, 1.f);
    }
    if (p.y <= zy) {
        result.Direction.y = -1;
        result.Normalized.y = 1.f - p.y / zy;
    } else if (p.y >= height - zy) {
        result.Direction.y = 1;
        result.Normalized.y = (p.y - (height - zy)) / zy;
    }
    return result;
}

// Scripted animations and curves are ended, so that nothing else drives the camera while Tick
// scrolls it.
void CameraController::BeginAutoScroll(Engine::Scene::Vec3Int direction, Vec2 normalized) {
    _autoScrollDirection = direction;
    _autoScrollNormalized = normalized;
    _autoScroll = true;
    CancelScrollAnimations();
    CancelZoomAnimations();
}

// Computes the next step without taking it, which lets TargetWorldPosition ask as well. A base
// step at full speed is joined by one scaled by the curve: speed 10, a frame of 0.02 s and a
// factor of 0.5 give 0.2 + 0.1 = 0.3 units. An empty curve leaves the base step.
Vec3 CameraController::AutoscrollPosition() const {
    const float v = Settings.AutoscrollSpeed, dt = Time::DeltaTime();
    const auto factor = [&](float depth) {
        return AutoscrollProgressiveCurve.Length() == 0 ? 0.f : AutoscrollProgressiveCurve.Evaluate(depth);
    };
    const Vec3 dir{static_cast<float>(_autoScrollDirection.x), static_cast<float>(_autoScrollDirection.y),
                   static_cast<float>(_autoScrollDirection.z)};
    Vec3 p = Position();
    p.x += dt * factor(_autoScrollNormalized.x) * v * dir.x;
    p.y += dt * factor(_autoScrollNormalized.y) * v * dir.y;
    p = p + dir * (v * dt);
    // Auto-scroll is held by the safe bounds on all three axes, not by the size-dependent limits,
    // so their z range must contain the camera's z.
    const Vec3 low = _safeBounds.Min(), high = _safeBounds.Max();
    return {std::clamp(p.x, low.x, high.x), std::clamp(p.y, low.y, high.y), std::clamp(p.z, low.z, high.z)};
}

Engine::Tasks::Task<> CameraController::PlayAnimationAsync(CameraAnimation animation) {
    // Without custom values the move takes one second with InOutQuad; zoom and scroll share both,
    // so they run in parallel.
    const float duration = animation.UseCustomDuration ? animation.CustomDuration : 1.f;
    const auto ease = animation.UseCustomEase ? animation.CustomEase : Engine::Tween::Ease::InOutQuad;
    std::vector<Engine::Tasks::Task<>> parts;
    if (animation.UseZoom) parts.push_back(ZoomAsync(animation.Zoom, duration, ease));
    // When the move also zooms, the scroll is told the zoom's goal, so its limits are not those of
    // the current view.
    if (animation.UsePosition)
        parts.push_back(ScrollToAsync(animation.WorldPosition, duration, animation.MinimumFocusDistance, ease,
                                      animation.UseZoom ? animation.Zoom : Size()));
    return Engine::Tasks::WhenAll(std::move(parts));
}

Engine::Tasks::Task<> CameraController::Shake(float duration, float magnitude, float noise, float damping,
                                              Engine::Tasks::CancellationToken token) {
    return ShakeRoutine(shared_from_this(), duration, magnitude, noise, damping, std::move(token));
}

// While it runs, each frame writes the starting local position plus an offset, so the offsets do
// not add up and other moves of the same transform are overwritten.
Engine::Tasks::Task<> CameraController::ShakeRoutine(std::shared_ptr<CameraController> self, float duration,
                                                     float magnitude, float noise, float damping,
                                                     Engine::Tasks::CancellationToken token) {
    if (!self->_transform) co_return;
    // Its own reference to the transform lets the shake restore the position even if the
    // controller is disposed meanwhile.
    const auto transform = self->_transform;
    const Vec3 start = transform->LocalPosition();
    // Picks a random point in a disc of radius noise; the square root spreads the points evenly
    // over the area instead of crowding them at the centre.
    const auto disc = [noise] {
        const float angle = Engine::Random::Range(0.f, 6.2831853f);
        const float radius = std::sqrt(Engine::Random::Value());
        return Vec2{std::cos(angle) * radius * noise, std::sin(angle) * radius * noise};
    };
    const Vec2 u = disc(), w = disc();
    float elapsed = 0.f;
    try {
        while (elapsed < duration && !token.IsCancellationRequested()) {
            const float h = std::clamp(elapsed / duration, 0.f, 1.f);
            // The sample points move in a straight line towards the origin as h goes from 0 to 1.
            // Neighbouring noise values are close, so the offset wanders smoothly instead of
            // jumping.
            const float a = Engine::Random::PerlinNoise(u.x * (1.f - h), u.y * (1.f - h));
            const float b = Engine::Random::PerlinNoise(w.x * (1.f - h), w.y * (1.f - h));
            const float rise = damping * duration;
            // The strength rises over the first part, holds at 1 and falls over an equally long
            // last part. With a duration of 2 and a damping of 0.25 each ramp lasts 0.5 s: the
            // strength is 0.5 at 0.25 s and again at 1.75 s.
            const float e = std::clamp((elapsed <= rise ? elapsed : duration - elapsed) / rise, 0.f, 1.f);
            transform->SetLocalPosition(start + Vec3{a, b, 0.f} * (magnitude * e));
            elapsed += Time::DeltaTime();
            co_await Engine::Tasks::NextFrame(token);
        }
    } catch (const Engine::Tasks::OperationCanceledException&) {
    }
    // Runs after a cancel too, because the exception from NextFrame is caught above.
    transform->SetLocalPosition(start);
}

}  // namespace Game::CameraController
