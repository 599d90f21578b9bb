#include "Engine/Sdk/MainThreadQueue.h"

#include <exception>

#include "Engine/Log/Log.h"

namespace Engine::Sdk {

MainThreadQueue::MainThreadQueue(bool subscribe) {
    if (subscribe)
        _subscription = Engine::Runtime::MainLoop::Instance().Subscribe(
            Engine::Runtime::Phase::Tick, [this] { Drain(); }, DrainOrder);
}

void MainThreadQueue::Post(std::function<void()> callback) {
    if (!callback) return;
    std::lock_guard lock(_mutex);
    _queue.push_back(std::move(callback));
}

std::size_t MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(_mutex);
        batch.swap(_queue);
    }
    for (auto& callback : batch) {
        try {
            callback();
        } catch (const std::exception& error) {
            Engine::Log::Exception("[Sdk] Callback failed", error);
        }
    }
    return batch.size();
}

std::size_t MainThreadQueue::Pending() const {
    std::lock_guard lock(_mutex);
    return _queue.size();
}

void MainThreadQueue::Clear() {
    std::lock_guard lock(_mutex);
    _queue.clear();
}

}  // namespace Engine::Sdk
