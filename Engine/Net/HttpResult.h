#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Net/HttpHeader.h"

namespace Engine::Net {

enum class HttpResultKind {
    Success,
    // No answer: refused, unresolved, TLS failure, time-out, broken connection, bad URL.
    ConnectionError,
    // The server answered with status 400 or more (its body is still in text).
    ProtocolError,
    // The exchange could not be processed: the answer was larger than allowed or could
    // not be decoded, or an upload file could not be read.
    DataError,
    // Cancelled before it ended.
    Canceled,
};

// The outcome of one exchange, as a value.
struct HttpResult {
    HttpResultKind kind = HttpResultKind::ConnectionError;
    int statusCode = 0;               // 0 when no answer came
    std::string error;                // empty on success
    std::string text;                 // the response body
    std::vector<HttpHeader> headers;  // of the final response, in arrival order

    bool IsSuccess() const { return kind == HttpResultKind::Success; }
    std::optional<std::string> Header(std::string_view name) const { return FindHeader(headers, name); }
};

std::string_view ToString(HttpResultKind kind);

}  // namespace Engine::Net
