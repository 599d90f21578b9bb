#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Net {

struct HttpHeader {
    std::string name;
    std::string value;

    bool operator==(const HttpHeader&) const = default;
};

// HTTP header names compare without regard to case.
bool HeaderNameEquals(std::string_view a, std::string_view b);

// The value of the first header with that name.
std::optional<std::string> FindHeader(const std::vector<HttpHeader>& headers, std::string_view name);

}  // namespace Engine::Net
