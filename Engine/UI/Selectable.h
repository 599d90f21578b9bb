#pragma once

#include <cstdint>
#include <memory>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Math.h"
#include "Engine/UI/EventInterfaces.h"
#include "Engine/UI/EventSystemInterfaces.h"

namespace Engine::UI {

class Graphic;

enum class SelectionState { Normal, Selected, Pressed, Disabled };
enum class SelectableTransition { None, ColorTint };

// Tints per state. Each multiplies the target graphic's own colour (white leaves it as
// it is), times the multiplier; a change fades over fadeDuration unscaled seconds.
struct ColorBlock {
    Engine::Scene::Color normalColor = Engine::Scene::Color::White();
    Engine::Scene::Color pressedColor{0.78f, 0.78f, 0.78f, 1.f};
    Engine::Scene::Color selectedColor = Engine::Scene::Color::White();
    Engine::Scene::Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.f;
    float fadeDuration = 0.1f;
    bool operator==(const ColorBlock&) const = default;
};

// Base of the controls: an interactable flag combined with the canvas groups above
// (a non-interactable group makes its controls ignore input while still blocking hits),
// the pressed and selected states, and a colour tint of a target graphic (by default the
// object's own graphic).
//
// The tint remembers the graphic's colour as its base and writes base × tint; when
// something else sets the graphic's colour, that colour becomes the new base at the
// next state change.
class Selectable : public Engine::Scene::Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // The own flag and every canvas group's above.
    bool IsInteractable() const;

    SelectableTransition Transition() const { return _transition; }
    void SetTransition(SelectableTransition transition);
    std::shared_ptr<Graphic> TargetGraphic() const;
    void SetTargetGraphic(const std::shared_ptr<Graphic>& graphic);
    const ColorBlock& Colors() const { return _colors; }
    void SetColors(const ColorBlock& colors);

    SelectionState CurrentSelectionState() const { return _state; }
    bool IsPressed() const { return _pressed; }
    bool IsSelected() const { return _selected; }
    // Makes this object the event system's selection.
    void Select();

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Moves to the state the flags give now (instantly, or fading).
    void RefreshState(bool instant = false);
    virtual void DoStateTransition(SelectionState state, bool instant);

private:
    Engine::Scene::Color TintOf(SelectionState state) const;
    void WriteTint(Engine::Scene::Color tint);
    void ForgetTarget();

    bool _interactable = true;
    SelectableTransition _transition = SelectableTransition::ColorTint;
    ColorBlock _colors;
    // Weak: the target is often on this very object, which a strong pointer would keep alive.
    std::weak_ptr<Graphic> _target;
    bool _targetSet = false;
    bool _pressed = false;
    bool _selected = false;
    SelectionState _state = SelectionState::Normal;

    // Tint bookkeeping.
    Engine::Scene::Color _base;
    Engine::Scene::Color _written;
    const Graphic* _writtenTo = nullptr;
    Engine::Scene::Color _fadeFrom = Engine::Scene::Color::White();
    Engine::Scene::Color _fadeTo = Engine::Scene::Color::White();
    Engine::Scene::Color _tint = Engine::Scene::Color::White();
    float _fadeElapsed = 0.f;
    float _fadeDuration = 0.f;

    // What the canvas groups above say, while no change reached this object or an ancestor.
    mutable bool _groupsKnown = false;
    mutable bool _groupsInteractable = true;
    mutable std::uint64_t _groupsAt = 0;
};

}  // namespace Engine::UI
