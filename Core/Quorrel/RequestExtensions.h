#pragma once

#include <string_view>

#include "Core/Quorrel/Uri.h"
#include "Engine/Net/FormEncoding.h"

namespace Core::Quorrel {

// Query building for request targets.
class RequestExtensions {
public:
    // The URI with the pairs appended to its query in the given order ("&" between pairs).
    // Keys and values are escaped as form fields are (Engine::Net::FormEscape), so an
    // outside value (a preference, an automation argument, a server answer) can never add
    // pairs, a fragment or a path of its own; identifiers and numbers come out unchanged.
    static Uri Query(const Uri& uri, const Engine::Net::FormFields& parameters);
    static Uri Query(const Uri& uri, std::string_view key, std::string_view value);
};

}  // namespace Core::Quorrel
