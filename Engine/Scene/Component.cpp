/*
 * Ties a component to the object that owns it. ComponentConstruction puts the owner in a
 * thread-local slot, Component's constructor takes it from there, and names, transforms, change
 * marks and enable changes then go through that owner. Lifecycle methods run through Call, which
 * turns exceptions into log entries.
 */
#include "Engine/Scene/Component.h"

#include <stdexcept>

#include <fmt/format.h>

#include "Engine/Log/Log.h"
#include "Engine/Scene/ChangeStamp.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/Transform.h"

namespace Engine::Scene {

namespace {
thread_local GameObject* t_constructingOwner = nullptr;
}

namespace detail {

ComponentConstruction::ComponentConstruction(GameObject* owner) : _previous(t_constructingOwner) {
    t_constructingOwner = owner;
}

ComponentConstruction::~ComponentConstruction() {
    // Runs on a throwing constructor too, so no owner is left behind for a later component.
    t_constructingOwner = _previous;
}

}  // namespace detail

Component::Component() : _owner(t_constructingOwner) {
    if (_owner == nullptr) throw std::logic_error("A component is made only by GameObject::AddComponent");
    // Taken once, so a component made by this constructor's body cannot claim it too.
    t_constructingOwner = nullptr;
}

Component::~Component() = default;

std::shared_ptr<GameObject> Component::GetGameObject() const {
    return _owner->Self();
}

std::shared_ptr<Transform> Component::GetTransform() const {
    return _owner->GetTransform();
}

std::shared_ptr<RectTransform> Component::GetRectTransform() const {
    return _owner->GetRectTransform();
}

const std::string& Component::Name() const {
    return _owner->Name();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    _owner->MarkChanged();
    // OnEnable or OnDisable may drop the last outside reference to the object; this share keeps it
    // and the component alive until the call returns.
    auto keep = _owner->Self();
    _owner->RefreshComponent(*this, _owner->IsInLoadedScene() && _owner->ActiveInHierarchy());
}

void Component::MarkChanged(bool layout) {
    _owner->MarkChanged(layout);
    // The owner has just drawn a new stamp, so Last() gives the component that same number.
    _stamp = ChangeStamp::Last();
}

std::shared_ptr<Component> Component::SharedFromThis() const {
    // Aliasing pointer: it counts references on the object but points at the component.
    return std::shared_ptr<Component>(_owner->Self(), const_cast<Component*>(this));
}

void Component::Call(Component& component, void (Component::*method)(), const char* what) {
    try {
        (component.*method)();
    } catch (const std::exception& error) {
        Engine::Log::Exception(fmt::format("[Scene] {} failed on '{}'", what, component.Name()), error);
    } catch (...) {
        Engine::Log::Error(
            fmt::format("[Scene] {} failed on '{}' with an unknown exception", what, component.Name()));
    }
}

}  // namespace Engine::Scene
