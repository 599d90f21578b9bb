// The game killed while its analytics batch is on the wire: the lines of the batch were kept
// before the post, so the next start delivers them to the collector, each exactly once. A
// real kill of a forked game, so it is labelled slow.
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Apps/Game/Composition/GameComposition.h"
#include "Apps/Game/Composition/Tests/DevServerRun.h"
#include "Apps/Game/Composition/Tests/LevelInGame.h"
#include "Apps/Game/Composition/Tests/ShippedHost.h"
#include "Core/Analytics/QAN.h"
#include "Core/Testing/ChildProcess.h"
#include "Engine/Device/DataFolder.h"
#include "Engine/Device/Network.h"
#include "Engine/Host/EngineHost.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Testing/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;
using Apps::Game::Composition::GameComposition;
using Apps::Game::Composition::Testing::ShippedServersOn;
using Clock = std::chrono::steady_clock;

// A collector that takes connections and never answers: a post to it stays in flight.
class SilentCollector {
public:
    // Binds to loopback with port 0, so the system picks a free port. A failure at any step
    // returns early and leaves the port at 0, which the test checks before it forks the game.
    SilentCollector() {
        _listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (_listener < 0 || ::bind(_listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(_listener, 16) != 0 ||
            ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        // The chosen port is known only after getsockname has rewritten the address, and it comes
        // in network byte order.
        _port = ntohs(address.sin_port);
    }
    ~SilentCollector() {
        for (const int connection : _open) ::close(connection);
        if (_listener >= 0) ::close(_listener);
    }
    SilentCollector(const SilentCollector&) = delete;
    SilentCollector& operator=(const SilentCollector&) = delete;

    int Port() const { return _port; }

    // The form of the first whole post to "/analytics" within the time, its connection kept
    // open unanswered; other requests are closed unanswered.
    std::optional<std::string> AwaitBatch(Clock::duration timeout) {
        const auto end = Clock::now() + timeout;
        while (Clock::now() < end) {
            pollfd ready{_listener, POLLIN, 0};
            // The 200 ms slices let the loop look at the deadline again; a timeout and an
            // interrupted poll both just retry.
            if (::poll(&ready, 1, 200) != 1) continue;
            const int connection = ::accept(_listener, nullptr, nullptr);
            if (connection < 0) continue;
            auto body = ReadAnalyticsPost(connection, end);
            if (body) {
                // Keeping the descriptor is what holds the post in flight: closing it would end
                // the request and let the game see a failure before it is killed.
                _open.push_back(connection);
                return body;
            }
            ::close(connection);
        }
        return std::nullopt;
    }

private:
    // Gathers bytes until the header is complete, then until the declared body length is there. A
    // closed connection, another request, a missing length or the deadline gives nullopt; closing
    // the connection is left to the caller.
    static std::optional<std::string> ReadAnalyticsPost(int connection, Clock::time_point end) {
        std::string request;
        // npos means that the end of the header has not been seen yet, so the length is not valid
        // either.
        std::size_t bodyAt = std::string::npos;
        std::size_t length = 0;
        char buffer[16384];
        while (Clock::now() < end) {
            // Tested before polling, because the body may arrive in the same read as the header
            // and no further bytes would follow. With the header's blank line found at 120 and a
            // length of 300, the body starts at 124 and is whole at 424 bytes.
            if (bodyAt != std::string::npos && request.size() >= bodyAt + length)
                return request.substr(bodyAt, length);
            pollfd ready{connection, POLLIN, 0};
            if (::poll(&ready, 1, 200) != 1) continue;
            const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
            if (got <= 0) return std::nullopt;
            request.append(buffer, static_cast<std::size_t>(got));
            if (bodyAt == std::string::npos) {
                const auto head = request.find("\r\n\r\n");
                if (head == std::string::npos) continue;
                if (request.rfind("POST /analytics", 0) != 0) return std::nullopt;
                // Header names are case-insensitive, so the search runs on a lowered copy; the
                // body itself stays untouched.
                std::string lower = request.substr(0, head);
                std::transform(lower.begin(), lower.end(), lower.begin(),
                               [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
                const auto field = lower.find("\r\ncontent-length:");
                if (field == std::string::npos) return std::nullopt;
                // 17 is the length of the searched text, line break and colon included; strtoul
                // skips the space after it and stops at the line's end.
                length = std::strtoul(lower.c_str() + field + 17, nullptr, 10);
                bodyAt = head + 4;
            }
        }
        return std::nullopt;
    }

    // -1 until a socket is opened, so the destructor closes only a real descriptor.
    int _listener = -1;
    int _port = 0;
    // Connections whose batch was read, held unanswered until the collector is destroyed.
    std::vector<int> _open;
};

// The event lines of one posted form.
std::vector<std::string> FormLines(const std::string& body) {
    httplib::Params form;
    // Undoes the form's URL encoding, so the lines can be compared with those the real collector
    // stores.
    httplib::detail::parse_query_text(body, form);
    const auto found = form.find("batchParams");
    std::vector<std::string> lines;
    if (found == form.end()) return lines;
    const std::string& batch = found->second;
    // Splits on the four-character separator: "a#os#b" gives "a", then start 5 gives "b", then
    // start 10 passes the size 6 and ends. An empty batch still gives one empty line, which is why
    // the test also checks the first line.
    for (std::size_t start = 0; start <= batch.size();) {
        const std::size_t end = std::min(batch.find("#os#", start), batch.size());
        lines.push_back(batch.substr(start, end - start));
        start = end + 4;
    }
    return lines;
}

// Every line the collector has received and the number of its batches.
std::map<std::string, int> Received(const fs::path& batches, int& count) {
    // Counts repeats across all batches, one JSON document per file line. The file is read afresh
    // on each call, and one that does not exist yet counts as no batches.
    std::map<std::string, int> lines;
    count = 0;
    std::ifstream in(batches);
    for (std::string batch; std::getline(in, batch);) {
        ++count;
        const auto document = nlohmann::json::parse(batch);
        for (const auto& line : document.at("lines")) ++lines[line.get<std::string>()];
    }
    return lines;
}

// The host goes to the caller because the game is built on its audio; callers declare it before
// the game, so it is destroyed after it.
std::shared_ptr<GameComposition> StartGame(std::unique_ptr<Engine::Host::EngineHost>& host, int port) {
    Engine::Scene::SceneManager::Instance().Reset();
    host = Apps::Game::Composition::Testing::ShippedHost();
    auto game = GameComposition::Build(ShippedServersOn(port, true), host->Audio());
    game->Start();
    return game;
}

TEST(AnalyticsKillTest, ABatchCutOffByAKillReachesTheCollectorOnceAfterTheRestart) {
    const fs::path data = Engine::Testing::ScratchFolder() / "analytics-killed";
    fs::remove_all(data);
    fs::create_directories(data);
    // Set before the fork, so the killed child and the restarted game use the same folder and the
    // second start finds what the first one kept.
    Engine::Device::DataFolder::SetPath(data);

    // Already listening when the child starts, so the game can connect before the first accept.
    SilentCollector silent;
    ASSERT_GT(silent.Port(), 0);
    std::vector<std::string> cut;
    {
        // The child plays its first start against the silent collector until it is killed.
        Core::Testing::ChildProcess child([port = silent.Port()](int) {
            Engine::Device::Network::SetOverride(Engine::Device::Reachability::ViaLocalAreaNetwork);
            Engine::Runtime::TestLoop loop;
            std::unique_ptr<Engine::Host::EngineHost> host;
            auto game = StartGame(host, port);
            // Bounds the child's life should the parent never kill it.
            const auto end = Clock::now() + std::chrono::minutes(2);
            while (Clock::now() < end) loop.Step();
            ::_exit(3);
        });
        ASSERT_TRUE(child.Started());
        const auto body = silent.AwaitBatch(std::chrono::minutes(2));
        // Killed and reaped before the assertion, so a failed wait leaves no child running and the
        // restarted game never shares the data folder with a live one.
        child.Kill();
        child.Wait();
        ASSERT_TRUE(body) << "the first start posted no batch";
        cut = FormLines(*body);
    }
    ASSERT_FALSE(cut.empty());
    ASSERT_FALSE(cut.front().empty());

    Apps::Game::Composition::Testing::ServerRun run("analytics-killed");
    const auto batches = Engine::Testing::ScratchFolder() / "analytics-killed-server" / "analytics.jsonl";
    Engine::Runtime::TestLoop loop;
    std::unique_ptr<Engine::Host::EngineHost> host;
    auto game = StartGame(host, run.server->Port());
    // Looks only for presence, since lines may still be arriving; the exact counts are checked at
    // the end.
    auto arrived = [&](const std::vector<std::string>& wanted) {
        int count = 0;
        const auto lines = Received(batches, count);
        return std::all_of(wanted.begin(), wanted.end(),
                           [&](const std::string& line) { return lines.count(line) > 0; });
    };
    ASSERT_TRUE(loop.StepUntil([&] { return arrived(cut); })) << "the cut batch never reached the collector";
    // A batch after the backlog must not carry it again.
    game->Project()->Resolve<Core::Analytics::QAN>()->LogEvent("after_restart");
    // Waiting for a later batch gives a repeated backlog the chance to show up before the counts
    // are taken.
    ASSERT_TRUE(loop.StepUntil([&] {
        int count = 0;
        for (const auto& [line, times] : Received(batches, count))
            if (line.find("#is#event=after_restart") != std::string::npos) return true;
        return false;
    })) << "no batch after the backlog";
    int count = 0;
    const auto lines = Received(batches, count);
    // A line that is absent counts as 0, so this fails on a loss as well as on a repeat.
    for (const auto& line : cut) EXPECT_EQ(lines.count(line) ? lines.at(line) : 0, 1) << line;
    // Covers the lines outside the cut batch too, such as those of the second start.
    for (const auto& [line, times] : lines) EXPECT_EQ(times, 1) << "received twice: " << line;

    loop.Loop().Events().Quit.Invoke();
    game->Shutdown();
    // The path is process-wide, so it is reset for whatever test runs next.
    Engine::Device::DataFolder::ResetPath();
}

}  // namespace
