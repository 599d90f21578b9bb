/*
 * Holds the completion side of a queued scene load or unload. Callbacks gather until Complete
 * marks the operation done, then run in the order they were added. AsTask registers such a
 * callback itself, so awaiting code and plain callbacks finish along the same path.
 */
#include "Engine/Scene/SceneOperation.h"

#include <fmt/format.h>

#include "Engine/Log/Log.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Tasks/CompletionSource.h"

namespace Engine::Scene {

SceneOperation::SceneOperation(Kind kind, std::string sceneName, int priority, bool allowActivation)
    : _kind(kind), _sceneName(std::move(sceneName)), _priority(priority), _allowActivation(allowActivation) {}

void SceneOperation::OnCompleted(std::function<void(SceneOperation&)> callback) {
    if (!callback) return;
    if (_done) {
        callback(*this);
        return;
    }
    _callbacks.push_back(std::move(callback));
}

Engine::Tasks::Task<std::shared_ptr<Scene>> SceneOperation::AsTask() {
    auto source = std::make_shared<Engine::Tasks::CompletionSource<std::shared_ptr<Scene>>>();
    OnCompleted([source](SceneOperation& operation) {
        if (operation.Error()) {
            source->TrySetException(operation.Error());
        } else {
            source->TrySetResult(operation.GetScene());
        }
    });
    return source->Task();
}

void SceneOperation::Complete(std::exception_ptr error) {
    // The first outcome stands; a later call changes neither the error nor the progress.
    if (_done) return;
    // Set before the callbacks run, so one that calls OnCompleted again is served at once instead
    // of joining the list being emptied.
    _done = true;
    _error = std::move(error);
    // A failed operation keeps the progress it had reached.
    if (!_error) _progress = 1.f;
    auto callbacks = std::move(_callbacks);
    _callbacks.clear();
    for (auto& callback : callbacks) {
        try {
            callback(*this);
        } catch (const std::exception& e) {
            Engine::Log::Exception(
                fmt::format("[Scene] Completion callback of scene '{}' failed", _sceneName), e);
        } catch (...) {
            // The later callbacks (an awaiting task's) must still run.
            Engine::Log::Error(fmt::format(
                "[Scene] Completion callback of scene '{}' failed: Unknown exception", _sceneName));
        }
    }
}

}  // namespace Engine::Scene
