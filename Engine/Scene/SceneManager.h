#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Runtime/MainLoop.h"
#include "Engine/Runtime/Signal.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/LoadSceneMode.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneOperation.h"
#include "Engine/Tasks/Task.h"

namespace Engine::Container {
class Container;
}

namespace Engine::Scene {

class Component;

// Builds a scene's root objects. GameObject::Create called inside lands in this scene;
// bindings go into scene.SceneContainer(). Objects start their lifecycle only when the
// scene is activated.
using SceneBuilder = std::function<void(Scene& scene)>;

// Scenes by name, the don't-destroy-on-load scene, deferred destruction and component
// ticking. Once attached to the main loop (AttachToLoop or Reset, called by whoever hosts
// the scenes: the engine host, a test fixture) it runs in Tick (scene operations at order -100, then
// Start and Update of components at order 0), LateTick (LateUpdate) and EndOfFrame
// (completes destroys, order 1000). Scene containers that have no parent container are
// ticked (Tick / LateTick) before the components; the others tick with their parent's tree.
// Main thread only.
//
// It always has an active scene: at start (and after Reset) an empty scene named
// "Initial", which the first single-mode load replaces.
class SceneManager {
public:
    static constexpr const char* InitialSceneName = "Initial";
    static constexpr const char* DontDestroyOnLoadSceneName = "DontDestroyOnLoad";

    static SceneManager& Instance();

    // Destroys every object of every scene (don't-destroy-on-load ones included) at once,
    // tears the scene containers down, fails queued operations, forgets registrations,
    // hooks and the parent container, and starts again with an empty "Initial" scene,
    // attached to the loop.
    void Reset();

    // ---- Registration ----------------------------------------------------------------
    // Replaces an earlier builder of that name.
    void RegisterScene(std::string name, SceneBuilder builder);
    bool IsRegistered(std::string_view name) const;
    // The container each scene container is made a child of (the application container).
    // Without one, scene containers are roots.
    void SetParentContainer(std::shared_ptr<Engine::Container::Container> parent);
    const std::shared_ptr<Engine::Container::Container>& ParentContainer() const { return _parentContainer; }

    // ---- Loading ---------------------------------------------------------------------
    // Builds and activates now. Throws std::invalid_argument for an unregistered name;
    // an exception of the builder or the container propagates, leaving the loaded scenes
    // as they were when it came from the builder.
    std::shared_ptr<Scene> LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Queued; built and activated from the next frame's Tick. Throws std::invalid_argument
    // for an unregistered name; other failures complete the operation with Error().
    std::shared_ptr<SceneOperation> LoadSceneAsync(const std::string& name,
                                                   LoadSceneParameters parameters = {});
    // LoadSceneAsync as an awaitable task of the loaded scene; every failure, an
    // unregistered name included, fails the task.
    Engine::Tasks::Task<std::shared_ptr<Scene>> LoadSceneTask(const std::string& name,
                                                              LoadSceneParameters parameters = {});
    // Destroys the scene's objects now, then tears its container down. False (warning
    // logged) for a scene that is not loaded or the last loaded one.
    bool UnloadScene(const std::shared_ptr<Scene>& scene);
    bool UnloadScene(std::string_view name);
    std::shared_ptr<SceneOperation> UnloadSceneAsync(const std::shared_ptr<Scene>& scene);
    Engine::Tasks::Task<std::shared_ptr<Scene>> UnloadSceneTask(const std::shared_ptr<Scene>& scene) {
        return UnloadSceneAsync(scene)->AsTask();
    }

    // ---- Queries ---------------------------------------------------------------------
    std::shared_ptr<Scene> ActiveScene() const { return _active; }
    // False when the scene is not loaded.
    bool SetActiveScene(const std::shared_ptr<Scene>& scene);
    // First loaded scene of that name; null when none.
    std::shared_ptr<Scene> GetSceneByName(std::string_view name) const;
    // Loaded scenes in load order, without the don't-destroy-on-load scene.
    std::vector<std::shared_ptr<Scene>> LoadedScenes() const { return _scenes; }
    std::size_t SceneCount() const { return _scenes.size(); }
    const std::shared_ptr<Scene>& DontDestroyOnLoadScene() const { return _dontDestroyOnLoad; }
    // Moves a root object (throws std::invalid_argument for a child) to a loaded scene.
    void MoveGameObjectToScene(const std::shared_ptr<GameObject>& object,
                               const std::shared_ptr<Scene>& scene);

    // Components of type T on objects of loaded scenes (don't-destroy-on-load included),
    // in scene and hierarchy order.
    template <class T>
    std::vector<std::shared_ptr<T>> FindObjectsOfType(bool includeInactive = false) const;
    template <class T>
    std::shared_ptr<T> FindObjectOfType(bool includeInactive = false) const;
    // First object with that name, active in a loaded scene.
    std::shared_ptr<GameObject> FindGameObject(std::string_view name) const;

    // ---- Memory requests ---------------------------------------------------------------
    // Nothing is held here to free; the requests are hooks for the asset layer. Both
    // complete before they return.
    void UnloadUnusedAssets() { UnloadUnusedAssetsRequested.Invoke(); }
    void CollectGarbage() { GarbageCollectionRequested.Invoke(); }

    // ---- Hooks -----------------------------------------------------------------------
    // A load made the scene's container; the builder runs next.
    Engine::Runtime::Signal<Scene&> SceneContainerCreated;
    // A scene finished activating: its container's roots resolved, its objects awake.
    Engine::Runtime::Signal<Scene&, LoadSceneMode> SceneLoaded;
    // A scene's objects are destroyed and its container torn down.
    Engine::Runtime::Signal<Scene&> SceneUnloaded;
    Engine::Runtime::Signal<> UnloadUnusedAssetsRequested;
    Engine::Runtime::Signal<> GarbageCollectionRequested;

    // Where GameObject::Create puts a new root while it lives: in `target`, or, with a
    // null target, nowhere (a free object, as template instances are built).
    class CreationScope {
    public:
        explicit CreationScope(std::shared_ptr<Scene> target);
        ~CreationScope();
        CreationScope(const CreationScope&) = delete;
        CreationScope& operator=(const CreationScope&) = delete;
    };
    // The scene a new root goes to; null for a free object.
    std::shared_ptr<Scene> CreationTarget() const;

    // ---- Frame work (run by the main loop subscriptions) --------------------------------
    void ProcessOperations();
    void UpdateComponents();
    void LateUpdateComponents();
    // Completes every requested destroy: OnDisable, OnDestroy, detach.
    void ProcessPendingDestroys();
    std::size_t PendingDestroyCount() const { return _pendingDestroys.size(); }

    // Subscribes the frame work to the main loop, now and again after every loop reset
    // (test loops reset it), until DetachFromLoop. Asking for the instance, making objects
    // or queueing work does not.
    void AttachToLoop();
    void DetachFromLoop();
    bool AttachedToLoop() const { return _attached; }

private:
    friend class GameObject;
    friend void Destroy(const std::shared_ptr<GameObject>&);
    friend void Destroy(const std::shared_ptr<Component>&);
    friend void DontDestroyOnLoad(const std::shared_ptr<GameObject>&);

    SceneManager();
    std::shared_ptr<Scene> MakeScene(std::string name);
    void StartFresh();
    void QueueDestroy(std::shared_ptr<GameObject> object, Component* component);
    std::vector<std::shared_ptr<Scene>> LiveScenes() const;
    void Enqueue(const std::shared_ptr<SceneOperation>& operation);
    std::shared_ptr<Scene> Build(const std::string& name);
    void Activate(const std::shared_ptr<Scene>& scene, LoadSceneMode mode);
    void UnloadNow(const std::shared_ptr<Scene>& scene);
    void DiscardBuilt(const std::shared_ptr<Scene>& scene);
    // Keeps the invariant of one active scene after a failure emptied the list.
    void EnsureActiveScene();
    void Subscribe();

    // One component a tick may call; read without the object's lock while the hierarchy
    // is as it was when the list was made.
    struct TickEntry {
        std::weak_ptr<GameObject> object;
        Component* component;
    };
    enum class TickPhase { Start, Update, LateUpdate };
    // Every component of the active objects of the live scenes in hierarchy order, walked
    // again only after the hierarchy changed.
    void RefreshTickList();
    void Tick(TickPhase phase);
    void TickOnce(TickPhase phase);
    static bool Due(const Component& component, TickPhase phase);
    static void Run(Component& component, TickPhase phase);
    void TickRootContainers(bool late);

    struct PendingDestroy {
        std::shared_ptr<GameObject> object;
        Component* component;  // null: the whole object
    };

    std::map<std::string, SceneBuilder, std::less<>> _builders;
    std::shared_ptr<Engine::Container::Container> _parentContainer;
    std::vector<std::shared_ptr<Scene>> _scenes;
    std::shared_ptr<Scene> _dontDestroyOnLoad;
    std::shared_ptr<Scene> _active;
    std::vector<std::shared_ptr<Scene>> _creationTargets;
    std::vector<PendingDestroy> _pendingDestroys;
    std::vector<std::shared_ptr<SceneOperation>> _operations;
    std::vector<TickEntry> _tickList;
    std::uint64_t _tickListAt = 0;
    bool _tickListValid = false;
    bool _ticking = false;
    int _nextHandle = 0;
    bool _attached = false;
    bool _resetHookAdded = false;
    Engine::Runtime::Subscription _operationsSubscription;
    Engine::Runtime::Subscription _updateSubscription;
    Engine::Runtime::Subscription _lateUpdateSubscription;
    Engine::Runtime::Subscription _endOfFrameSubscription;
};

template <class T>
std::vector<std::shared_ptr<T>> SceneManager::FindObjectsOfType(bool includeInactive) const {
    std::vector<std::shared_ptr<T>> result;
    for (auto& scene : LiveScenes()) {
        for (auto& root : scene->RootObjects()) {
            auto found = root->template GetComponentsInChildren<T>(includeInactive);
            result.insert(result.end(), found.begin(), found.end());
        }
    }
    return result;
}

template <class T>
std::shared_ptr<T> SceneManager::FindObjectOfType(bool includeInactive) const {
    for (auto& scene : LiveScenes()) {
        for (auto& root : scene->RootObjects()) {
            if (auto found = root->template GetComponentInChildren<T>(includeInactive)) return found;
        }
    }
    return nullptr;
}

// Shorthands for SceneManager::Instance().FindObjectsOfType / FindObjectOfType.
template <class T>
std::vector<std::shared_ptr<T>> FindObjectsOfType(bool includeInactive = false) {
    return SceneManager::Instance().FindObjectsOfType<T>(includeInactive);
}

template <class T>
std::shared_ptr<T> FindObjectOfType(bool includeInactive = false) {
    return SceneManager::Instance().FindObjectOfType<T>(includeInactive);
}

}  // namespace Engine::Scene
