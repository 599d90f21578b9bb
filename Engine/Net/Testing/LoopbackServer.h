#pragma once

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

namespace Engine::Net::Testing {

struct LoopbackOptions {
    std::string scheme = "http";
    // One exchange per connection: nothing keeps a worker waiting when the server stops.
    bool oneExchangePerConnection = false;
};

// A cpp-httplib server on 127.0.0.1 at a free port, serving from its own thread while it
// lives. Declare it before the client, so that the client (and its kept-alive
// connections) goes first and the server's workers are not left waiting on them.
class LoopbackServer {
public:
    using Options = LoopbackOptions;

    explicit LoopbackServer(const std::function<void(httplib::Server&)>& routes,
                            std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>(),
                            Options options = Options())
        : _server(std::move(server)), _scheme(std::move(options.scheme)) {
        _server->set_tcp_nodelay(true);
        if (options.oneExchangePerConnection) _server->set_keep_alive_max_count(1);
        routes(*_server);
        _port = _server->bind_to_any_port("127.0.0.1");
        if (_port <= 0) throw std::runtime_error("loopback server could not bind");
        _thread = std::thread([this] { _server->listen_after_bind(); });
        // stop() only works once the accept loop runs.
        while (!_server->is_running()) std::this_thread::yield();
    }
    ~LoopbackServer() {
        _server->stop();
        _thread.join();
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int Port() const { return _port; }
    std::string Url(const std::string& path) const {
        return _scheme + "://127.0.0.1:" + std::to_string(_port) + path;
    }

private:
    std::unique_ptr<httplib::Server> _server;
    std::string _scheme;
    int _port = 0;
    std::thread _thread;
};

// A port with nothing listening: bound but never listened on, so connecting is refused
// and no other process can take the port while it lives.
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
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(_port) + path;
    }

private:
    int _fd = -1;
    int _port = 0;
};

}  // namespace Engine::Net::Testing
