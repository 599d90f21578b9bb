#pragma once

#include <httplib.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

#include "Engine/Net/HttpClient.h"
#include "Engine/Net/Testing/LoopbackServer.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Runtime/WorkerWait.h"
#include "Engine/Tasks/Task.h"

// The loopback server with one exchange per connection, so that no worker is left waiting
// on a kept-alive connection when the server stops.
class LoopbackServer : public Engine::Net::Testing::LoopbackServer {
public:
    explicit LoopbackServer(const std::function<void(httplib::Server&)>& routes)
        : Engine::Net::Testing::LoopbackServer(routes, std::make_unique<httplib::Server>(),
                                               Options{"http", true}) {}
};

using Engine::Net::Testing::RefusingPort;

// A gate that a handler waits at until the test opens it (or the bound passes).
class Gate {
public:
    void WaitAtMost(std::chrono::seconds bound) {
        std::unique_lock lock(_mutex);
        _changed.wait_for(lock, bound, [this] { return _open; });
    }
    void Open() {
        std::lock_guard lock(_mutex);
        _open = true;
        _changed.notify_all();
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _open = false;
};

// Steps the test loop until the task ends; before each frame the client waits for socket
// activity (at most 20 ms). The bound is the wall clock, not frames.
template <class T>
bool StepUntilDone(Engine::Runtime::TestLoop& loop, Engine::Net::HttpClient& client,
                   const Engine::Tasks::Task<T>& task) {
    return Engine::Runtime::StepUntil([&] { return task.IsCompleted(); },
                                      [&] {
                                          client.Wait(20);
                                          loop.Step();
                                      });
}
