#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "Apps/DevServer/Server/DataStore.h"
#include "Apps/DevServer/Server/Faults.h"

namespace httplib {
class Server;
}

namespace Apps::DevServer {

class LiveOpsExchange;
class LeaderboardExchange;
class LevelExchange;

struct DevServerOptions {
    // 0 takes any free port.
    int port = 47100;
    // Where what clients send is kept.
    std::filesystem::path data = "build/dev-server";
    // The fixtures served read-only (Content/DevServer).
    std::filesystem::path content;
    // Empty the data folder first.
    bool reset = false;
};

// A local stand-in of the game's online services for tests and development: the live-ops
// service (under /liveops), the content server (/cdn), the analytics collector (/analytics),
// the leaderboard service (/leaderboard) and the level server (/levels), with /dev/faults to
// spoil the next answers under a path. It listens on 127.0.0.1 only and refuses, with 403,
// a peer that is not loopback and a Host header that names another host (a web page cannot
// reach it through a name of its own). Bodies above MaxBodyBytes get 413, JSON nested deeper
// than the JSON facade's limit 400; a client that stalls is dropped after TimeoutSeconds.
class DevServer {
public:
    static constexpr int DefaultPort = 47100;
    static constexpr std::size_t MaxBodyBytes = 8u * 1024u * 1024u;
    static constexpr int TimeoutSeconds = 5;
    static constexpr int Workers = 16;

    explicit DevServer(DevServerOptions options);
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    // Binds and serves from a thread of its own; throws std::runtime_error when the port
    // cannot be bound.
    void Start();
    // Binds and serves on the calling thread until Stop.
    void Run();
    // Ends held answers and the accept loop; idempotent.
    void Stop();

    int Port() const { return _port; }
    std::string Url(const std::string& path = "") const;
    const DataStore& Data() const { return _data; }

private:
    void Bind();
    void Route();

    DevServerOptions _options;
    DataStore _data;
    Faults _faults;
    std::unique_ptr<httplib::Server> _server;
    std::unique_ptr<LiveOpsExchange> _liveOps;
    std::unique_ptr<LeaderboardExchange> _leaderboards;
    std::unique_ptr<LevelExchange> _levels;
    std::thread _thread;
    int _port = 0;
};

}  // namespace Apps::DevServer
