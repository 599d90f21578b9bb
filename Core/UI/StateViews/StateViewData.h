#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Core::UI {

// One look of a state view: the container's state names in which it applies. Values lists
// every state name of the owning container, for choosing the states in the editor.
class StateViewData {
public:
    StateViewData() = default;
    explicit StateViewData(std::vector<std::string> values) : _values(std::move(values)) {}
    virtual ~StateViewData() = default;

    const std::vector<std::string>& States() const { return _states; }
    void SetStates(std::vector<std::string> states) { _states = std::move(states); }

    // Null until a container names its states.
    const std::optional<std::vector<std::string>>& Values() const { return _values; }
    void SetValues(std::optional<std::vector<std::string>> values) { _values = std::move(values); }
    bool Empty() const { return !_values || _values->empty(); }

private:
    std::vector<std::string> _states;
    std::optional<std::vector<std::string>> _values;
};

}  // namespace Core::UI
