/*
 * Tests addresses and Host headers by parsing their numeric forms, without a name lookup;
 * IsLoopbackHost strips port and brackets and hands the rest to IsLoopbackAddress.
 */
#include "Apps/DevServer/Server/Loopback.h"

#include <arpa/inet.h>

#include <string>

namespace Apps::DevServer {

bool IsLoopbackAddress(std::string_view address) {
    const std::string text(address);
    in_addr v4{};
    if (::inet_pton(AF_INET, text.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    if (text.starts_with("::ffff:")) return IsLoopbackAddress(text.substr(7));
    in6_addr v6{};
    return ::inet_pton(AF_INET6, text.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

bool IsLoopbackHost(std::string_view header) {
    std::string_view host = header;
    if (host.starts_with("[")) {
        const auto end = host.find(']');
        if (end == std::string_view::npos) return false;
        // Only a port may follow the bracket.
        const std::string_view rest = host.substr(end + 1);
        if (!rest.empty() && !rest.starts_with(":")) return false;
        host = host.substr(1, end - 1);
    } else {
        // "localhost:80" becomes "localhost"; without a colon find returns npos and the host stays
        // whole.
        host = host.substr(0, host.find(':'));
    }
    return host == "localhost" || IsLoopbackAddress(host);
}

}  // namespace Apps::DevServer
