#pragma once

namespace Core::UI {

// The priority name under which windows that open on their own wait their turn on the
// action queue; the queue configuration gives it a group and a number.
class WindowActionPriorities {
public:
    WindowActionPriorities() = delete;
    static constexpr const char* WindowRuntimeDisplay = "WindowRuntimeDisplay";
};

}  // namespace Core::UI
