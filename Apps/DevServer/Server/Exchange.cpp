/*
 * Turns an HTTP request into checked values for a handler, and results or refusals into JSON
 * replies. The readers of the body, of required parameters and of text members throw ClientError
 * with status 400 on bad input, so a handler can use what they return without testing it again.
 * ErrorReply builds the matching error document through JsonReply.
 */
#include "Apps/DevServer/Server/Exchange.h"

#include <httplib.h>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <chrono>

#include "Core/Json/JsonDocument.h"
#include "Core/Json/JsonException.h"
#include "Core/Json/JsonSettings.h"

namespace Apps::DevServer {

// Parses on the first call and keeps the document in the mutable cache, so later calls return the
// same reference, valid while this Call lives. A failed parse leaves the cache empty.
const nlohmann::ordered_json& Call::Json() const {
    if (!_json) {
        nlohmann::ordered_json document;
        try {
            Core::Json::JsonDocument::Parse(_request.body, Core::Json::JsonSettings{}.MaxDepth, document);
        } catch (const Core::Json::JsonException& error) {
            throw ClientError(400, std::string("The body is not JSON: ") + error.what());
        }
        _json = std::move(document);
    }
    return *_json;
}

std::string Call::Parameter(const std::string& name, bool required) const {
    std::string value = _request.get_param_value(name.c_str());
    if (required && value.empty())
        throw ClientError(400, fmt::format("The parameter \"{}\" is missing", name));
    return value;
}

// Index 0 is the whole match; an index past the route's groups gives an empty string instead of
// failing.
std::string Call::Capture(std::size_t index) const {
    return index < _request.matches.size() ? std::string(_request.matches[index]) : std::string();
}

Reply JsonReply(const nlohmann::ordered_json& document, int status) {
    return {status, document.dump(), "application/json"};
}

Reply ErrorReply(int status, std::string_view message) {
    const auto now =
        std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
    nlohmann::ordered_json document;
    document["timestamp"] = fmt::format("{:%Y-%m-%dT%H:%M:%S}Z", now);
    document["status"] = status;
    document["error"] = std::string(message);
    return JsonReply(document, status);
}

// An empty string passes; absence or another type is refused.
std::string RequireText(const nlohmann::ordered_json& object, std::string_view key) {
    if (!object.is_object()) throw ClientError(400, "The body is not a JSON object");
    const auto found = object.find(std::string(key));
    if (found == object.end() || !found->is_string())
        throw ClientError(400, fmt::format("The member \"{}\" is missing or not text", key));
    return found->get<std::string>();
}

}  // namespace Apps::DevServer
