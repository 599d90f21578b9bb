#include "Core/Events/EventHandlerAttribute.h"

#include <string_view>

namespace Core::Events {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

std::optional<std::vector<std::string>> EventHandlerAttribute::ParseParameters(const char* parameters) {
    if (parameters == nullptr) return std::nullopt;
    std::vector<std::string> names;
    std::string_view rest(parameters);
    while (true) {
        auto comma = rest.find(',');
        std::string_view piece = rest.substr(0, comma);
        while (!piece.empty() && IsSpace(piece.front())) piece.remove_prefix(1);
        while (!piece.empty() && IsSpace(piece.back())) piece.remove_suffix(1);
        if (!piece.empty()) names.emplace_back(piece);
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return names;
}

}  // namespace Core::Events
