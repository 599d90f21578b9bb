/*
 * Keeps the list of scenes, builds and activates new ones, unloads old ones and drives component
 * callbacks from the main loop. A load has two steps: Build makes a scene with its container and
 * objects while _loaded is still false, then Activate puts it in _scenes, resolves the container
 * and starts the lifecycle. Async requests wait in _operations and go through the same steps in
 * the Tick phase. Components are ticked from a flat list cached against ChangeStamp::Hierarchy,
 * and queued destroys are finished in the EndOfFrame phase.
 */
#include "Engine/Scene/SceneManager.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "Engine/Container/Container.h"
#include "Engine/Log/Log.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Scene/ChangeStamp.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Tasks/CompletionSource.h"

namespace Engine::Scene {

namespace {
constexpr int OperationsOrder = -100;
constexpr int UpdateOrder = 0;
constexpr int EndOfFrameOrder = 1000;
}  // namespace

SceneManager& SceneManager::Instance() {
    // Never destroyed: objects may still be released during static destruction.
    static SceneManager* instance = new SceneManager();
    return *instance;
}

SceneManager::SceneManager() {
    // Only the scenes are set up here; nothing ticks until AttachToLoop or Reset subscribes to the
    // loop.
    StartFresh();
}

std::shared_ptr<Scene> SceneManager::MakeScene(std::string name) {
    // The counter is not set back by Reset, so handles from before a reset stay distinct from
    // later ones.
    return std::make_shared<Scene>(Scene::Passkey{}, std::move(name), ++_nextHandle);
}

void SceneManager::StartFresh() {
    auto initial = MakeScene(InitialSceneName);
    initial->_loaded = true;
    _scenes = {initial};
    _active = initial;
    // Kept out of _scenes, so name lookups, Single loads and the last-scene check pass it by;
    // LiveScenes adds it back for ticking and searching.
    _dontDestroyOnLoad = MakeScene(DontDestroyOnLoadSceneName);
    _dontDestroyOnLoad->_loaded = true;
    ChangeStamp::HierarchyChanged();
}

void SceneManager::AttachToLoop() {
    _attached = true;
    // The hook is added once and stays after a detach; _attached then decides whether it does
    // anything.
    if (!_resetHookAdded) {
        _resetHookAdded = true;
        // A reset loop has dropped every subscription; an attached manager comes back.
        Engine::Runtime::MainLoop::Instance().AddResetHook([this] {
            if (_attached) Subscribe();
        });
    }
    Subscribe();
}

void SceneManager::DetachFromLoop() {
    // With the flag cleared, a loop reset does not bring a detached manager back.
    _attached = false;
    _operationsSubscription.Reset();
    _updateSubscription.Reset();
    _lateUpdateSubscription.Reset();
    _endOfFrameSubscription.Reset();
}

void SceneManager::Subscribe() {
    auto& loop = Engine::Runtime::MainLoop::Instance();
    using Engine::Runtime::Phase;
    // Only inactive subscriptions are renewed, so attaching twice does not tick components twice
    // in a frame.
    if (!_operationsSubscription.Active()) {
        _operationsSubscription = loop.Subscribe(
            Phase::Tick, [this] { ProcessOperations(); }, OperationsOrder);
    }
    if (!_updateSubscription.Active()) {
        _updateSubscription = loop.Subscribe(
            Phase::Tick, [this] { UpdateComponents(); }, UpdateOrder);
    }
    if (!_lateUpdateSubscription.Active()) {
        _lateUpdateSubscription = loop.Subscribe(
            Phase::LateTick, [this] { LateUpdateComponents(); }, UpdateOrder);
    }
    if (!_endOfFrameSubscription.Active()) {
        _endOfFrameSubscription = loop.Subscribe(
            Phase::EndOfFrame, [this] { ProcessPendingDestroys(); }, EndOfFrameOrder);
    }
}

void SceneManager::Reset() {
    // Hooks first: whoever added them may be gone already.
    SceneContainerCreated.Clear();
    SceneLoaded.Clear();
    SceneUnloaded.Clear();
    UnloadUnusedAssetsRequested.Clear();
    GarbageCollectionRequested.Clear();
    // Moved out first, so a continuation that queues a new operation does not change the vector
    // being walked.
    auto operations = std::move(_operations);
    _operations.clear();
    for (auto& operation : operations) {
        // A load that was built but still waits for activation has its scene outside _scenes,
        // where the unloading below would not reach it.
        if (operation->_scene && !operation->_scene->_loaded) DiscardBuilt(operation->_scene);
        operation->Complete(std::make_exception_ptr(std::runtime_error("The scene manager was reset")));
    }
    // A copy, because UnloadNow erases from _scenes.
    auto scenes = _scenes;
    scenes.push_back(_dontDestroyOnLoad);
    // Cleared up front, so UnloadNow does not hand the active role to a scene that is about to go
    // as well.
    _active.reset();
    for (auto& scene : scenes) UnloadNow(scene);
    // Destroys queued earlier, or by the handlers just run, are finished now instead of at the end
    // of a frame.
    ProcessPendingDestroys();
    _scenes.clear();
    _builders.clear();
    _parentContainer.reset();
    _creationTargets.clear();
    _tickList.clear();
    // Forces the next refresh to rebuild the list whatever the stamp says.
    _tickListValid = false;
    StartFresh();
    // A fresh manager is a running one: whoever resets it (a test fixture, the game's
    // shutdown) hosts it on the loop.
    AttachToLoop();
}

// ---- Registration ------------------------------------------------------------------------

void SceneManager::RegisterScene(std::string name, SceneBuilder builder) {
    // Registering a name again replaces its builder.
    _builders[std::move(name)] = std::move(builder);
}

bool SceneManager::IsRegistered(std::string_view name) const {
    return _builders.find(name) != _builders.end();
}

void SceneManager::SetParentContainer(std::shared_ptr<Engine::Container::Container> parent) {
    _parentContainer = std::move(parent);
}

// ---- Creation targets --------------------------------------------------------------------

SceneManager::CreationScope::CreationScope(std::shared_ptr<Scene> target) {
    // Scopes nest: the innermost target is at the back, so scopes must end in the reverse order of
    // their creation.
    SceneManager::Instance()._creationTargets.push_back(std::move(target));
}

SceneManager::CreationScope::~CreationScope() {
    auto& targets = SceneManager::Instance()._creationTargets;
    // Reset clears the stack even while a scope is open, so there may be nothing left to pop.
    if (!targets.empty()) targets.pop_back();
}

std::shared_ptr<Scene> SceneManager::CreationTarget() const {
    if (!_creationTargets.empty()) return _creationTargets.back();
    return _active;
}

// ---- Loading -----------------------------------------------------------------------------

std::shared_ptr<Scene> SceneManager::Build(const std::string& name) {
    auto found = _builders.find(name);
    if (found == _builders.end())
        throw std::invalid_argument(fmt::format("Scene '{}' is not registered", name));
    // A copy, so a builder that registers its own name again does not replace the function while
    // it runs.
    SceneBuilder builder = found->second;
    auto scene = MakeScene(name);
    try {
        scene->_container = _parentContainer ? _parentContainer->CreateChild(name)
                                             : Engine::Container::Container::CreateRoot(name);
        // Handlers see the new container before the builder has run, so the scene still has no
        // objects from it.
        SceneContainerCreated.Invoke(*scene);
        // Makes CreationTarget return this scene while the builder runs, although it is not active
        // yet.
        CreationScope scope(scene);
        if (builder) builder(*scene);
    } catch (...) {
        // The scope has already ended here, so the previous creation target is back before the
        // half-built scene is taken apart.
        DiscardBuilt(scene);
        throw;
    }
    return scene;
}

void SceneManager::DiscardBuilt(const std::shared_ptr<Scene>& scene) {
    // Never activated: no lifecycle ran, so destroying runs no callbacks.
    for (auto& root : scene->RootObjects()) DestroyImmediate(root);
    scene->_unloaded = true;
    if (scene->_container) scene->_container->Teardown();
}

void SceneManager::Activate(const std::shared_ptr<Scene>& scene, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) {
        // Objects made by OnDestroy handlers of the old scenes land in the new one.
        _active = scene;
        // A copy, because each UnloadNow erases from _scenes.
        auto old = _scenes;
        for (auto& previous : old) UnloadNow(previous);
    }
    _scenes.push_back(scene);
    // An additive load leaves the current active scene in place.
    if (!_active) _active = scene;
    try {
        if (scene->_container) scene->_container->ResolveRoots();
    } catch (...) {
        // The scene is already in _scenes but not loaded. It is taken out again, and since a
        // Single load has unloaded the other scenes by now, EnsureActiveScene may have to supply
        // an initial one.
        UnloadNow(scene);
        EnsureActiveScene();
        throw;
    }
    scene->_loaded = true;
    // LiveScenes includes the scene only from here on, so the stamp must move for the tick list to
    // pick up its objects.
    ChangeStamp::HierarchyChanged();
    // RootObjects returns a copy, so lifecycle callbacks may add or remove roots during this loop.
    for (auto& root : scene->RootObjects()) root->RefreshLifecycle();
    SceneLoaded.Invoke(*scene, mode);
}

void SceneManager::EnsureActiveScene() {
    // After this call _scenes holds at least one scene and _active is set; with nothing left, a
    // new empty initial scene fills in.
    if (_scenes.empty()) {
        auto initial = MakeScene(InitialSceneName);
        initial->_loaded = true;
        _scenes.push_back(initial);
        ChangeStamp::HierarchyChanged();
    }
    if (!_active) _active = _scenes.front();
}

void SceneManager::UnloadNow(const std::shared_ptr<Scene>& scene) {
    // Callers walk copied lists, in which a scene may meanwhile have been unloaded by a handler;
    // such repeats and null end here.
    if (!scene || scene->_unloaded) return;
    auto it = std::find(_scenes.begin(), _scenes.end(), scene);
    // Leaves the list before its objects are destroyed, so OnDestroy handlers can neither find it
    // by name nor make it active again.
    if (it != _scenes.end()) _scenes.erase(it);
    ChangeStamp::HierarchyChanged();
    // The first scene left takes over: with Menu and Level listed and Menu active, unloading Menu
    // makes Level active. Without another scene _active becomes null.
    if (_active == scene) _active = _scenes.empty() ? nullptr : _scenes.front();
    // Roots made while the old ones are destroyed are destroyed too.
    while (!scene->_roots.empty()) {
        auto roots = scene->RootObjects();
        for (auto& root : roots) DestroyImmediate(root);
    }
    scene->_loaded = false;
    scene->_unloaded = true;
    ChangeStamp::HierarchyChanged();
    // The container goes after the objects, so OnDestroy handlers run before its teardown. A
    // std::exception from the teardown is logged, and SceneUnloaded is still raised.
    if (scene->_container) {
        try {
            scene->_container->Teardown();
        } catch (const std::exception& error) {
            Engine::Log::Exception(
                fmt::format("[Scene] Teardown of the container of scene '{}' failed", scene->_name), error);
        }
    }
    SceneUnloaded.Invoke(*scene);
}

std::shared_ptr<Scene> SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    // Runs at once, without regard to queued operations. A builder that throws leaves the existing
    // scenes loaded even in Single mode, since the unloading happens in Activate.
    auto scene = Build(name);
    Activate(scene, mode);
    return scene;
}

std::shared_ptr<SceneOperation> SceneManager::LoadSceneAsync(const std::string& name,
                                                             LoadSceneParameters parameters) {
    // Checked at the call, so an unknown name fails for the caller and not a frame later in
    // ProcessOperations.
    if (!IsRegistered(name)) throw std::invalid_argument(fmt::format("Scene '{}' is not registered", name));
    auto operation = std::make_shared<SceneOperation>(SceneOperation::Kind::Load, name, parameters.priority,
                                                      parameters.activateOnLoad);
    operation->_mode = parameters.mode;
    Enqueue(operation);
    return operation;
}

Engine::Tasks::Task<std::shared_ptr<Scene>> SceneManager::LoadSceneTask(const std::string& name,
                                                                        LoadSceneParameters parameters) {
    std::shared_ptr<SceneOperation> operation;
    try {
        operation = LoadSceneAsync(name, parameters);
    } catch (...) {
        // An error raised by the request itself becomes a failed task, so awaiting code receives
        // it the same way as a failed load.
        Engine::Tasks::CompletionSource<std::shared_ptr<Scene>> failed;
        failed.TrySetException(std::current_exception());
        return failed.Task();
    }
    return operation->AsTask();
}

bool SceneManager::UnloadScene(const std::shared_ptr<Scene>& scene) {
    // Refuses scenes that are built but not activated, scenes already unloaded, and the
    // don't-destroy-on-load scene, which is not in _scenes.
    if (!scene || !scene->_loaded || std::find(_scenes.begin(), _scenes.end(), scene) == _scenes.end()) {
        Engine::Log::Warning(
            fmt::format("[Scene] Cannot unload scene '{}': it is not loaded", scene ? scene->_name : ""));
        return false;
    }
    // Keeps one scene available to be active. Single loads and Reset call UnloadNow directly and
    // are not bound by this.
    if (_scenes.size() == 1) {
        Engine::Log::Warning(
            fmt::format("[Scene] Cannot unload scene '{}': it is the last loaded scene", scene->_name));
        return false;
    }
    UnloadNow(scene);
    return true;
}

bool SceneManager::UnloadScene(std::string_view name) {
    auto scene = GetSceneByName(name);
    if (!scene) {
        Engine::Log::Warning(fmt::format("[Scene] Cannot unload scene '{}': it is not loaded", name));
        return false;
    }
    return UnloadScene(scene);
}

std::shared_ptr<SceneOperation> SceneManager::UnloadSceneAsync(const std::shared_ptr<Scene>& scene) {
    auto operation =
        std::make_shared<SceneOperation>(SceneOperation::Kind::Unload, scene ? scene->_name : "", 0, true);
    // A null or unloaded scene is not refused here; the operation fails when ProcessOperations
    // reaches it.
    operation->_scene = scene;
    Enqueue(operation);
    return operation;
}

void SceneManager::Enqueue(const std::shared_ptr<SceneOperation>& operation) {
    // A request stamped in frame 10 can run in frame 11 at the earliest.
    operation->_requestFrame = Engine::Runtime::Time::FrameCount();
    // Stable by priority: after every queued operation of the same or a higher priority.
    auto at = std::find_if(_operations.begin(), _operations.end(), [&](auto& queued) {
        // Queued priorities 5, 0, 0 and a new 3 become 5, 3, 0, 0. An operation whose scene is
        // already built is not overtaken, whatever the new priority.
        return queued->_priority < operation->_priority && !queued->_built;
    });
    _operations.insert(at, operation);
}

void SceneManager::ProcessOperations() {
    auto frame = Engine::Runtime::Time::FrameCount();
    while (!_operations.empty()) {
        // Only the front is looked at, so a request of this frame that was sorted to the front
        // also holds back older ones behind it until the next frame.
        auto operation = _operations.front();
        // Requests made during this frame wait for the next one.
        if (operation->_requestFrame >= frame) break;
        if (operation->_kind == SceneOperation::Kind::Unload) {
            // Taken off before it runs, so handlers and continuations that queue more find a queue
            // without it.
            _operations.erase(_operations.begin());
            if (UnloadScene(operation->_scene)) {
                operation->Complete(nullptr);
            } else {
                operation->Complete(std::make_exception_ptr(std::runtime_error(
                    fmt::format("Scene '{}' could not be unloaded", operation->_sceneName))));
            }
            continue;
        }
        // Building and activating may fall in different frames; the flag keeps a waiting scene
        // from being built again.
        if (!operation->_built) {
            try {
                operation->_scene = Build(operation->_sceneName);
                operation->_built = true;
                operation->_progress = 0.9f;
            } catch (...) {
                // A failed build ends only this operation; the loop goes on with the next one.
                _operations.erase(_operations.begin());
                operation->Complete(std::current_exception());
                continue;
            }
        }
        // A built scene waiting for activation holds back every later operation.
        if (!operation->_allowActivation) break;
        _operations.erase(_operations.begin());
        try {
            Activate(operation->_scene, operation->_mode);
        } catch (...) {
            // When the container could not be resolved, Activate has already unloaded the scene
            // and only the operation is left to fail.
            operation->Complete(std::current_exception());
            continue;
        }
        operation->Complete(nullptr);
    }
}

// ---- Queries -----------------------------------------------------------------------------

bool SceneManager::SetActiveScene(const std::shared_ptr<Scene>& scene) {
    // The don't-destroy-on-load scene fails the list check, so it cannot become active.
    if (!scene || !scene->_loaded || std::find(_scenes.begin(), _scenes.end(), scene) == _scenes.end())
        return false;
    _active = scene;
    return true;
}

std::shared_ptr<Scene> SceneManager::GetSceneByName(std::string_view name) const {
    // Searched in list order, so of two scenes with one name the earlier is returned. A scene in
    // the middle of its activation is found too, as _loaded is not checked.
    for (auto& scene : _scenes) {
        if (scene->_name == name) return scene;
    }
    return nullptr;
}

void SceneManager::MoveGameObjectToScene(const std::shared_ptr<GameObject>& object,
                                         const std::shared_ptr<Scene>& scene) {
    // Null or destroyed arguments are ignored here, while a child object or an unloaded target
    // throws below.
    if (!IsAlive(object) || !scene) return;
    if (object->Parent()) {
        throw std::invalid_argument(
            fmt::format("Only a root object can move to another scene ('{}' has a parent)", object->Name()));
    }
    if (scene->_unloaded) throw std::invalid_argument(fmt::format("Scene '{}' is unloaded", scene->_name));
    // Returns before detaching, so the object keeps its place among the roots.
    if (object->GetScene() == scene) return;
    object->DetachFromOwner();
    object->AttachToSceneRoot(scene);
    // The two scenes may differ in _loaded, on which the component lifecycle depends.
    object->RefreshLifecycle();
}

std::vector<std::shared_ptr<Scene>> SceneManager::LiveScenes() const {
    std::vector<std::shared_ptr<Scene>> live;
    for (auto& scene : _scenes) {
        if (scene->_loaded) live.push_back(scene);
    }
    // Last in the list, so its objects are ticked and searched after those of the other scenes.
    // The list is the caller's own, so callbacks may load or unload scenes during a walk.
    live.push_back(_dontDestroyOnLoad);
    return live;
}

std::shared_ptr<GameObject> SceneManager::FindGameObject(std::string_view name) const {
    std::vector<std::shared_ptr<GameObject>> stack;
    for (auto& scene : LiveScenes()) {
        for (auto& root : scene->_roots) {
            stack.assign(1, root);
            while (!stack.empty()) {
                auto object = std::move(stack.back());
                stack.pop_back();
                // An inactive object hides its whole subtree, because its children are never
                // pushed.
                if (!object->_activeSelf || object->IsDestroyed()) continue;
                if (object->_name == name) return object;
                // Pushed in reverse so that the first child is popped first: with children Left
                // and Right, Left and its subtree are visited before Right.
                for (auto it = object->_children.rbegin(); it != object->_children.rend(); ++it)
                    stack.push_back(*it);
            }
        }
    }
    return nullptr;
}

// ---- Ticking -----------------------------------------------------------------------------

void SceneManager::TickRootContainers(bool late) {
    // A scene container under the application container is ticked with that tree; one made
    // without a parent has nobody else to tick it.
    for (auto& scene : LiveScenes()) {
        auto container = scene->_container;
        // An earlier container's tick may have unloaded this scene, and _container stays set after
        // a teardown, so that state is checked too.
        if (!container || container->Parent() != nullptr || container->IsTornDown()) continue;
        if (late) {
            container->LateTick();
        } else {
            container->Tick();
        }
    }
}

void SceneManager::RefreshTickList() {
    // The list holds raw component pointers, so whatever adds, removes or frees a listed object
    // must move the hierarchy stamp. Without that, new components would not tick and freed ones
    // would still be read.
    if (_tickListValid && _tickListAt == ChangeStamp::Hierarchy()) return;
    _tickList.clear();
    std::vector<GameObject*> stack;
    for (auto& scene : LiveScenes()) {
        for (auto& root : scene->_roots) {
            stack.assign(1, root.get());
            while (!stack.empty()) {
                GameObject* object = stack.back();
                stack.pop_back();
                if (!object->_activeSelf || object->IsDestroyed()) continue;
                // The first component is the transform, which has nothing to tick.
                for (std::size_t i = 1; i < object->_components.size(); ++i)
                    _tickList.push_back({object->weak_from_this(), object->_components[i].get()});
                // Reversed as in FindGameObject: parents tick before their children, and siblings
                // in order.
                for (auto it = object->_children.rbegin(); it != object->_children.rend(); ++it)
                    stack.push_back(it->get());
            }
        }
    }
    _tickListAt = ChangeStamp::Hierarchy();
    _tickListValid = true;
}

void SceneManager::Tick(TickPhase phase) {
    // A tick inside a tick (a nested loop step) would change the list under the outer walk.
    if (_ticking) return TickOnce(phase);
    _ticking = true;
    // Clears the flag on every way out, exceptions included. Left set, it would send later ticks
    // to TickOnce and stop the list from being refreshed.
    struct Done {
        bool& ticking;
        ~Done() { ticking = false; }
    } done{_ticking};
    // The size is read anew each round, since a component that calls Reset empties the list.
    for (std::size_t i = 0; i < _tickList.size(); ++i) {
        const TickEntry& entry = _tickList[i];
        // Until the hierarchy changes every object listed is alive (it can only be freed
        // after leaving its parent or scene); after a change each is checked first.
        std::shared_ptr<GameObject> held;
        if (ChangeStamp::Hierarchy() != _tickListAt) {
            // The raw component pointer must not be read before this lock has shown that the owner
            // still exists.
            held = entry.object.lock();
            if (!held) continue;
        }
        Component& component = *entry.component;
        // While the hierarchy is unchanged this is asked without a lock, so entries with nothing
        // due cost no reference counting.
        if (!Due(component, phase)) continue;
        // Held through its call: it may destroy its own object.
        if (!held) held = entry.object.lock();
        Run(component, phase);
    }
    // A component that has started with both updates the empty default is never due again:
    // the list keeps only the others until the hierarchy changes.
    if (phase == TickPhase::LateUpdate && ChangeStamp::Hierarchy() == _tickListAt) {
        // Reading raw pointers here relies on the unchanged stamp checked above. _tickListAt stays
        // as it is, so dropped entries return only with a rebuild.
        std::erase_if(_tickList, [](const TickEntry& entry) {
            const Component& component = *entry.component;
            return component._started && component._noUpdate && component._noLateUpdate;
        });
    }
}

void SceneManager::TickOnce(TickPhase phase) {
    std::vector<GameObject*> stack;
    // Collected apart from _tickList, which the outer walk is still using, and with shared
    // ownership, so no owner is freed while its entry waits.
    std::vector<std::pair<std::shared_ptr<GameObject>, Component*>> entries;
    for (auto& scene : LiveScenes()) {
        for (auto& root : scene->_roots) {
            stack.assign(1, root.get());
            while (!stack.empty()) {
                GameObject* object = stack.back();
                stack.pop_back();
                if (!object->_activeSelf || object->IsDestroyed()) continue;
                auto self = object->Self();
                for (std::size_t i = 1; i < object->_components.size(); ++i)
                    entries.emplace_back(self, object->_components[i].get());
                for (auto it = object->_children.rbegin(); it != object->_children.rend(); ++it)
                    stack.push_back(it->get());
            }
        }
    }
    for (auto& entry : entries) {
        // Asked right before each call, because an earlier one may have destroyed or disabled this
        // component.
        if (Due(*entry.second, phase)) Run(*entry.second, phase);
    }
}

bool SceneManager::Due(const Component& component, TickPhase phase) {
    // Holds for all three phases: a component that has not been notified of being enabled gets
    // neither Start nor updates.
    if (!component._enabledNotified || component.IsDestroyed()) return false;
    switch (phase) {
        case TickPhase::Start:
            return !component._started;
        case TickPhase::Update:
            // A component first enabled during another one's Update has not started, so its
            // updates wait until a Start walk has reached it.
            return component._started && !component._noUpdate;
        case TickPhase::LateUpdate:
            return component._started && !component._noLateUpdate;
    }
    return false;
}

void SceneManager::Run(Component& component, TickPhase phase) {
    switch (phase) {
        case TickPhase::Start:
            // Set before the call, so a Start that throws or steps the loop again is not run a
            // second time.
            component._started = true;
            Component::Call(component, &Component::Start, "Start");
            break;
        case TickPhase::Update:
            Component::Call(component, &Component::Update, "Update");
            break;
        case TickPhase::LateUpdate:
            Component::Call(component, &Component::LateUpdate, "LateUpdate");
            break;
    }
}

void SceneManager::UpdateComponents() {
    TickRootContainers(false);
    // One list for both walks: what Start changes is seen by the next frame's walk.
    if (!_ticking) RefreshTickList();
    // The Start walk finishes before the first Update, so an Update can use what other listed
    // components set up in Start in the same frame.
    Tick(TickPhase::Start);
    Tick(TickPhase::Update);
}

void SceneManager::LateUpdateComponents() {
    TickRootContainers(true);
    // Checked again, because the Update walk may have changed the hierarchy since the last
    // refresh.
    if (!_ticking) RefreshTickList();
    Tick(TickPhase::LateUpdate);
}

// ---- Destroy -----------------------------------------------------------------------------

void SceneManager::QueueDestroy(std::shared_ptr<GameObject> object, Component* component) {
    // A null component means the whole object. The shared pointer keeps the object alive until
    // ProcessPendingDestroys gets to it.
    _pendingDestroys.push_back({std::move(object), component});
}

void SceneManager::ProcessPendingDestroys() {
    // OnDestroy handlers may destroy more; those complete in the same pass.
    while (!_pendingDestroys.empty()) {
        // Handlers append to _pendingDestroys during the walk; with the batch moved out its
        // iterators stay valid, and the outer loop takes the additions next.
        auto batch = std::move(_pendingDestroys);
        _pendingDestroys.clear();
        for (auto& pending : batch) {
            if (pending.component) {
                pending.object->FinalizeComponentDestroy(*pending.component);
            } else {
                pending.object->FinalizeDestroy();
            }
        }
    }
}

}  // namespace Engine::Scene
