#pragma once

#include <string>
#include <string_view>

namespace Core::Quorrel {

// An absolute URI with an authority: scheme://[user@]host[:port][/path][?query][#fragment].
// The scheme and host are kept in lower case. Blanks and control characters are refused
// anywhere, so that a text cannot smuggle a second request line or header.
class Uri {
public:
    // Throws UriFormatException ("Invalid URI: ...") for anything else.
    explicit Uri(std::string_view text);

    const std::string& Scheme() const { return _scheme; }
    const std::string& UserInfo() const { return _userInfo; }
    const std::string& Host() const { return _host; }
    // -1 when the text names no port.
    int Port() const { return _port; }
    // "/..." or empty.
    const std::string& Path() const { return _path; }
    // Without the "?"; empty when there is none.
    const std::string& Query() const { return _query; }
    const std::string& Fragment() const { return _fragment; }

    // The same URI on another host (a mirror); the host must be a plain host name or
    // address (UriFormatException otherwise).
    Uri WithHost(std::string_view host) const;
    // The same URI with another query (without the "?"; empty removes it).
    Uri WithQuery(std::string query) const;

    std::string ToString() const;

    // Whether the text is a host name, an IPv4 address or a bracketed IPv6 address.
    static bool IsValidHost(std::string_view host);

    bool operator==(const Uri&) const = default;

private:
    Uri() = default;

    std::string _scheme;
    std::string _userInfo;
    std::string _host;
    int _port = -1;
    std::string _path;
    std::string _query;
    std::string _fragment;
};

}  // namespace Core::Quorrel
