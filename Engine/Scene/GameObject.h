#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"

namespace Engine::Scene {

namespace detail {
// One address per type: the key of the per-object lookup by kind.
template <class T>
struct KindKey {
    static inline const char key = 0;
};
}  // namespace detail

class Scene;
class SceneManager;
class Transform;
class RectTransform;

// A scene object: name, tag, layer, own and effective active flags, a place in the
// hierarchy and its components, the first of which is always its Transform (or
// RectTransform). Always owned through shared_ptr: a scene owns its root objects, an
// object its children and components.
//
// An object belongs to a scene, or to none while it is being built as a template
// instance ("free"); only objects of a loaded scene run the component lifecycle.
class GameObject final : public Object, public std::enable_shared_from_this<GameObject> {
    struct Passkey {
        explicit Passkey() = default;
    };

public:
    static constexpr const char* DefaultTag = "Untagged";

    // A new root of the scene being built or loaded (the active scene outside a build),
    // or, with a parent, a child at the parent's origin.
    static std::shared_ptr<GameObject> Create(std::string name = "GameObject",
                                              const std::shared_ptr<GameObject>& parent = nullptr);
    // The same with a RectTransform.
    static std::shared_ptr<GameObject> CreateUI(std::string name = "GameObject",
                                                const std::shared_ptr<GameObject>& parent = nullptr);
    // First object of that name, active in a loaded scene; null when none.
    static std::shared_ptr<GameObject> Find(std::string_view name);

    GameObject(Passkey, std::string name);
    ~GameObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }

    // 0 to 31; anything else throws std::out_of_range.
    int Layer() const { return _layer; }
    void SetLayer(int layer);
    void SetLayerRecursively(int layer);

    bool ActiveSelf() const { return _activeSelf; }
    // Own flag and every ancestor's.
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // The scene this object is in; null for a free object or after destruction.
    std::shared_ptr<Scene> GetScene() const { return _scene.lock(); }
    // In a scene that has finished loading and is not unloaded.
    bool IsInLoadedScene() const;

    std::shared_ptr<Transform> GetTransform() const;
    std::shared_ptr<RectTransform> GetRectTransform() const;
    Transform& TransformRef() const;

    // ---- Hierarchy -------------------------------------------------------------------
    std::shared_ptr<GameObject> Parent() const { return _parent.lock(); }
    // The same without taking a share, for walks up the tree that run every frame: null
    // whenever Parent() is.
    GameObject* ParentObject() const { return _parentObject; }
    std::shared_ptr<GameObject> Root() const;
    // Moves this object under `parent` (null: a root of its scene). With
    // worldPositionStays the world position, rotation and scale are kept, else the local
    // ones. Throws std::invalid_argument when `parent` is this object or a descendant.
    void SetParent(const std::shared_ptr<GameObject>& parent, bool worldPositionStays = true);
    std::size_t ChildCount() const { return _children.size(); }
    // Destroyed children stay counted until their destruction completes at the end of
    // the frame. Throws std::out_of_range past the end.
    std::shared_ptr<GameObject> GetChild(std::size_t index) const;
    // Snapshot of the children in sibling order.
    std::vector<std::shared_ptr<GameObject>> Children() const { return _children; }
    // Index among the parent's children (or the scene's roots).
    int GetSiblingIndex() const;
    // Clamped to the valid range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // True when `ancestor` is this object or one of its ancestors.
    bool IsChildOf(const GameObject& ancestor) const;
    // A descendant by a "/" separated path of names from this object; null when missing.
    std::shared_ptr<GameObject> FindChild(std::string_view path) const;

    // ---- Components ------------------------------------------------------------------
    // Adds a T. Adding a RectTransform to an object with a plain Transform replaces it
    // (keeping the placement); adding a transform kind it already has returns that one.
    // Throws std::logic_error on a destroyed object.
    template <class T, class... Args>
    std::shared_ptr<T> AddComponent(Args&&... args);
    template <class T>
    std::shared_ptr<T> GetComponent() const;
    template <class T>
    bool TryGetComponent(std::shared_ptr<T>& out) const;
    // The same without taking a reference, for walks that keep none.
    template <class T>
    T* FindComponent() const;
    template <class T>
    std::shared_ptr<T> GetOrAddComponent();
    template <class T>
    std::vector<std::shared_ptr<T>> GetComponents() const;
    // This object and its descendants, depth first in sibling order; inactive objects only
    // with includeInactive (disabled components are included either way).
    template <class T>
    std::shared_ptr<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<std::shared_ptr<T>> GetComponentsInChildren(bool includeInactive = false) const;
    // This object, then its ancestors.
    template <class T>
    std::shared_ptr<T> GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<std::shared_ptr<T>> GetComponentsInParent(bool includeInactive = false) const;
    // Every component that is not individually destroyed, transform first.
    std::vector<std::shared_ptr<Component>> Components() const;

    // ---- Change tracking (see ChangeStamp) -------------------------------------------
    // Records a change of this object's placement, size or content (`layout`), or only of
    // its look, on the object and on each of its ancestors.
    void MarkChanged(bool layout = true);
    // The last change of this object itself, and of it or anything below it.
    std::uint64_t OwnStamp() const { return _ownStamp; }
    std::uint64_t TreeStamp() const { return _treeStamp; }
    std::uint64_t TreeLayoutStamp() const { return _treeLayoutStamp; }
    // Children without the snapshot copy, for walks that change nothing on the way.
    const std::vector<std::shared_ptr<GameObject>>& ChildrenView() const { return _children; }

private:
    friend class Component;
    friend class Transform;
    friend class RectTransform;
    friend class Scene;
    friend class SceneManager;
    friend class TemplateRegistry;
    friend void Destroy(const std::shared_ptr<GameObject>&);
    friend void Destroy(const std::shared_ptr<Component>&);
    friend void DestroyImmediate(const std::shared_ptr<GameObject>&);
    friend void DestroyImmediate(const std::shared_ptr<Component>&);
    friend void DontDestroyOnLoad(const std::shared_ptr<GameObject>&);

    static std::shared_ptr<GameObject> CreateWith(std::string name, const std::shared_ptr<GameObject>& parent,
                                                  bool rect);
    std::shared_ptr<GameObject> Self() const { return const_cast<GameObject*>(this)->shared_from_this(); }
    void ThrowIfDestroyed(const char* operation) const;
    // Whether a search from an alive object should look at this one.
    bool Visible(bool includeInactive, bool searchFromDestroyed) const;
    bool ComponentVisible(const Component& component) const;

    void AttachComponent(std::unique_ptr<Component> component);
    std::shared_ptr<Component> ReplaceTransform(std::unique_ptr<Component> transform);

    // SetParent without the lifecycle refresh; false when nothing changed.
    bool Reparent(const std::shared_ptr<GameObject>& parent, bool worldPositionStays);
    // Hierarchy bookkeeping without placement changes.
    void DetachFromOwner();
    void AttachToParent(const std::shared_ptr<GameObject>& parent, int index = -1);
    void AttachToSceneRoot(const std::shared_ptr<Scene>& scene, int index = -1);
    void SetSceneRecursive(const std::shared_ptr<Scene>& scene);
    std::vector<std::shared_ptr<GameObject>>* SiblingList() const;
    void NotifyParentChanged();
    void NotifyChildrenChanged();

    // Runs the Awake / OnEnable / OnDisable transitions this object and its descendants
    // are due, after any change of activity, scene or enabled flag.
    void RefreshLifecycle();
    void RefreshComponent(Component& component, bool live);
    // Destruction: flags at once; callbacks and detaching when it completes.
    void MarkDestroyedRecursive();
    void FinalizeDestroy();
    void CollectDisable(std::vector<std::shared_ptr<Component>>& out);
    void CollectDestroy(std::vector<std::shared_ptr<Component>>& out);
    void FinalizeComponentDestroy(Component& component);
    // Flags one component; false when it cannot or need not be destroyed.
    bool RequestComponentDestroy(Component& component, bool immediate);

    // Depth first over this subtree; `visit` returns false to stop.
    template <class T, class F>
    bool VisitDown(bool includeInactive, bool fromDestroyed, bool active, F& visit) const;

    // The first visible component that is a T, found by a cast walk once and then kept
    // until the component list or a destroyed flag changes (ForgetKinds).
    template <class T>
    T* Lookup() const;
    void ForgetKinds() { _byKind.clear(); }

    std::string _name;
    std::string _tag = DefaultTag;
    int _layer = 0;
    bool _activeSelf = true;
    bool _finalized = false;
    std::weak_ptr<GameObject> _parent;
    // Follows _parent; a parent being destroyed clears it in its children first.
    GameObject* _parentObject = nullptr;
    std::vector<std::shared_ptr<GameObject>> _children;
    std::weak_ptr<Scene> _scene;
    std::vector<std::unique_ptr<Component>> _components;
    // Destroyed components, kept so that their holders' memory stays valid.
    std::vector<std::unique_ptr<Component>> _removed;
    struct KindEntry {
        const void* kind = nullptr;
        void* found = nullptr;  // a T*, or null when the object has none
    };
    mutable std::vector<KindEntry> _byKind;
    std::uint64_t _ownStamp = 0;
    std::uint64_t _treeStamp = 0;
    std::uint64_t _treeLayoutStamp = 0;
};

// Marks the object, its components and its descendants destroyed at once (IsAlive turns
// false); OnDisable and OnDestroy run and the object leaves its parent or scene at the
// end of the frame. Null and already destroyed objects are ignored.
void Destroy(const std::shared_ptr<GameObject>& object);
// The same for one component; a transform cannot be destroyed on its own (error logged).
void Destroy(const std::shared_ptr<Component>& component);
// Destroys now instead of at the end of the frame.
void DestroyImmediate(const std::shared_ptr<GameObject>& object);
void DestroyImmediate(const std::shared_ptr<Component>& component);
// Moves the object's root to the scene that single-mode loads never unload.
void DontDestroyOnLoad(const std::shared_ptr<GameObject>& object);

// ---- Template definitions -------------------------------------------------------------

template <class T, class... Args>
std::shared_ptr<T> GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    ThrowIfDestroyed("AddComponent");
    if constexpr (std::is_base_of_v<Transform, T>) {
        static_assert(sizeof...(Args) == 0, "A transform takes no constructor arguments");
        if (auto* existing = dynamic_cast<T*>(_components.front().get()))
            return std::shared_ptr<T>(Self(), existing);
        std::unique_ptr<Component> made;
        {
            detail::ComponentConstruction construction(this);
            made = std::make_unique<T>();
        }
        return std::static_pointer_cast<T>(ReplaceTransform(std::move(made)));
    } else {
        std::unique_ptr<T> made;
        {
            detail::ComponentConstruction construction(this);
            made = std::make_unique<T>(std::forward<Args>(args)...);
        }
        T* raw = made.get();
        auto self = Self();
        AttachComponent(std::move(made));
        return std::shared_ptr<T>(self, raw);
    }
}

template <class T>
T* GameObject::Lookup() const {
    const void* kind = &detail::KindKey<T>::key;
    for (const auto& entry : _byKind) {
        if (entry.kind == kind) return static_cast<T*>(entry.found);
    }
    T* found = nullptr;
    for (auto& component : _components) {
        if (!ComponentVisible(*component)) continue;
        if (auto* typed = dynamic_cast<T*>(component.get())) {
            found = typed;
            break;
        }
    }
    _byKind.push_back({kind, static_cast<void*>(found)});
    return found;
}

template <class T>
std::shared_ptr<T> GameObject::GetComponent() const {
    T* typed = Lookup<T>();
    return typed ? std::shared_ptr<T>(Self(), typed) : nullptr;
}

template <class T>
T* GameObject::FindComponent() const {
    return Lookup<T>();
}

template <class T>
bool GameObject::TryGetComponent(std::shared_ptr<T>& out) const {
    out = GetComponent<T>();
    return out != nullptr;
}

template <class T>
std::shared_ptr<T> GameObject::GetOrAddComponent() {
    if (auto found = GetComponent<T>()) return found;
    return AddComponent<T>();
}

template <class T>
std::vector<std::shared_ptr<T>> GameObject::GetComponents() const {
    std::vector<std::shared_ptr<T>> result;
    if (!Lookup<T>()) return result;
    for (auto& component : _components) {
        if (!ComponentVisible(*component)) continue;
        if (auto* typed = dynamic_cast<T*>(component.get()))
            result.push_back(std::shared_ptr<T>(Self(), typed));
    }
    return result;
}

template <class T, class F>
bool GameObject::VisitDown(bool includeInactive, bool fromDestroyed, bool active, F& visit) const {
    if (IsDestroyed() && !fromDestroyed) return true;
    if (!includeInactive && !active) return true;
    if (Lookup<T>()) {
        for (auto& component : _components) {
            if (!ComponentVisible(*component)) continue;
            if (auto* typed = dynamic_cast<T*>(component.get())) {
                if (!visit(*this, typed)) return false;
            }
        }
    }
    for (auto& child : _children) {
        if (!child->template VisitDown<T>(includeInactive, fromDestroyed, active && child->_activeSelf,
                                          visit))
            return false;
    }
    return true;
}

template <class T>
std::shared_ptr<T> GameObject::GetComponentInChildren(bool includeInactive) const {
    std::shared_ptr<T> found;
    auto visit = [&](const GameObject& owner, T* typed) {
        found = std::shared_ptr<T>(owner.Self(), typed);
        return false;
    };
    VisitDown<T>(includeInactive, IsDestroyed(), ActiveInHierarchy(), visit);
    return found;
}

template <class T>
std::vector<std::shared_ptr<T>> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<std::shared_ptr<T>> result;
    auto visit = [&](const GameObject& owner, T* typed) {
        result.push_back(std::shared_ptr<T>(owner.Self(), typed));
        return true;
    };
    VisitDown<T>(includeInactive, IsDestroyed(), ActiveInHierarchy(), visit);
    return result;
}

template <class T>
std::shared_ptr<T> GameObject::GetComponentInParent(bool includeInactive) const {
    bool fromDestroyed = IsDestroyed();
    for (auto object = Self(); object; object = object->Parent()) {
        if (!object->Visible(includeInactive, fromDestroyed)) continue;
        if (auto found = object->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
std::vector<std::shared_ptr<T>> GameObject::GetComponentsInParent(bool includeInactive) const {
    std::vector<std::shared_ptr<T>> result;
    bool fromDestroyed = IsDestroyed();
    for (auto object = Self(); object; object = object->Parent()) {
        if (!object->Visible(includeInactive, fromDestroyed)) continue;
        auto found = object->GetComponents<T>();
        result.insert(result.end(), found.begin(), found.end());
    }
    return result;
}

template <class T>
std::shared_ptr<T> Component::SharedFromThis() const {
    return std::dynamic_pointer_cast<T>(SharedFromThis());
}

template <class T>
std::shared_ptr<T> Component::GetComponent() const {
    return _owner->GetComponent<T>();
}

template <class T>
bool Component::TryGetComponent(std::shared_ptr<T>& out) const {
    return _owner->TryGetComponent<T>(out);
}

template <class T>
std::vector<std::shared_ptr<T>> Component::GetComponents() const {
    return _owner->GetComponents<T>();
}

template <class T>
std::shared_ptr<T> Component::GetComponentInChildren(bool includeInactive) const {
    return _owner->GetComponentInChildren<T>(includeInactive);
}

template <class T>
std::vector<std::shared_ptr<T>> Component::GetComponentsInChildren(bool includeInactive) const {
    return _owner->GetComponentsInChildren<T>(includeInactive);
}

template <class T>
std::shared_ptr<T> Component::GetComponentInParent(bool includeInactive) const {
    return _owner->GetComponentInParent<T>(includeInactive);
}

}  // namespace Engine::Scene
