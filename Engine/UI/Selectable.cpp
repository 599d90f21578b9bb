#include "Engine/UI/Selectable.h"

#include <algorithm>

#include "Engine/Runtime/Time.h"
#include "Engine/Scene/ChangeStamp.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Graphic.h"

namespace Engine::UI {

using Engine::Scene::Color;

void Selectable::SetInteractable(bool interactable) {
    if (_interactable == interactable) return;
    _interactable = interactable;
    if (!interactable) _pressed = false;
    RefreshState();
}

bool Selectable::IsInteractable() const {
    if (!_interactable) return false;
    // Asked every frame: the groups are looked up again only after a change on the way up.
    if (_groupsKnown && _groupsAt == Engine::Scene::ChangeStamp::Last()) return _groupsInteractable;
    std::uint64_t latest = 0;
    for (const Engine::Scene::GameObject* object = &Owner(); object; object = object->ParentObject())
        latest = std::max(latest, object->OwnStamp());
    if (!_groupsKnown || latest > _groupsAt) {
        _groupsInteractable = ResolveGroups(Owner()).interactable;
        _groupsKnown = true;
    }
    // Nothing on the way up changed since: what is known holds as of now.
    _groupsAt = Engine::Scene::ChangeStamp::Last();
    return _groupsInteractable;
}

void Selectable::SetTransition(SelectableTransition transition) {
    if (_transition == transition) return;
    // Leaving the tint: give the graphic its own colour back.
    if (_transition == SelectableTransition::ColorTint) WriteTint(Color::White());
    _transition = transition;
    RefreshState(true);
}

std::shared_ptr<Graphic> Selectable::TargetGraphic() const {
    if (_targetSet) return _target.lock();
    return GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(const std::shared_ptr<Graphic>& graphic) {
    if (_transition == SelectableTransition::ColorTint) WriteTint(Color::White());
    ForgetTarget();
    _target = graphic;
    _targetSet = true;
    RefreshState(true);
}

void Selectable::SetColors(const ColorBlock& colors) {
    if (_colors == colors) return;
    _colors = colors;
    RefreshState(true);
}

void Selectable::Select() {
    if (!IsActiveAndEnabled()) return;
    EventSystem::Current().SetSelectedGameObject(GetGameObject());
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    Select();
    _pressed = true;
    RefreshState();
}

void Selectable::OnPointerUp(PointerEventData&) {
    _pressed = false;
    RefreshState();
}

void Selectable::OnSelect() {
    _selected = true;
    RefreshState();
}

void Selectable::OnDeselect() {
    _selected = false;
    RefreshState();
}

void Selectable::OnEnable() {
    // Also subscribes the event system, so that a screen with controls takes input.
    auto selected = EventSystem::Current().CurrentSelectedGameObject();
    _selected = selected && selected.get() == &Owner();
    RefreshState(true);
}

void Selectable::OnDisable() {
    _pressed = false;
    _selected = false;
    // Back to the plain colour at once, as a control that is not there has no state.
    if (_transition == SelectableTransition::ColorTint) WriteTint(TintOf(SelectionState::Normal));
    _state = SelectionState::Normal;
    _fadeDuration = 0.f;
}

void Selectable::Update() {
    // Canvas groups and the own flag may change without telling this control.
    RefreshState();
    if (_fadeDuration > 0.f && _fadeElapsed < _fadeDuration) {
        _fadeElapsed += Engine::Runtime::Time::UnscaledDeltaTime();
        float t = _fadeElapsed >= _fadeDuration ? 1.f : _fadeElapsed / _fadeDuration;
        WriteTint(Color::Lerp(_fadeFrom, _fadeTo, t));
    }
}

void Selectable::RefreshState(bool instant) {
    SelectionState state = SelectionState::Normal;
    if (!IsInteractable())
        state = SelectionState::Disabled;
    else if (_pressed)
        state = SelectionState::Pressed;
    else if (_selected)
        state = SelectionState::Selected;
    if (state == _state && !instant) return;
    _state = state;
    if (!IsActiveAndEnabled()) return;
    DoStateTransition(state, instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (_transition != SelectableTransition::ColorTint) return;
    Color target = TintOf(state);
    if (instant || _colors.fadeDuration <= 0.f) {
        _fadeDuration = 0.f;
        WriteTint(target);
        return;
    }
    _fadeFrom = _tint;
    _fadeTo = target;
    _fadeElapsed = 0.f;
    _fadeDuration = _colors.fadeDuration;
}

Color Selectable::TintOf(SelectionState state) const {
    Color tint;
    switch (state) {
        case SelectionState::Normal:
            tint = _colors.normalColor;
            break;
        case SelectionState::Selected:
            tint = _colors.selectedColor;
            break;
        case SelectionState::Pressed:
            tint = _colors.pressedColor;
            break;
        case SelectionState::Disabled:
            tint = _colors.disabledColor;
            break;
    }
    return tint * _colors.colorMultiplier;
}

void Selectable::WriteTint(Color tint) {
    _tint = tint;
    auto graphic = TargetGraphic();
    if (!Engine::Scene::IsAlive(graphic)) return;
    Color current = graphic->GetColor();
    // Someone else set the colour (or this is a new graphic): that is the base now.
    if (graphic.get() != _writtenTo || current != _written) _base = current;
    Color color = _base * tint;
    graphic->SetColor(color);
    _written = color;
    _writtenTo = graphic.get();
}

void Selectable::ForgetTarget() {
    _writtenTo = nullptr;
    _tint = Color::White();
    _fadeDuration = 0.f;
}

}  // namespace Engine::UI
