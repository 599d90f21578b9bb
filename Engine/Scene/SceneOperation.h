#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Scene/LoadSceneMode.h"
#include "Engine/Tasks/Task.h"

namespace Engine::Scene {

class Scene;

// Progress of an asynchronous scene load or unload, worked on by the main loop from the
// frame after the request. A load reports 0 while queued, 0.9 once built and waiting
// for activation, 1 when done.
class SceneOperation {
public:
    enum class Kind { Load, Unload };

    SceneOperation(Kind kind, std::string sceneName, int priority, bool allowActivation);

    Kind GetKind() const { return _kind; }
    LoadSceneMode Mode() const { return _mode; }
    const std::string& SceneName() const { return _sceneName; }
    int Priority() const { return _priority; }
    float Progress() const { return _progress; }
    bool IsDone() const { return _done; }
    // Done without an error.
    bool Succeeded() const { return _done && !_error; }
    // Set when the load failed (the builder or the scene container threw).
    std::exception_ptr Error() const { return _error; }
    // The scene loaded or unloaded; for a load, set once it is built.
    std::shared_ptr<Scene> GetScene() const { return _scene; }

    // A built scene waits at 0.9 until activation is allowed; later operations wait
    // behind it.
    bool AllowSceneActivation() const { return _allowActivation; }
    void SetAllowSceneActivation(bool allow) { _allowActivation = allow; }

    // Runs once the operation is done (at once when it already is).
    void OnCompleted(std::function<void(SceneOperation&)> callback);
    // Completes with the scene when the operation is done, or fails with its error.
    Engine::Tasks::Task<std::shared_ptr<Scene>> AsTask();

private:
    friend class SceneManager;
    void Complete(std::exception_ptr error);

    Kind _kind;
    LoadSceneMode _mode = LoadSceneMode::Single;
    std::string _sceneName;
    int _priority;
    bool _allowActivation;
    bool _built = false;
    bool _done = false;
    float _progress = 0.f;
    long long _requestFrame = 0;
    std::exception_ptr _error;
    std::shared_ptr<Scene> _scene;
    std::vector<std::function<void(SceneOperation&)>> _callbacks;
};

}  // namespace Engine::Scene
