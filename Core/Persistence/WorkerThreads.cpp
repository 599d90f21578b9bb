/*
 * Starts, tracks and joins the threads behind WorkerThreads::Run, and turns what their work throws
 * into a report and a text. Start and JoinAll share the worker list under the mutex, but take
 * entries out of it and join them after unlocking, so a slow join does not block other callers.
 */
#include "Core/Persistence/WorkerThreads.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <system_error>
#include <typeinfo>

#include "Core/Persistence/Persistence.h"

namespace Core::Persistence {
namespace {

// __cxa_demangle allocates with malloc, hence the free; when it fails, the raw type name is used.
std::string Demangle(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

// Makes the statics that the work of a thread reaches, so that they are destroyed after
// the shared workers are joined.
bool PrepareDependencies() {
    Persistence::ErrorCount("");
    Engine::Tasks::Scheduler::Main();
    return true;
}

}  // namespace

WorkerThreads::~WorkerThreads() {
    JoinAll();
}

WorkerThreads& WorkerThreads::Shared() {
    // Has to stay above workers: function statics are destroyed in the reverse order of their
    // construction.
    [[maybe_unused]] static const bool prepared = PrepareDependencies();
    static WorkerThreads workers;
    return workers;
}

bool WorkerThreads::Start(std::function<void()> body) {
    std::vector<Worker> finished;
    bool started = false;
    {
        std::lock_guard lock(_mutex);
        for (auto it = _workers.begin(); it != _workers.end();) {
            if (it->done->load()) {
                finished.push_back(std::move(*it));
                it = _workers.erase(it);
            } else {
                ++it;
            }
        }
        try {
            auto done = std::make_shared<std::atomic<bool>>(false);
            std::thread thread([done, body = std::move(body)] {
                body();
                // Set as the last step, so a thread found finished by a later Start is joined
                // almost at once.
                done->store(true);
            });
            _workers.push_back({std::move(thread), std::move(done)});
            started = true;
        } catch (const std::system_error&) {
            // No thread to be had: the caller does the work itself.
        }
    }
    for (Worker& worker : finished) worker.thread.join();
    return started;
}

void WorkerThreads::JoinAll() {
    std::vector<Worker> workers;
    {
        std::lock_guard lock(_mutex);
        // A thread started after this swap is not waited for.
        workers.swap(_workers);
    }
    for (Worker& worker : workers) {
        if (worker.thread.joinable()) worker.thread.join();
    }
}

std::string WorkerThreads::ReportCurrentException() {
    try {
        // Rethrows the exception being handled, so a call is valid only inside a catch block;
        // elsewhere it would terminate the process.
        throw;
    } catch (const std::exception& error) {
        Persistence::Report(Demangle(typeid(error)), error.what());
        return error.what();
    } catch (...) {
        Persistence::Report("unknown", "unknown error");
        return "unknown error";
    }
}

}  // namespace Core::Persistence
