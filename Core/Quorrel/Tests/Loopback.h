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
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Tasks/Task.h"

// A cpp-httplib server on 127.0.0.1 at a free port, serving from its own thread while it
// lives. Declare it before the HTTP client, so the client and its connections go first.
class LoopbackServer {
public:
    explicit LoopbackServer(const std::function<void(httplib::Server&)>& routes) {
        _server.set_tcp_nodelay(true);
        // One exchange per connection: nothing keeps a worker waiting when the server stops.
        _server.set_keep_alive_max_count(1);
        routes(_server);
        _port = _server.bind_to_any_port("127.0.0.1");
        if (_port <= 0) throw std::runtime_error("loopback server could not bind");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::yield();
    }
    ~LoopbackServer() {
        _server.stop();
        _thread.join();
    }

    int Port() const { return _port; }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(_port) + path;
    }

private:
    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
};

// A port with nothing listening: bound but never listened on, so connecting is refused.
class RefusingPort {
public:
    RefusingPort() {
        _fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (_fd < 0 || ::bind(_fd, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::getsockname(_fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            throw std::runtime_error("could not reserve a port");
        }
        _port = ntohs(address.sin_port);
    }
    ~RefusingPort() { ::close(_fd); }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(_port) + path;
    }

private:
    int _fd = -1;
    int _port = 0;
};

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
// activity (at most 20 ms), so the bound is some seconds of network time, not frames.
template <class T>
bool StepUntilDone(Engine::Runtime::TestLoop& loop, Engine::Net::HttpClient& client,
                   const Engine::Tasks::Task<T>& task, int rounds = 1500) {
    for (int i = 0; i < rounds && !task.IsCompleted(); ++i) {
        client.Wait(20);
        loop.Step();
    }
    return task.IsCompleted();
}
