/*
 * Splits the text of an absolute URI into its parts and puts them back together. The constructor
 * cuts from the outside in: scheme, fragment, query, path, user info, port, and what remains is
 * the host. The first part that breaks a rule throws UriFormatException, so no half-read Uri
 * exists. The With methods change a copy and leave the original as it was.
 */
#include "Core/Quorrel/Uri.h"

#include <cctype>

#include "Core/Quorrel/UriFormatException.h"
#include "Engine/Text/TextUtil.h"

namespace Core::Quorrel {

namespace {

constexpr const char* NotDetermined = "Invalid URI: The format of the URI could not be determined.";
constexpr const char* BadHost = "Invalid URI: The hostname could not be parsed.";
constexpr const char* BadPort = "Invalid URI: Invalid port specified.";

std::string Lower(std::string_view text) {
    return Engine::Text::ToLowerAscii(text);
}

bool IsSchemeChar(char c) {
    // The cast is needed because the cctype functions are undefined for negative char values.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
}

}  // namespace

bool Uri::IsValidHost(std::string_view host) {
    if (host.empty() || host.size() > 253) return false;
    if (host.front() == '[') {
        // At least one character must stand between the brackets, so "[]" is refused.
        if (host.size() < 3 || host.back() != ']') return false;
        for (char c : host.substr(1, host.size() - 2)) {
            if (!std::isxdigit(static_cast<unsigned char>(c)) && c != ':' && c != '.') return false;
        }
        return true;
    }
    for (char c : host) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '.' && c != '_') return false;
    }
    return host.front() != '.' && host.front() != '-';
}

Uri::Uri(std::string_view text) {
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Checked before any splitting, so the rule covers every part. Without the unsigned cast,
        // bytes above 127 could be negative and be refused as well.
        if (byte <= 32 || byte == 127) throw UriFormatException(NotDetermined);
    }
    const std::size_t colon = text.find("://");
    // Refusing position 0 also guarantees that the scheme has a first character to test.
    if (colon == std::string_view::npos || colon == 0) throw UriFormatException(NotDetermined);
    const std::string_view scheme = text.substr(0, colon);
    if (!std::isalpha(static_cast<unsigned char>(scheme.front()))) throw UriFormatException(NotDetermined);
    for (char c : scheme) {
        if (!IsSchemeChar(c)) throw UriFormatException(NotDetermined);
    }
    _scheme = Lower(scheme);

    std::string_view rest = text.substr(colon + 3);
    if (const std::size_t hash = rest.find('#'); hash != std::string_view::npos) {
        _fragment = std::string(rest.substr(hash + 1));
        rest = rest.substr(0, hash);
    }
    if (const std::size_t question = rest.find('?'); question != std::string_view::npos) {
        _query = std::string(rest.substr(question + 1));
        rest = rest.substr(0, question);
    }
    std::string_view authority = rest;
    if (const std::size_t slash = rest.find('/'); slash != std::string_view::npos) {
        _path = std::string(rest.substr(slash));
        authority = rest.substr(0, slash);
    }
    // The last '@' divides, so "a@b@h" gives the user info "a@b" and the host "h".
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) {
        _userInfo = std::string(authority.substr(0, at));
        authority = authority.substr(at + 1);
    }
    std::string_view host = authority;
    const std::size_t bracket = authority.rfind(']');
    const std::size_t portColon = authority.rfind(':');
    // A colon inside brackets is part of the address: "[::1]" has no port, "[::1]:80" has port 80.
    if (portColon != std::string_view::npos && (bracket == std::string_view::npos || portColon > bracket)) {
        host = authority.substr(0, portColon);
        const std::string_view port = authority.substr(portColon + 1);
        // Five digits at most keep the sum below at 99999 or less, so it cannot overflow before
        // the range check.
        if (port.empty() || port.size() > 5) throw UriFormatException(BadPort);
        int value = 0;
        for (char c : port) {
            if (!std::isdigit(static_cast<unsigned char>(c))) throw UriFormatException(BadPort);
            value = value * 10 + (c - '0');
        }
        if (value > 65535) throw UriFormatException(BadPort);
        _port = value;
    }
    if (!IsValidHost(host)) throw UriFormatException(BadHost);
    _host = Lower(host);
}

Uri Uri::WithHost(std::string_view host) const {
    if (!IsValidHost(host)) throw UriFormatException(BadHost);
    Uri copy = *this;
    copy._host = Lower(host);
    return copy;
}

Uri Uri::WithQuery(std::string query) const {
    Uri copy = *this;
    copy._query = std::move(query);
    return copy;
}

std::string Uri::ToString() const {
    std::string out = _scheme + "://";
    if (!_userInfo.empty()) out += _userInfo + "@";
    out += _host;
    if (_port >= 0) out += ":" + std::to_string(_port);
    out += _path.empty() ? "/" : _path;
    if (!_query.empty()) out += "?" + _query;
    if (!_fragment.empty()) out += "#" + _fragment;
    return out;
}

}  // namespace Core::Quorrel
