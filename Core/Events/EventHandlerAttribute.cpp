/*
 * Turns the comma-separated parameter text of a handler declaration into names, in the order
 * written.
 */
#include "Core/Events/EventHandlerAttribute.h"

#include <string_view>

#include "Engine/Text/TextUtil.h"

namespace Core::Events {

std::optional<std::vector<std::string>> EventHandlerAttribute::ParseParameters(const char* parameters) {
    if (parameters == nullptr) return std::nullopt;
    std::vector<std::string> names;
    std::string_view rest(parameters);
    while (true) {
        auto comma = rest.find(',');
        const std::string_view piece = Engine::Text::Trim(rest.substr(0, comma));
        if (!piece.empty()) names.emplace_back(piece);
        // The last piece has no comma after it. "a, ,b" gives {"a", "b"}; "" gives an empty list,
        // not nullopt.
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return names;
}

}  // namespace Core::Events
