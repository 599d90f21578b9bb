#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace httplib {
struct Request;
}

namespace Apps::DevServer {

// One answer of an exchange.
struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
};

// A request that the exchange refuses: answered with the status and an error document.
class ClientError : public std::runtime_error {
public:
    ClientError(int status, const std::string& message) : std::runtime_error(message), _status(status) {}
    int Status() const { return _status; }

private:
    int _status;
};

// One request as an exchange sees it.
class Call {
public:
    Call(const httplib::Request& request, std::string base) : _request(request), _base(std::move(base)) {}

    const httplib::Request& Request() const { return _request; }
    // "http://" and the host the client named (a loopback host): answers name this server so.
    const std::string& Base() const { return _base; }
    // The body as a JSON document, nested no deeper than the JSON facade allows; 400 when it
    // is not JSON.
    const nlohmann::ordered_json& Json() const;
    // A query (or form) parameter; 400 when it is missing or empty and `required`.
    std::string Parameter(const std::string& name, bool required = true) const;
    // The path's first capture.
    std::string Capture(std::size_t index = 1) const;

private:
    const httplib::Request& _request;
    std::string _base;
    mutable std::optional<nlohmann::ordered_json> _json;
};

using Handler = std::function<Reply(const Call&)>;

Reply JsonReply(const nlohmann::ordered_json& document, int status = 200);
// {"timestamp", "status", "error"}: the error document every refusal carries.
Reply ErrorReply(int status, std::string_view message);
// The member as text; 400 when it is missing or not text.
std::string RequireText(const nlohmann::ordered_json& object, std::string_view key);

}  // namespace Apps::DevServer
