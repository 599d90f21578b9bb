#pragma once

#include <memory>

#include "Engine/Runtime/Signal.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Math.h"
#include "Engine/UI/EventInterfaces.h"
#include "Engine/UI/EventSystemInterfaces.h"

namespace Engine::Scene {
class RectTransform;
}

namespace Engine::UI {

enum class MovementType {
    Unrestricted,  // the content goes anywhere
    Elastic,       // it may be pulled past the edges and springs back
    Clamped,       // it stays inside the viewport's edges
};

// A scroll view: dragging moves the content rect inside the viewport rect (this object's
// rect unless set); released, it keeps its velocity and slows down (inertia), and an
// elastic view springs back inside its edges. The content is expected to be a child of
// the viewport (or at least in a space of the same scale). Motion runs in LateUpdate on
// unscaled time, so a paused game still scrolls.
//
// The normalized position is 0 at the left and bottom, 1 at the right and top edge of
// the content; along an axis where the content fits the viewport it reads 0 (1 when the
// content sits above the viewport's start).
class ScrollRect : public Engine::Scene::Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    std::shared_ptr<Engine::Scene::RectTransform> Content() const { return _content.lock(); }
    void SetContent(const std::shared_ptr<Engine::Scene::RectTransform>& content) { _content = content; }
    // This object's rect unless set.
    std::shared_ptr<Engine::Scene::RectTransform> Viewport() const;
    void SetViewport(const std::shared_ptr<Engine::Scene::RectTransform>& viewport) { _viewport = viewport; }

    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool on) { _horizontal = on; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool on) { _vertical = on; }
    MovementType GetMovementType() const { return _movementType; }
    void SetMovementType(MovementType type) { _movementType = type; }
    // Seconds the elastic spring takes to settle, roughly.
    float Elasticity() const { return _elasticity; }
    void SetElasticity(float seconds) { _elasticity = seconds < 0.01f ? 0.01f : seconds; }
    bool Inertia() const { return _inertia; }
    void SetInertia(bool on) { _inertia = on; }
    // The fraction of the velocity kept after one second.
    float DecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float rate) { _decelerationRate = Engine::Scene::Mathf::Clamp01(rate); }
    // Pixels per wheel step.
    float ScrollSensitivity() const { return _scrollSensitivity; }
    void SetScrollSensitivity(float pixels) { _scrollSensitivity = pixels; }

    // Pixels per second of the content.
    Engine::Scene::Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Engine::Scene::Vec2 velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = {}; }
    bool Dragging() const { return _dragging; }

    Engine::Scene::Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Engine::Scene::Vec2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPositionAxis(value, 0); }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPositionAxis(value, 1); }

    // The normalized position, whenever the content moved or changed size.
    Engine::Runtime::Signal<Engine::Scene::Vec2> OnValueChanged;

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Bounds2 {
        Engine::Scene::Vec2 min, max;
        Engine::Scene::Vec2 Size() const { return max - min; }
    };
    bool Usable() const;
    // The viewport rect and the content's corners, in the viewport's local space; content
    // smaller than the viewport counts as viewport-sized, placed by its pivot.
    bool ComputeBounds(Bounds2& view, Bounds2& content) const;
    // How far the content must move to come back inside, were it moved by delta.
    Engine::Scene::Vec2 CalculateOffset(Engine::Scene::Vec2 delta) const;
    // A screen point in the space the content's anchored position lives in.
    bool ScreenToContentParent(Engine::Scene::Vec2 screen, Engine::Scene::Vec2& out) const;
    void SetContentAnchoredPosition(Engine::Scene::Vec2 position);
    void SetNormalizedPositionAxis(float value, int axis);
    void NotifyIfChanged();

    std::weak_ptr<Engine::Scene::RectTransform> _content;
    std::weak_ptr<Engine::Scene::RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    MovementType _movementType = MovementType::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    float _scrollSensitivity = 40.f;

    Engine::Scene::Vec2 _velocity;
    bool _dragging = false;
    int _dragPointer = 0;
    Engine::Scene::Vec2 _pointerStart;
    Engine::Scene::Vec2 _contentStart;
    Engine::Scene::Vec2 _previousPosition;
    Bounds2 _previousView, _previousContent;
    bool _hasPrevious = false;
};

}  // namespace Engine::UI
