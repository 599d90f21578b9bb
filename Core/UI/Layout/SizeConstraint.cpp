/*
 * Resizes a target rect from a source rect whenever the watched dimensions signal fires, from the
 * subscription in Awake until OnDestroy removes it.
 */
#include "Core/UI/Layout/SizeConstraint.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"

namespace Core::UI {

void SizeConstraint::Awake() {
    if (!Engine::Scene::IsAlive(_dimensions)) return;
    // Waking again replaces the old handler, so one change does not run the copy twice.
    if (_subscribed) _dimensions->OnChange.Remove(_subscription);
    // The handler holds a weak pointer, as a strong one would let the subscription keep this
    // component alive.
    std::weak_ptr<SizeConstraint> weak = SharedFromThis<SizeConstraint>();
    _subscription = _dimensions->OnChange.Add([weak] {
        if (auto self = weak.lock(); Engine::Scene::IsAlive(self)) self->OnDimensionsChanged();
    });
    _subscribed = true;
}

void SizeConstraint::OnDestroy() {
    if (_subscribed && _dimensions) _dimensions->OnChange.Remove(_subscription);
    _subscribed = false;
    // The collaborators may sit on this very object; holding them would keep it alive.
    _dimensions.reset();
    _source.reset();
    _target.reset();
}

void SizeConstraint::OnDimensionsChanged() {
    auto target = Engine::Scene::IsAlive(_target) ? _target : GetRectTransform();
    if (!target || !Engine::Scene::IsAlive(_source)) return;
    const auto source = _source->SizeDelta();
    const auto own = target->SizeDelta();
    // An axis that is not forced keeps its size; a forced one with source 200 and offset 10
    // becomes 210.
    target->SetSizeDelta(
        {_forceWidth ? source.x + _offsetWidth : own.x, _forceHeight ? source.y + _offsetHeight : own.y});
}

}  // namespace Core::UI
