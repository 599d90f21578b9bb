/*
 * Builds the object tree, moves objects within it and drives components through waking, enabling,
 * disabling and destruction. A structural change updates the links first, then the change stamps
 * and scene pointers, and runs callbacks once the tree is consistent. RefreshLifecycle compares
 * what each component should be with what it was last told and calls only what differs.
 * Destruction has two stages: flags are set at once, while FinalizeDestroy or
 * FinalizeComponentDestroy later runs the callbacks and unlinks. Callbacks may change the tree, so
 * the code that runs them holds shares, iterates over copies and reads state again.
 */
#include "Engine/Scene/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "Engine/Log/Log.h"
#include "Engine/Scene/ChangeStamp.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Transform.h"

namespace Engine::Scene {

GameObject::GameObject(Passkey, std::string name) : _name(std::move(name)) {}

// A child held elsewhere can outlive this object. Its weak _parent expires by itself, but the raw
// _parentObject would dangle and be followed by ActiveInHierarchy and MarkChanged.
GameObject::~GameObject() {
    for (auto& child : _children)
        if (child && child->_parentObject == this) child->_parentObject = nullptr;
    // Last added first, so a component's destructor may still see the ones before it.
    while (!_removed.empty()) _removed.pop_back();
    while (!_components.empty()) _components.pop_back();
}

std::shared_ptr<GameObject> GameObject::CreateWith(std::string name,
                                                   const std::shared_ptr<GameObject>& parent, bool rect) {
    auto object = std::make_shared<GameObject>(Passkey{}, std::move(name));
    {
        detail::ComponentConstruction construction(object.get());
        if (rect) {
            object->_components.push_back(std::make_unique<RectTransform>());
        } else {
            object->_components.push_back(std::make_unique<Transform>());
        }
    }
    if (parent) {
        object->AttachToParent(parent);
        // A child made under a destroyed parent is flagged and queued as well, so the refresh
        // below does not wake it.
        if (parent->IsDestroyed()) Destroy(object);
        parent->NotifyChildrenChanged();
    } else if (auto scene = SceneManager::Instance().CreationTarget()) {
        object->AttachToSceneRoot(scene);
    }
    // Comes last because Awake needs the scene and parent to be set. An object with neither a
    // parent nor a creation target stays free, and nothing wakes here.
    object->RefreshLifecycle();
    return object;
}

std::shared_ptr<GameObject> GameObject::Create(std::string name, const std::shared_ptr<GameObject>& parent) {
    return CreateWith(std::move(name), parent, false);
}

std::shared_ptr<GameObject> GameObject::CreateUI(std::string name,
                                                 const std::shared_ptr<GameObject>& parent) {
    return CreateWith(std::move(name), parent, true);
}

std::shared_ptr<GameObject> GameObject::Find(std::string_view name) {
    return SceneManager::Instance().FindGameObject(name);
}

void GameObject::ThrowIfDestroyed(const char* operation) const {
    if (IsDestroyed())
        throw std::logic_error(fmt::format("{} on the destroyed object '{}'", operation, _name));
}

bool GameObject::Visible(bool includeInactive, bool searchFromDestroyed) const {
    if (IsDestroyed() && !searchFromDestroyed) return false;
    return includeInactive || ActiveInHierarchy();
}

bool GameObject::ComponentVisible(const Component& component) const {
    // A component destroyed on its own reads as gone; those of a destroyed object stay
    // reachable from it (its OnDestroy may still look its siblings up).
    return !component.IsDestroyed() || IsDestroyed();
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) throw std::out_of_range(fmt::format("Layer {} is outside 0 to 31", layer));
    _layer = layer;
}

// A bad layer throws in the first SetLayer, before this object or a descendant has changed.
void GameObject::SetLayerRecursively(int layer) {
    SetLayer(layer);
    for (auto& child : _children) child->SetLayerRecursively(layer);
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* object = this; object;) {
        if (!object->_activeSelf) return false;
        object = object->_parentObject;
    }
    return true;
}

// Only the own flag changes. Switching a child on under an inactive parent still records the
// change, but ActiveInHierarchy stays false and no component is enabled.
void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    MarkChanged();
    ChangeStamp::HierarchyChanged();
    RefreshLifecycle();
}

bool GameObject::IsInLoadedScene() const {
    auto scene = _scene.lock();
    return scene && scene->_loaded;
}

std::shared_ptr<Transform> GameObject::GetTransform() const {
    // The static cast relies on slot 0 holding a transform: CreateWith puts it there first,
    // ReplaceTransform swaps it in place and RequestComponentDestroy refuses to remove it.
    return std::shared_ptr<Transform>(Self(), static_cast<Transform*>(_components.front().get()));
}

std::shared_ptr<RectTransform> GameObject::GetRectTransform() const {
    auto* rect = Lookup<RectTransform>();
    return rect ? std::shared_ptr<RectTransform>(Self(), rect) : nullptr;
}

Transform& GameObject::TransformRef() const {
    return *static_cast<Transform*>(_components.front().get());
}

std::vector<std::shared_ptr<Component>> GameObject::Components() const {
    std::vector<std::shared_ptr<Component>> result;
    auto self = Self();
    for (auto& component : _components) {
        if (ComponentVisible(*component)) result.push_back(std::shared_ptr<Component>(self, component.get()));
    }
    return result;
}

// ---- Hierarchy ---------------------------------------------------------------------------

std::shared_ptr<GameObject> GameObject::Root() const {
    auto object = Self();
    while (auto parent = object->Parent()) object = parent;
    return object;
}

// A child carries its scene too, so the parent must be asked first; otherwise a child would be
// looked for among the scene's roots. A free object without a parent has no list.
std::vector<std::shared_ptr<GameObject>>* GameObject::SiblingList() const {
    if (auto parent = _parent.lock()) return &parent->_children;
    if (auto scene = _scene.lock()) return &scene->_roots;
    return nullptr;
}

// The whole chain gets one stamp. If the last was 41, this object and every ancestor get 42 as
// tree stamp, while only this object gets it as own stamp. With `layout` false the layout stamps
// keep their old value, so layout caches stay valid.
void GameObject::MarkChanged(bool layout) {
    std::uint64_t stamp = ChangeStamp::Next();
    _ownStamp = stamp;
    for (GameObject* object = this; object;) {
        object->_treeStamp = stamp;
        if (layout) object->_treeLayoutStamp = stamp;
        object = object->_parentObject;
    }
}

// The caller must hold a share of this object, since erasing it from the sibling list may drop the
// last other one. _scene is left as it was; the caller sets it by attaching again or through
// SetSceneRecursive.
void GameObject::DetachFromOwner() {
    TransformRef().WorldChanged();
    // Stamped while the parent link still stands, so the ancestors being left see the change.
    MarkChanged();
    ChangeStamp::HierarchyChanged();
    if (auto* siblings = SiblingList()) {
        auto it = std::find_if(siblings->begin(), siblings->end(), [&](auto& s) { return s.get() == this; });
        if (it != siblings->end()) siblings->erase(it);
    }
    _parent.reset();
    _parentObject = nullptr;
}

void GameObject::AttachToParent(const std::shared_ptr<GameObject>& parent, int index) {
    auto& list = parent->_children;
    // A negative index or one past the size appends. With three children, index 1 inserts before
    // the second, while 3, 4 and -1 all land at the end.
    auto at = index < 0 || index > static_cast<int>(list.size()) ? list.end() : list.begin() + index;
    list.insert(at, Self());
    _parent = parent;
    _parentObject = parent.get();
    TransformRef().WorldChanged();
    // Stamped after linking, so the new ancestors see the change.
    MarkChanged();
    ChangeStamp::HierarchyChanged();
    SetSceneRecursive(parent->_scene.lock());
}

// A null scene makes the object free: it joins no list, and the whole subtree loses its scene.
void GameObject::AttachToSceneRoot(const std::shared_ptr<Scene>& scene, int index) {
    if (scene) {
        auto& list = scene->_roots;
        auto at = index < 0 || index > static_cast<int>(list.size()) ? list.end() : list.begin() + index;
        list.insert(at, Self());
    }
    TransformRef().WorldChanged();
    MarkChanged();
    ChangeStamp::HierarchyChanged();
    SetSceneRecursive(scene);
}

void GameObject::SetSceneRecursive(const std::shared_ptr<Scene>& scene) {
    _scene = scene;
    for (auto& child : _children) child->SetSceneRecursive(scene);
}

// Callbacks may add or remove components, so the loop runs over a copy. Its raw pointers stay
// valid because a removed component moves to _removed instead of being freed, and `self` keeps the
// object.
void GameObject::NotifyParentChanged() {
    auto self = Self();
    std::vector<Component*> components;
    for (auto& component : _components) components.push_back(component.get());
    for (auto* component : components) {
        if (!component->IsDestroyed())
            Component::Call(*component, &Component::OnTransformParentChanged, "OnTransformParentChanged");
    }
    for (auto& child : Children()) child->NotifyParentChanged();
}

void GameObject::NotifyChildrenChanged() {
    auto self = Self();
    std::vector<Component*> components;
    for (auto& component : _components) components.push_back(component.get());
    for (auto* component : components) {
        if (!component->IsDestroyed())
            Component::Call(*component, &Component::OnTransformChildrenChanged, "OnTransformChildrenChanged");
    }
}

void GameObject::SetParent(const std::shared_ptr<GameObject>& parent, bool worldPositionStays) {
    // The new parent may be inactive or in another scene, so components may now be due a callback.
    if (Reparent(parent, worldPositionStays)) RefreshLifecycle();
}

bool GameObject::Reparent(const std::shared_ptr<GameObject>& parent, bool worldPositionStays) {
    if (_finalized) return false;
    if (parent && parent->IsChildOf(*this)) {
        throw std::invalid_argument(
            fmt::format("Cannot move '{}' under itself or its descendant '{}'", _name, parent->_name));
    }
    auto oldParent = Parent();
    // Also ends the case of a root moved to null, where both pointers are null.
    if (oldParent == parent) return false;
    auto self = Self();
    Transform& transform = TransformRef();
    // World placement depends on the ancestors, so it is read before the old parent is unlinked.
    Matrix4x4 world = transform.LocalToWorldMatrix();
    Quaternion worldRotation = transform.Rotation();
    auto scene = _scene.lock();
    // Which canvases are roots may change with the parent.
    ChangeStamp::StructureChanged();

    DetachFromOwner();
    if (parent) {
        AttachToParent(parent);
    } else {
        AttachToSceneRoot(scene);
    }
    if (worldPositionStays) transform.ApplyWorldPlacement(world, worldRotation);

    // Callbacks start only once links and placement are final: the moved subtree first, then the
    // old parent, then the new one.
    NotifyParentChanged();
    if (oldParent) oldParent->NotifyChildrenChanged();
    if (parent) parent->NotifyChildrenChanged();
    // A child joins its parent's fate.
    if (parent && parent->IsDestroyed() && !IsDestroyed()) Destroy(self);
    return true;
}

std::shared_ptr<GameObject> GameObject::GetChild(std::size_t index) const {
    if (index >= _children.size()) {
        throw std::out_of_range(
            fmt::format("Child index {} out of range on '{}' ({} children)", index, _name, _children.size()));
    }
    return _children[index];
}

int GameObject::GetSiblingIndex() const {
    auto* siblings = SiblingList();
    if (!siblings) return 0;
    auto it = std::find_if(siblings->begin(), siblings->end(), [&](auto& s) { return s.get() == this; });
    return it == siblings->end() ? 0 : static_cast<int>(it - siblings->begin());
}

// `index` is the final position, counted with the object already taken out. Moving A to 2 in A B C
// D leaves B C D, then gives B C A D. With four siblings, 9 is clamped to 3.
void GameObject::SetSiblingIndex(int index) {
    auto* siblings = SiblingList();
    if (!siblings || siblings->empty()) return;
    int last = static_cast<int>(siblings->size()) - 1;
    index = std::clamp(index, 0, last);
    int current = GetSiblingIndex();
    if (current == index) return;
    // Keeps the object alive between the erase and the insert.
    auto self = Self();
    siblings->erase(siblings->begin() + current);
    siblings->insert(siblings->begin() + index, self);
    MarkChanged();
    // Nested canvases of one sorting order draw in sibling order.
    ChangeStamp::StructureChanged();
    ChangeStamp::HierarchyChanged();
    if (auto parent = Parent()) parent->NotifyChildrenChanged();
}

void GameObject::SetAsLastSibling() {
    auto* siblings = SiblingList();
    if (siblings) SetSiblingIndex(static_cast<int>(siblings->size()) - 1);
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (auto object = Self(); object; object = object->Parent()) {
        if (object.get() == &ancestor) return true;
    }
    return false;
}

// Follows one name per step and skips empty ones, so "a//b/" finds the same object as "a/b", and
// an empty path gives this object. The first match is final: if two children are named "a" and
// only the second has a "b", "a/b" gives null. Destroyed children count only when the search
// starts from a destroyed object.
std::shared_ptr<GameObject> GameObject::FindChild(std::string_view path) const {
    auto current = Self();
    while (!path.empty()) {
        auto slash = path.find('/');
        auto name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (name.empty()) continue;
        std::shared_ptr<GameObject> next;
        for (auto& child : current->_children) {
            if (child->_name == name && (!child->IsDestroyed() || IsDestroyed())) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        current = std::move(next);
    }
    return current;
}

// ---- Components --------------------------------------------------------------------------

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component& added = *component;
    // In the list before the refresh below, so Awake can already find the component on its object.
    _components.push_back(std::move(component));
    // An earlier lookup may have kept a null for this kind, which would hide the new component.
    ForgetKinds();
    MarkChanged();
    ChangeStamp::HierarchyChanged();
    RefreshComponent(added, IsInLoadedScene() && ActiveInHierarchy());
}

// `made` must be a Transform or derived from it, as AddComponent's transform branch ensures. The
// old transform is kept in _removed because shared pointers to it may still exist.
std::shared_ptr<Component> GameObject::ReplaceTransform(std::unique_ptr<Component> made) {
    auto self = Self();
    auto* next = static_cast<Transform*>(made.get());
    auto* previous = static_cast<Transform*>(_components.front().get());
    Vec3 localPosition = previous->LocalPosition();
    next->_localRotation = previous->_localRotation;
    next->_localScale = previous->_localScale;
    previous->_destroyed = true;
    // RefreshComponent and both destroy paths skip a finalized component, so the old transform
    // gets no further callbacks.
    previous->_finalized = true;
    _removed.push_back(std::move(_components.front()));
    _components.front() = std::move(made);
    ForgetKinds();
    // The children's kept matrices were made under the old transform.
    for (auto& child : _children) child->TransformRef().WorldChanged();
    next->SetLocalPosition(localPosition);
    MarkChanged();
    ChangeStamp::HierarchyChanged();
    RefreshComponent(*next, IsInLoadedScene() && ActiveInHierarchy());
    return std::shared_ptr<Component>(self, next);
}

// ---- Lifecycle ---------------------------------------------------------------------------

void GameObject::RefreshComponent(Component& component, bool live) {
    if (component._finalized) return;
    bool destroyed = component.IsDestroyed();
    if (live && !destroyed && !component._awoken) {
        // Set before the call, so an Awake that leads back here, for example through SetEnabled,
        // does not run twice.
        component._awoken = true;
        Component::Call(component, &Component::Awake, "Awake");
        // Awake may have switched its object off.
        live = IsInLoadedScene() && ActiveInHierarchy();
    }
    bool want = live && component._enabled && component._awoken && !component._finalized;
    // A destroyed component can still be switched off, never on again.
    if (destroyed) want = want && component._enabledNotified;
    // IsActiveAndEnabled is about to flip, so caches that depend on it must see a new stamp.
    if (want != component._enabledNotified) MarkChanged();
    if (want && !component._enabledNotified) {
        // The flag also changes before the callback. If OnEnable disables its own component, the
        // nested call sees it as enabled and runs OnDisable.
        component._enabledNotified = true;
        Component::Call(component, &Component::OnEnable, "OnEnable");
    } else if (!want && component._enabledNotified) {
        component._enabledNotified = false;
        Component::Call(component, &Component::OnDisable, "OnDisable");
    }
}

// Wakes an object's own components before those of its children. Both lists are copies, because a
// callback may add components or move children.
void GameObject::RefreshLifecycle() {
    if (_finalized) return;
    auto self = Self();
    std::vector<Component*> components;
    components.reserve(_components.size());
    for (auto& component : _components) components.push_back(component.get());
    for (auto* component : components) {
        // Recomputed per component: a callback may switch the object or its parent off.
        RefreshComponent(*component, IsInLoadedScene() && ActiveInHierarchy());
    }
    for (auto& child : Children()) {
        // A child that a callback moved elsewhere is left out; SetParent has refreshed it in its
        // new place.
        if (child->_parent.lock() == self) child->RefreshLifecycle();
    }
}

// Sets flags and stamps only; no callback runs here.
void GameObject::MarkDestroyedRecursive() {
    MarkChanged();
    ChangeStamp::HierarchyChanged();
    _destroyed = true;
    for (auto& component : _components) component->_destroyed = true;
    // Once the object is destroyed, ComponentVisible also admits components destroyed on their
    // own, so kept lookups may no longer be right.
    ForgetKinds();
    for (auto& child : _children) child->MarkDestroyedRecursive();
}

void GameObject::CollectDisable(std::vector<std::shared_ptr<Component>>& out) {
    auto self = Self();
    for (auto& component : _components) {
        if (!component->_finalized && component->_enabledNotified)
            out.push_back(std::shared_ptr<Component>(self, component.get()));
    }
    for (auto& child : _children) child->CollectDisable(out);
}

void GameObject::CollectDestroy(std::vector<std::shared_ptr<Component>>& out) {
    auto self = Self();
    for (auto& component : _components) {
        if (!component->_finalized) out.push_back(std::shared_ptr<Component>(self, component.get()));
    }
    for (auto& child : _children) child->CollectDestroy(out);
}

void GameObject::FinalizeDestroy() {
    if (_finalized) return;
    auto self = Self();
    // Every OnDisable of the tree first, then every OnDestroy, each parent before child.
    // Each component is held with its object: a callback may destroy a part of the tree
    // now, which frees it once it leaves its parent.
    std::vector<std::shared_ptr<Component>> disable;
    CollectDisable(disable);
    for (auto& component : disable) {
        // Checked again because an earlier OnDisable may have disabled or finished this component
        // since the list was made.
        if (!component->_enabledNotified || component->_finalized) continue;
        component->_enabledNotified = false;
        Component::Call(*component, &Component::OnDisable, "OnDisable");
    }
    std::vector<std::shared_ptr<Component>> destroy;
    // Collected after the OnDisable pass, so it reflects what those callbacks added, moved or
    // destroyed.
    CollectDestroy(destroy);
    for (auto& component : destroy) {
        if (component->_finalized) continue;
        // Set before OnDestroy, so a destroy request from inside the callback finds the component
        // finished and does not run it again.
        component->_finalized = true;
        component->_enabledNotified = false;
        if (component->_awoken) Component::Call(*component, &Component::OnDestroy, "OnDestroy");
    }
    // Mark the whole tree finished so later destroy requests of its parts do nothing.
    std::vector<GameObject*> stack{this};
    // No callback runs in this walk, so raw pointers are enough.
    while (!stack.empty()) {
        GameObject* object = stack.back();
        stack.pop_back();
        object->_finalized = true;
        object->_destroyed = true;
        for (auto& component : object->_components) {
            component->_destroyed = true;
            component->_finalized = true;
        }
        object->ForgetKinds();
        for (auto& child : object->_children) stack.push_back(child.get());
    }
    // Read now because detaching clears the link. Only the top of the tree is unlinked;
    // descendants stay attached to their parents and are released with them.
    auto oldParent = Parent();
    DetachFromOwner();
    SetSceneRecursive(nullptr);
    if (oldParent && !oldParent->_finalized) oldParent->NotifyChildrenChanged();
}

// The component is flagged destroyed before its callbacks but finalized only after OnDisable, so
// OnDisable comes before OnDestroy. OnDestroy is skipped if Awake never ran.
void GameObject::FinalizeComponentDestroy(Component& component) {
    if (component._finalized) return;
    MarkChanged();
    ChangeStamp::HierarchyChanged();
    auto self = Self();
    component._destroyed = true;
    ForgetKinds();
    if (component._enabledNotified) {
        component._enabledNotified = false;
        Component::Call(component, &Component::OnDisable, "OnDisable");
    }
    component._finalized = true;
    if (component._awoken) Component::Call(component, &Component::OnDestroy, "OnDestroy");
    // Searched for only after the callbacks, which may have shifted the list.
    auto it =
        std::find_if(_components.begin(), _components.end(), [&](auto& c) { return c.get() == &component; });
    if (it != _components.end()) {
        _removed.push_back(std::move(*it));
        _components.erase(it);
        // A callback's lookup may have filled the table again, and on a destroyed object it can
        // hold this component.
        ForgetKinds();
    }
}

// ---- Destroy -----------------------------------------------------------------------------

void Destroy(const std::shared_ptr<GameObject>& object) {
    if (!object || object->IsDestroyed()) return;
    object->MarkDestroyedRecursive();
    // A null component stands for the whole object; the overload for components passes its own.
    SceneManager::Instance().QueueDestroy(object, nullptr);
}

bool GameObject::RequestComponentDestroy(Component& component, bool immediate) {
    // An immediate request is accepted for a component already flagged by Destroy, so a waiting
    // destruction can be completed early. A second deferred request is turned down, which keeps it
    // from being queued twice.
    if (component._finalized || (!immediate && component.IsDestroyed())) return false;
    if (&component == _components.front().get()) {
        Engine::Log::Error(fmt::format(
            "[Scene] The transform of '{}' cannot be destroyed; destroy the object instead", _name));
        return false;
    }
    component._destroyed = true;
    ForgetKinds();
    MarkChanged();
    ChangeStamp::HierarchyChanged();
    if (immediate) FinalizeComponentDestroy(component);
    return true;
}

void Destroy(const std::shared_ptr<Component>& component) {
    if (!component) return;
    GameObject& owner = component->Owner();
    if (owner.RequestComponentDestroy(*component, false)) {
        // The share of the owner goes along because the component's memory lives as long as its
        // object.
        SceneManager::Instance().QueueDestroy(owner.Self(), component.get());
    }
}

void DestroyImmediate(const std::shared_ptr<GameObject>& object) {
    // Tests _finalized rather than IsDestroyed, so an object already flagged by Destroy can still
    // be finished now. A later FinalizeDestroy on it returns at once.
    if (!object || object->_finalized) return;
    object->MarkDestroyedRecursive();
    object->FinalizeDestroy();
}

void DestroyImmediate(const std::shared_ptr<Component>& component) {
    if (component) component->Owner().RequestComponentDestroy(*component, true);
}

void DontDestroyOnLoad(const std::shared_ptr<GameObject>& object) {
    if (!IsAlive(object)) return;
    // Only a root can sit in a scene's list, so a child takes its whole tree along.
    auto root = object->Root();
    auto& manager = SceneManager::Instance();
    auto target = manager.DontDestroyOnLoadScene();
    if (root->GetScene() == target) return;
    root->DetachFromOwner();
    root->AttachToSceneRoot(target);
    // Callbacks run only where the move changes a component's state, such as a free object
    // entering a loaded scene.
    root->RefreshLifecycle();
}

}  // namespace Engine::Scene
