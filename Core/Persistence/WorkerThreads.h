#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Engine/Tasks/CompletionSource.h"
#include "Engine/Tasks/Scheduler.h"
#include "Engine/Tasks/Task.h"

namespace Core::Persistence {

// The threads that do file work off the main thread. Each piece of work gets a thread of
// its own, which this owner keeps: finished threads are joined when the next one starts,
// and the rest when the owner is destroyed, so no thread outlives the statics it reaches.
// Nothing a piece of work throws leaves its thread: it is reported through
// Persistence::Report and the task completes with the failure value instead.
class WorkerThreads {
public:
    WorkerThreads() = default;
    ~WorkerThreads();
    WorkerThreads(const WorkerThreads&) = delete;
    WorkerThreads& operator=(const WorkerThreads&) = delete;

    // The process's workers. Made after the statics their work reaches (the error table,
    // the main scheduler), so static destruction joins them before those go.
    static WorkerThreads& Shared();

    // Runs the work on a thread and completes the task on the main thread with its result;
    // when the work throws, with failed(text of the error). Without a thread to be had the
    // work runs here, on the caller's thread.
    template <class T>
    Engine::Tasks::Task<T> Run(std::function<T()> work, std::function<T(const std::string& error)> failed) {
        auto source = std::make_shared<Engine::Tasks::CompletionSource<T>>();
        Engine::Tasks::Task<T> task = source->Task();
        auto body = [source, work = std::move(work), failed = std::move(failed)] {
            std::optional<T> result;
            try {
                result.emplace(work());
            } catch (...) {
                const std::string error = ReportCurrentException();
                try {
                    result.emplace(failed(error));
                } catch (...) {
                    ReportCurrentException();
                }
            }
            if (!result) return;
            try {
                Engine::Tasks::Scheduler::Main().Post([source, value = std::move(*result)]() mutable {
                    source->TrySetResult(std::move(value));
                });
            } catch (...) {
                ReportCurrentException();
            }
        };
        // A post from the main thread subscribes the scheduler to the loop again after a
        // reset; one from the worker would not, and its result would never be delivered.
        if (Engine::Tasks::Scheduler::Main().IsMainThread()) Engine::Tasks::Scheduler::Main().Post([] {});
        if (!Start(body)) body();
        return task;
    }

    // Waits for every thread started so far.
    void JoinAll();

private:
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };

    // Starts the body on a new thread; false when no thread could be made.
    bool Start(std::function<void()> body);
    // Reports the exception in flight and gives its text.
    static std::string ReportCurrentException();

    mutable std::mutex _mutex;
    std::vector<Worker> _workers;
};

}  // namespace Core::Persistence
