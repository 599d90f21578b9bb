#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Core/Quorrel/RequestService.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Net/Testing/LoopbackServer.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Runtime/WorkerWait.h"
#include "Engine/Tasks/Task.h"

// What the server saw of one request.
struct SeenRequest {
    std::string method, path, contentType, body;
    bool hasContentType = false;
    std::multimap<std::string, std::string> query;
};

// One canned answer: status, body and its content type.
struct Answer {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
};

// A loopback level server that records every request and answers from a table keyed by
// path (200 with an empty body for any other path), with one exchange per connection so that
// no worker waits on a kept-alive connection at shutdown.
class RecordingServer {
public:
    RecordingServer()
        : _server(
              [this](httplib::Server& s) {
                  auto handle = [this](const httplib::Request& req, httplib::Response& res) {
                      Handle(req, res);
                  };
                  s.Get(".*", handle);
                  s.Post(".*", handle);
              },
              std::make_unique<httplib::Server>(), Engine::Net::Testing::LoopbackOptions{"http", true}) {}

    ~RecordingServer() { Release(); }

    std::string Base() const { return _server.Url("/levels"); }

    void Answer(const std::string& path, ::Answer answer) {
        std::lock_guard lock(_mutex);
        _answers[path] = std::move(answer);
    }
    // A custom handler for one path (after recording).
    void Handler(const std::string& path,
                 std::function<void(const httplib::Request&, httplib::Response&)> handler) {
        std::lock_guard lock(_mutex);
        _handlers[path] = std::move(handler);
    }
    // Held handlers wait until this (or their bound of a minute).
    void Release() {
        std::lock_guard lock(_mutex);
        _released = true;
        _changed.notify_all();
    }
    void WaitForRelease() {
        std::unique_lock lock(_mutex);
        _changed.wait_for(lock, std::chrono::minutes(1), [this] { return _released; });
    }

    std::vector<SeenRequest> Seen() const {
        std::lock_guard lock(_mutex);
        return _seen;
    }
    int Hits(const std::string& path) const {
        std::lock_guard lock(_mutex);
        int hits = 0;
        for (const auto& seen : _seen) hits += seen.path == path ? 1 : 0;
        return hits;
    }
    void Clear() {
        std::lock_guard lock(_mutex);
        _seen.clear();
    }

private:
    void Handle(const httplib::Request& req, httplib::Response& res) {
        std::function<void(const httplib::Request&, httplib::Response&)> handler;
        ::Answer answer;
        {
            std::lock_guard lock(_mutex);
            SeenRequest seen{req.method,
                             req.path,
                             req.get_header_value("Content-Type"),
                             req.body,
                             req.has_header("Content-Type"),
                             {req.params.begin(), req.params.end()}};
            _seen.push_back(std::move(seen));
            if (auto found = _handlers.find(req.path); found != _handlers.end()) handler = found->second;
            if (auto found = _answers.find(req.path); found != _answers.end()) answer = found->second;
        }
        if (handler) {
            handler(req, res);
            return;
        }
        res.status = answer.status;
        res.set_content(answer.body, answer.contentType);
    }

    mutable std::mutex _mutex;
    std::condition_variable _changed;
    bool _released = false;
    std::map<std::string, ::Answer> _answers;
    std::map<std::string, std::function<void(const httplib::Request&, httplib::Response&)>> _handlers;
    std::vector<SeenRequest> _seen;
    Engine::Net::Testing::LoopbackServer _server;
};

// The main loop, the HTTP client polled by it and the request service, with the recording
// server declared first so that the client goes before it.
class LevelServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        client = Engine::Net::HttpClient::Create();
        polling = client->AttachTo(loop.Loop());
        requests = std::make_shared<Core::Quorrel::RequestService>(client);
    }
    void TearDown() override {
        server.Release();
        requests.reset();
        polling.Reset();
        client.reset();
    }

    // Steps the loop until the task ends, bounded by the wall clock.
    template <class T>
    bool Finish(const Engine::Tasks::Task<T>& task,
                std::chrono::steady_clock::duration bound = Engine::Runtime::WorkerTimeout) {
        return Engine::Runtime::StepUntil([&] { return task.IsCompleted(); },
                                          [&] {
                                              client->Wait(20);
                                              loop.Step();
                                          },
                                          bound);
    }
    template <class T>
    T Await(const Engine::Tasks::Task<T>& task) {
        EXPECT_TRUE(Finish(task));
        EXPECT_TRUE(task.IsCompletedSuccessfully());
        return task.IsCompletedSuccessfully() ? task.Result() : T{};
    }

    RecordingServer server;
    Engine::Runtime::TestLoop loop;
    std::shared_ptr<Engine::Net::HttpClient> client;
    std::shared_ptr<Core::Quorrel::RequestService> requests;
    Engine::Runtime::Subscription polling;
};
