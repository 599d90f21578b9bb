#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Scene/Object.h"

namespace Engine::Scene {

class GameObject;
class Transform;
class RectTransform;

// A behaviour attached to a scene object. Made only by GameObject::AddComponent; the
// object owns it, and a shared_ptr to a component shares the object's ownership, so a
// holder keeps the whole object (and its transform and siblings) in memory.
//
// Lifecycle, each called on the main thread:
// - Awake: once, when the object is first active in a loaded scene (even if disabled).
// - OnEnable / OnDisable: each time "active in a loaded scene and enabled" flips.
// - Start: once, before the first Update; a component added during a frame starts on
//   the next one.
// - Update / LateUpdate: every frame while active and enabled (the main loop's Tick and
//   LateTick phases), in hierarchy order.
// - OnDestroy: once, when a destroy completes, if Awake ran.
// An exception from any of these is logged and the frame goes on.
class Component : public Object {
public:
    ~Component() override;

    // The owning object. Never null: the component's memory lives inside its object's.
    std::shared_ptr<GameObject> GetGameObject() const;
    GameObject& Owner() const { return *_owner; }
    std::shared_ptr<Transform> GetTransform() const;
    // The object's transform when it is a rect transform, else null.
    std::shared_ptr<RectTransform> GetRectTransform() const;
    const std::string& Name() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, and its object active in a loaded scene; the state OnEnable reported.
    bool IsActiveAndEnabled() const { return _enabledNotified; }
    bool HasAwoken() const { return _awoken; }
    bool HasStarted() const { return _started; }
    // The last change this component marked itself (not its object's placement).
    std::uint64_t ChangeStampOf() const { return _stamp; }

    std::shared_ptr<Component> SharedFromThis() const;
    template <class T>
    std::shared_ptr<T> SharedFromThis() const;

    // Shorthands for the same calls on the owning object.
    template <class T>
    std::shared_ptr<T> GetComponent() const;
    template <class T>
    bool TryGetComponent(std::shared_ptr<T>& out) const;
    template <class T>
    std::vector<std::shared_ptr<T>> GetComponents() const;
    template <class T>
    std::shared_ptr<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<std::shared_ptr<T>> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    std::shared_ptr<T> GetComponentInParent(bool includeInactive = false) const;

protected:
    Component();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The empty defaults note that they are not overridden, so ticks skip them after.
    virtual void Update() { _noUpdate = true; }
    virtual void LateUpdate() { _noLateUpdate = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // The object's parent changed (also for every descendant of a re-parented object).
    virtual void OnTransformParentChanged() {}
    // A child was added, removed or reordered.
    virtual void OnTransformChildrenChanged() {}
    // This object's rect transform, or its parent's, changed its rectangle.
    virtual void OnRectTransformDimensionsChange() {}

    // Records a change of what this component gives layout (`layout`) or drawing, for the
    // caches that read it.
    void MarkChanged(bool layout = true);

private:
    friend class GameObject;
    friend class SceneManager;
    friend class Transform;
    friend class RectTransform;

    // Runs one lifecycle method; an exception is logged with the object's name.
    static void Call(Component& component, void (Component::*method)(), const char* what);

    GameObject* _owner;
    bool _enabled = true;
    bool _awoken = false;
    bool _enabledNotified = false;
    bool _started = false;
    bool _finalized = false;
    bool _noUpdate = false;
    bool _noLateUpdate = false;
    std::uint64_t _stamp = 0;
};

namespace detail {

// Hands the object under construction to Component's constructor.
class ComponentConstruction {
public:
    explicit ComponentConstruction(GameObject* owner);
    ~ComponentConstruction();
    ComponentConstruction(const ComponentConstruction&) = delete;
    ComponentConstruction& operator=(const ComponentConstruction&) = delete;

private:
    GameObject* _previous;
};

}  // namespace detail

}  // namespace Engine::Scene

// The component templates are defined next to GameObject.
#include "Engine/Scene/GameObject.h"
