#pragma once

#include <string_view>

namespace Apps::DevServer {

// A peer address of this machine: 127.0.0.0/8, ::1 or an IPv4-mapped 127 address.
bool IsLoopbackAddress(std::string_view address);
// A Host header (with or without its port) that names this machine: "localhost" or a
// loopback address. A page that reached the server through a name of its own is refused.
bool IsLoopbackHost(std::string_view header);

}  // namespace Apps::DevServer
