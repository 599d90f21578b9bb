/*
 * Moves a content rect by writing its anchored position, for drags, wheel steps, normalized
 * positions set by code and a per-frame step that springs or glides. ComputeBounds measures view
 * and content in one space, and CalculateOffset builds on it to tell how far a planned move would
 * leave the content outside. OnBeginDrag stores the starting points, OnDrag derives the position
 * from them, and LateUpdate meanwhile samples the velocity that carries on after OnEndDrag.
 * LateUpdate ends with NotifyIfChanged, whose stored position is also what the next velocity
 * sample is measured against.
 */
#include "Engine/UI/ScrollRect.h"

#include <cmath>

#include "Engine/Runtime/Time.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"

namespace Engine::UI {

using Engine::Scene::RectTransform;
using Engine::Scene::Vec2;
using Engine::Scene::Vec3;

namespace {

// Critically damped approach to a target (no speed limit).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps the division below finite for a zero smoothTime.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.f / smoothTime;
    float x = omega * dt;
    // Approximates exp(-x) and stays between 0 and 1 however large x gets, so a long frame cannot
    // make the spring blow up.
    float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // No overshoot.
    if ((target - current > 0.f) == (output > target)) {
        output = target;
        velocity = 0.f;
    }
    return output;
}

// How far a pull past the edge shows: less and less as it grows, never past the view size.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.f) return 0.f;
    // In a view of 200, a pull of 100 gives 100 * 0.55 / 200 = 0.275, then (1 - 1 / 1.275) * 200,
    // about 43. The sign follows the pull.
    return (1.f - 1.f / (std::fabs(overStretching) * 0.55f / viewSize + 1.f)) * viewSize *
           (overStretching < 0.f ? -1.f : 1.f);
}

}  // namespace

std::shared_ptr<RectTransform> ScrollRect::Viewport() const {
    if (auto viewport = _viewport.lock()) return viewport;
    return GetRectTransform();
}

// The input handlers and LateUpdate dereference the locked content without a further check, so
// they have to ask this first.
bool ScrollRect::Usable() const {
    return IsActiveAndEnabled() && Engine::Scene::IsAlive(_content.lock()) &&
           Engine::Scene::IsAlive(Viewport());
}

bool ScrollRect::ComputeBounds(Bounds2& view, Bounds2& content) const {
    auto contentRect = _content.lock();
    auto viewport = Viewport();
    if (!contentRect || !viewport) return false;
    auto viewArea = viewport->GetRect();
    view = {viewArea.Min(), viewArea.Max()};
    // Inverted start values, so the first corner replaces both. Min and max over the corners give
    // an upright box even for rotated content.
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    auto toView = viewport->WorldToLocalMatrix();
    for (const Vec3& corner : contentRect->WorldCorners()) {
        Vec3 local = toView.MultiplyPoint3x4(corner);
        lo = Vec2::Min(lo, {local.x, local.y});
        hi = Vec2::Max(hi, {local.x, local.y});
    }
    Vec2 size = hi - lo;
    Vec2 center = (lo + hi) * 0.5f;
    Vec2 pivot = contentRect->Pivot();
    Vec2 excess = view.Size() - size;
    for (int axis = 0; axis < 2; ++axis) {
        if (excess[axis] > 0.f) {
            // Keeps the pivot's side in place while the box grows. View 0..100, content 20..60,
            // pivot 0: the excess is 60, the center goes from 40 to 70, and the box becomes
            // 20..120.
            center[axis] -= excess[axis] * (pivot[axis] - 0.5f);
            size[axis] = view.Size()[axis];
        }
    }
    content = {center - size * 0.5f, center + size * 0.5f};
    return true;
}

// Zero means nothing to correct, a locked axis or an unrestricted view. With a view of 0..100 and
// content of 0..300, a delta of 20 puts the left edge at 20, so the offset is -20; a delta of -250
// puts the right edge at 50, so it is +50.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset;
    if (_movementType == MovementType::Unrestricted) return offset;
    Bounds2 view, content;
    if (!ComputeBounds(view, content)) return offset;
    Vec2 lo = content.min, hi = content.max;
    if (_horizontal) {
        lo.x += delta.x;
        hi.x += delta.x;
        float maxOffset = view.max.x - hi.x, minOffset = view.min.x - lo.x;
        // The tolerance keeps rounding noise from counting as a crossed edge, which would wake the
        // spring in LateUpdate.
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (_vertical) {
        lo.y += delta.y;
        hi.y += delta.y;
        float maxOffset = view.max.y - hi.y, minOffset = view.min.y - lo.y;
        // Vertically the top edge wins, so short content sits at the top.
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

// Press and cursor both go through this conversion, so their difference can be added straight to
// an anchored position.
bool ScrollRect::ScreenToContentParent(Vec2 screen, Vec2& out) const {
    auto content = _content.lock();
    if (!content) return false;
    std::shared_ptr<Canvas> root;
    for (auto& canvas : GetGameObject()->GetComponentsInParent<Canvas>())
        if (canvas->IsRootCanvas()) root = canvas;
    // Without a root canvas the screen point is taken as the world point.
    Vec2 world = root ? root->ScreenToCanvasWorld(screen) : screen;
    Vec3 local{world.x, world.y, 0.f};
    if (auto parent = content->Parent()) local = parent->InverseTransformPoint(local);
    out = {local.x, local.y};
    return true;
}

// A locked axis keeps its present value whatever the caller computed, so OnDrag and LateUpdate
// need not check the flags.
void ScrollRect::SetContentAnchoredPosition(Vec2 position) {
    auto content = _content.lock();
    if (!content) return;
    Vec2 current = content->AnchoredPosition();
    if (!_horizontal) position.x = current.x;
    if (!_vertical) position.y = current.y;
    if (position != current) content->SetAnchoredPosition(position);
}

Vec2 ScrollRect::NormalizedPosition() const {
    Bounds2 view, content;
    if (!ComputeBounds(view, content)) return {};
    Vec2 result;
    for (int axis = 0; axis < 2; ++axis) {
        float hidden = content.Size()[axis] - view.Size()[axis];
        if (hidden <= 0.001f) {
            result[axis] = view.min[axis] > content.min[axis] + 0.001f ? 1.f : 0.f;
            continue;
        }
        // View 0..100 and content -50..250 hide 200 units, 50 of them before the view's start: 50
        // / 200 = 0.25.
        result[axis] = (view.min[axis] - content.min[axis]) / hidden;
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    SetNormalizedPositionAxis(position.x, 0);
    SetNormalizedPositionAxis(position.y, 1);
}

// Inverse of NormalizedPosition: 0.25 with 200 hidden wants the content's min 50 before the
// view's, and the anchored position shifts by the difference. The value is not clamped, and the
// rect is written directly, so an axis closed to dragging moves too.
void ScrollRect::SetNormalizedPositionAxis(float value, int axis) {
    auto contentRect = _content.lock();
    Bounds2 view, content;
    if (!contentRect || !ComputeBounds(view, content)) return;
    float hidden = content.Size()[axis] - view.Size()[axis];
    float wantedMin = view.min[axis] - value * hidden;
    Vec2 anchored = contentRect->AnchoredPosition();
    float moved = anchored[axis] + wantedMin - content.min[axis];
    if (std::fabs(anchored[axis] - moved) > 0.01f) {
        anchored[axis] = moved;
        contentRect->SetAnchoredPosition(anchored);
    }
    // A leftover glide would carry the content away from the position just set.
    _velocity[axis] = 0.f;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    // A glide still running stops here, before a drag has begun.
    _velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    // A second pointer is ignored while one is dragging.
    if (!Usable() || _dragging) return;
    // From the press, so that the content stays under the finger.
    if (!ScreenToContentParent(data.pressPosition, _pointerStart)) return;
    _contentStart = _content.lock()->AnchoredPosition();
    _dragPointer = data.pointerId;
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!_dragging || data.pointerId != _dragPointer || !Usable()) return;
    Vec2 cursor;
    if (!ScreenToContentParent(data.position, cursor)) return;
    // Measured from the start of the drag rather than summed per event, so pulling past an edge
    // and back puts the same point under the pointer again.
    Vec2 position = _contentStart + (cursor - _pointerStart);
    Vec2 offset = CalculateOffset(position - _content.lock()->AnchoredPosition());
    // Back to the edge, which is final for a clamped view; an elastic one then regains part of the
    // pull. Pulled 100 past the left edge of a 200 wide view, the offset is -100 and RubberDelta
    // about -43, so the content shows 43 past it.
    position += offset;
    if (_movementType == MovementType::Elastic) {
        Bounds2 view, content;
        ComputeBounds(view, content);
        if (offset.x != 0.f) position.x -= RubberDelta(offset.x, view.Size().x);
        if (offset.y != 0.f) position.y -= RubberDelta(offset.y, view.Size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    // Only the pointer that began the drag ends it. The velocity stays, for LateUpdate to glide on
    // with.
    if (data.pointerId == _dragPointer) _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!Usable()) return;
    // The wheel turned away from the user shows what lies above: the content moves down.
    Vec2 delta{0.f, -data.scrollDelta};
    if (_horizontal && !_vertical) delta = {data.scrollDelta, 0.f};
    auto content = _content.lock();
    Vec2 position = content->AnchoredPosition() + delta * _scrollSensitivity;
    // An elastic view may be wheeled past its edge; LateUpdate pulls it back.
    if (_movementType == MovementType::Clamped)
        position += CalculateOffset(position - content->AnchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEnable() {
    // Drags reach this view through the event system.
    EventSystem::Current();
    // The stored position may date from before the view was disabled, so it must not feed a
    // velocity sample or a notification.
    _hasPrevious = false;
}

void ScrollRect::OnDisable() {
    // A drag cut off here does not resume on enabling: OnDrag ignores events until a new
    // OnBeginDrag.
    _dragging = false;
    _velocity = {};
}

void ScrollRect::LateUpdate() {
    if (!Usable()) return;
    auto content = _content.lock();
    float dt = Engine::Runtime::Time::UnscaledDeltaTime();
    if (dt > 0.f) {
        // A zero delta asks how far outside the content is right now, for instance after it
        // shrank.
        Vec2 offset = CalculateOffset({});
        if (!_dragging && (offset != Vec2{} || _velocity != Vec2{})) {
            Vec2 anchored = content->AnchoredPosition();
            Vec2 position = anchored;
            for (int axis = 0; axis < 2; ++axis) {
                if (_movementType == MovementType::Elastic && offset[axis] != 0.f) {
                    // The glide's velocity feeds the spring, so content flung past an edge slows
                    // and turns back without a jump.
                    float speed = _velocity[axis];
                    position[axis] =
                        SmoothDamp(anchored[axis], anchored[axis] + offset[axis], speed, _elasticity, dt);
                    if (std::fabs(speed) < 1.f) speed = 0.f;
                    _velocity[axis] = speed;
                } else if (_inertia) {
                    // The exponent makes the decay independent of frame rate: at 0.135, a velocity
                    // of 1000 is 135 after one second in however many steps. Decay alone would
                    // only creep towards zero, hence the cut-off below 1.
                    _velocity[axis] *= std::pow(_decelerationRate, dt);
                    if (std::fabs(_velocity[axis]) < 1.f) _velocity[axis] = 0.f;
                    position[axis] += _velocity[axis] * dt;
                } else {
                    _velocity[axis] = 0.f;
                }
            }
            // Corrects the planned position before it is written, so a glide stops at the edge.
            if (_movementType == MovementType::Clamped) position += CalculateOffset(position - anchored);
            SetContentAnchoredPosition(position);
        }
        if (_dragging && _inertia && _hasPrevious) {
            Vec2 fresh = (content->AnchoredPosition() - _previousPosition) / dt;
            // Smooths out uneven pointer events: from rest, 10 units in a 0.02 s frame are 500 per
            // second, of which a fifth, 100, is taken over.
            _velocity = Vec2::Lerp(_velocity, fresh, dt * 10.f);
        }
    }
    NotifyIfChanged();
}

void ScrollRect::NotifyIfChanged() {
    auto content = _content.lock();
    Bounds2 view, bounds;
    if (!content || !ComputeBounds(view, bounds)) return;
    Vec2 position = content->AnchoredPosition();
    bool changed = !_hasPrevious || position != _previousPosition || view.min != _previousView.min ||
                   view.max != _previousView.max || bounds.min != _previousContent.min ||
                   bounds.max != _previousContent.max;
    bool first = !_hasPrevious;
    // Stored before the listeners run, so content moved by a listener counts as a new change at
    // the next check.
    _previousPosition = position;
    _previousView = view;
    _previousContent = bounds;
    _hasPrevious = true;
    // The first frame only records where the view starts.
    if (changed && !first) OnValueChanged.Invoke(NormalizedPosition());
}

}  // namespace Engine::UI
