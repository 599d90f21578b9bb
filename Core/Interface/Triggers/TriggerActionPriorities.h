#pragma once

namespace Core::Interface::Triggers {

// Priority names of the action queue under which triggers run their callbacks.
class TriggerActionPriorities {
public:
    TriggerActionPriorities() = delete;
    static constexpr const char* Trigger = "Trigger";
};

}  // namespace Core::Interface::Triggers
