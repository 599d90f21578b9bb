#pragma once

namespace Core::Quorrel {

// The server name of the live-ops service in the server configuration.
class Server {
public:
    static constexpr const char* Name = "Quorrel";
};

}  // namespace Core::Quorrel
