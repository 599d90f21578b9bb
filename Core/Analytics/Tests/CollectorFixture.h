/*
 * Lets tests run the analytics service against a real HTTP exchange on the local machine.
 * Collector answers on the server's side while the test changes its behaviour and reads the
 * recorded forms, so both sides share its state under one mutex. CollectorTest builds the data
 * folder, HTTP client and request service in that order; a test then prepares queue files if it
 * needs them, calls Start, and steps the loop until the expected effect shows. Fields and Lines
 * take a recorded form apart again for comparison.
 */
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "Core/Analytics/QANService.h"
#include "Core/Quorrel/RequestService.h"
#include "Engine/Device/DataFolder.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Net/Testing/LoopbackServer.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Testing/ScratchFolder.h"

namespace Core::Analytics::Testing {

// A collector on 127.0.0.1 that records every form it is given and answers as told:
// a status, or not at all until the test ends.
class Collector {
public:
    Collector()
        : _server(
              [this](httplib::Server& s) {
                  s.Post("/analytics", [this](const httplib::Request& req, httplib::Response& res) {
                      std::unique_lock lock(_mutex);
                      // Recorded before any hold, so a test can see that a post has arrived while
                      // its answer is still kept back.
                      _bodies.push_back(req.body);
                      // Waiting gives up the mutex, so Release, Answer and Bodies can run
                      // meanwhile; the 60 second limit keeps a forgotten hold from blocking the
                      // handler forever.
                      if (_hold)
                          _released.wait_for(lock, std::chrono::seconds(60), [this] { return !_hold; });
                      // Read after the wait, so a status set during a hold applies to the held
                      // answer too.
                      res.status = _status;
                      if (_cut) {
                          // Promises the whole body, sends a few bytes and drops the connection.
                          res.set_content_provider(
                              _bodySize, "text/plain",
                              [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                  // The first call, at offset 0, writes 7 bytes; the next comes at
                                  // offset 7 and returns false, which ends the transfer early. The
                                  // promised size must therefore be above 7 for the body to be
                                  // cut.
                                  if (offset > 0) return false;
                                  sink.write("partial", 7);
                                  return true;
                              });
                      } else {
                          res.set_content(_bodySize > 0 ? std::string(_bodySize, 'x') : std::string("ok"),
                                          "text/plain");
                      }
                  });
              },
              std::make_unique<httplib::Server>(), Engine::Net::Testing::LoopbackOptions{"http", true}) {}
    // Wakes a handler that is still held, which could otherwise wait out its 60 seconds while the
    // server shuts down.
    ~Collector() { Release(); }

    std::string Url() const { return _server.Url("/analytics"); }
    void Answer(int status) {
        std::lock_guard lock(_mutex);
        _status = status;
    }
    // Answers with a body of that size, or with its first bytes only when cut.
    void AnswerBody(std::size_t bytes, bool cut) {
        std::lock_guard lock(_mutex);
        _bodySize = bytes;
        _cut = cut;
    }
    // Holds every answer until Release.
    void Hold() {
        std::lock_guard lock(_mutex);
        _hold = true;
    }
    void Release() {
        std::lock_guard lock(_mutex);
        _hold = false;
        _released.notify_all();
    }
    std::vector<std::string> Bodies() const {
        std::lock_guard lock(_mutex);
        // Returns a copy made under the lock, so the test can go through it while further posts
        // arrive.
        return _bodies;
    }
    // The form's fields in their order.
    static std::vector<std::pair<std::string, std::string>> Fields(const std::string& body) {
        std::vector<std::pair<std::string, std::string>> fields;
        std::stringstream in(body);
        for (std::string pair; std::getline(in, pair, '&');) {
            const auto at = pair.find('=');
            // Decoding comes after the split, so an encoded '&' or '=' inside a value does not
            // break the pair. The true flag turns '+' into a space, as form encoding requires.
            fields.emplace_back(httplib::detail::decode_url(pair.substr(0, at), true),
                                httplib::detail::decode_url(pair.substr(at + 1), true));
        }
        return fields;
    }
    // The batch's lines.
    static std::vector<std::string> Lines(const std::string& body) {
        std::string batch;
        for (const auto& [name, value] : Fields(body))
            if (name == "batchParams") batch = value;
        std::vector<std::string> lines;
        // The separator is 4 characters long: "a#os#b" gives "a" up to position 1, then starts
        // again at 5 and gives "b". A form without batchParams gives one empty line, not an empty
        // list.
        for (std::size_t start = 0;;) {
            const auto end = batch.find("#os#", start);
            lines.push_back(batch.substr(start, end == std::string::npos ? std::string::npos : end - start));
            if (end == std::string::npos) break;
            start = end + 4;
        }
        return lines;
    }

private:
    mutable std::mutex _mutex;
    std::condition_variable _released;
    std::vector<std::string> _bodies;
    int _status = 200;
    std::size_t _bodySize = 0;
    bool _cut = false;
    bool _hold = false;
    // Declared last so that it is destroyed first, while the mutex, condition variable and fields
    // its handler uses still exist.
    Engine::Net::Testing::LoopbackServer _server;
};

// A fresh data folder per test, the loop with its HTTP client, and the log.
class CollectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fresh folder for every run of the test, repeated or shuffled in one process.
        const auto folder = Engine::Testing::ScratchFolder() /
                            ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Engine::Device::DataFolder::SetPath(folder);
        std::filesystem::create_directories(Engine::Device::DataFolder::Path());
        client = Engine::Net::HttpClient::Create();
        polling = client->AttachTo(loop.Loop());
        requests = std::make_shared<Core::Quorrel::RequestService>(client);
    }
    void TearDown() override {
        // Taken down in the reverse order of SetUp: the request service made from the client goes
        // first, then the loop's polling of it, then the fixture's own share of the client.
        requests.reset();
        polling.Reset();
        client.reset();
        Engine::Device::DataFolder::ResetPath();
    }

    static std::filesystem::path File(const std::string& name) {
        return Engine::Device::DataFolder::Path() / name;
    }
    static std::vector<std::string> FileLines(const std::string& name) {
        // Binary mode shows the bytes as they were written. A missing file gives no lines, and a
        // newline at the end adds no empty one.
        std::ifstream in(File(name), std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    static void WriteLines(const std::string& name, int count, const std::string& tag) {
        // Replaces a file of that name. A count of 3 with the tag "a" writes a0, a1 and a2, so a
        // test can tell from a line which file it came from and its place there.
        std::ofstream out(File(name), std::ios::binary);
        for (int i = 0; i < count; ++i) out << tag << i << '\n';
    }

    std::shared_ptr<QANService> Start(const std::string& url) {
        // The braces fill Settings by position (url, userID, platform, version, appCode). All are
        // strings, so a changed order in that struct would still compile and mix them up.
        return QANService::Create(requests, {url, "user-1", "Android", "1.2.3", "cleaner"});
    }
    template <class Pred>
    bool StepUntil(Pred pred, std::chrono::seconds bound = std::chrono::seconds(20)) {
        // The default bound of 20 seconds is shorter than the service's 30 second post timeout, so
        // a test that waits for a timeout must shorten it with SetPostTimeout or pass a larger
        // bound.
        return loop.StepUntil(pred, bound);
    }

    Engine::Log::LogCapture log;
    Engine::Runtime::TestLoop loop;
    std::shared_ptr<Engine::Net::HttpClient> client;
    std::shared_ptr<Core::Quorrel::RequestService> requests;
    Engine::Runtime::Subscription polling;
};

}  // namespace Core::Analytics::Testing
