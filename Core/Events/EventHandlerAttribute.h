#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Core::Events {

// One handler declaration as written in a DeclareHandlers table: the event type, the optional
// parameter names and the priority (lower runs first; 0 for nearly all handlers).
class EventHandlerAttribute {
public:
    EventHandlerAttribute(std::string type, const char* parameters = nullptr, int priority = 0)
        : _type(std::move(type)), _parameters(ParseParameters(parameters)), _priority(priority) {}

    const std::string& Type() const { return _type; }
    // Names of the event members passed by name, or none when no names were given.
    const std::optional<std::vector<std::string>>& Parameters() const { return _parameters; }
    int Priority() const { return _priority; }

    // Split at every ',', each piece trimmed of white space, empty pieces dropped; null gives none.
    static std::optional<std::vector<std::string>> ParseParameters(const char* parameters);

private:
    std::string _type;
    std::optional<std::vector<std::string>> _parameters;
    int _priority;
};

}  // namespace Core::Events
