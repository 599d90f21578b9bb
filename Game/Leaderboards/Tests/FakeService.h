/*
 * Runs a loopback HTTP server that plays the leaderboard service in tests. Each request is
 * recorded, picks up the current handler, waits at the gate if it is held, and is then answered.
 * Handlers run on the server's threads while the test uses the other methods, so the shared state
 * is guarded by one mutex.
 */
#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Engine/Net/Testing/LoopbackServer.h"

namespace LeaderboardTesting {

struct Seen {
    std::string path, body, contentType;  // the path as sent, not decoded
};

// The service's stand-in: records what it is sent and answers with the current handler,
// which may hold an answer at the gate until the test opens it.
class Service {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    Service()
        : _server(
              [this](httplib::Server& s) {
                  // Only POST requests under /leaderboard/ match this route.
                  s.Post(R"(/leaderboard/.*)", [this](const httplib::Request& req, httplib::Response& res) {
                      Handler handler;
                      {
                          std::unique_lock lock(_mutex);
                          // Recorded before the gate, so a test can see a request that is still
                          // being held.
                          _seen.push_back({req.target, req.body, req.get_header_value("Content-Type")});
                          // Copied before the wait, so changing the answer during a hold affects
                          // later requests only.
                          handler = _handler;
                          // The wait gives up the lock, and after 60 seconds the request is
                          // answered anyway, so a forgotten Release cannot hang the test run.
                          _changed.wait_for(lock, std::chrono::seconds(60), [this] { return !_held; });
                      }
                      // Called without the lock, so a handler may itself use this object.
                      handler(req, res);
                  });
              },
              std::make_unique<httplib::Server>(), {"http", true}) {
        Answer(R"({"id":"lb-1","tournament":"t1","data":{"board":{"a":5,"me":1}},"users":{}})");
    }
    // Opens the gate before the members are destroyed, so the server does not shut down with a
    // request still held.
    ~Service() { Release(); }

    void Answer(std::string text, int status = 200) {
        // Captured by value, because the handler runs after Answer has returned.
        Handle([text, status](const httplib::Request&, httplib::Response& res) {
            res.status = status;
            res.set_content(text, "application/json");
        });
    }
    void Handle(Handler handler) {
        std::lock_guard lock(_mutex);
        _handler = std::move(handler);
    }
    void Hold() {
        std::lock_guard lock(_mutex);
        _held = true;
    }
    void Release() {
        std::lock_guard lock(_mutex);
        _held = false;
        _changed.notify_all();
    }
    std::vector<Seen> SeenSoFar() {
        std::lock_guard lock(_mutex);
        return _seen;
    }
    std::string Url() const { return _server.Url(""); }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    std::vector<Seen> _seen;
    Handler _handler;
    bool _held = false;
    // Declared last, so it starts after the state its handlers use and stops before that state is
    // destroyed.
    Engine::Net::Testing::LoopbackServer _server;
};

}  // namespace LeaderboardTesting
