#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Core/ActionQueue/ActionPriority.h"
#include "Core/ActionQueue/ActionPriorityGroup.h"

namespace Core::ActionQueue {

// The action queue's configuration asset: the groups in rank order, the rows, and the
// per-state limits of counted runs.
//
//     {"Groups": [{"ID": "Windows"}, {"ID": "Tutorial", "Limitless": true}],
//      "Priorities": [{"Scope": "GLOBAL", "Group": "Windows", "Priority": 10,
//                      "Action": "WindowRuntimeDisplay", "Countable": true}],
//      "StartupLimit": 3, "RuntimeLimit": 3}
class ActionPriorityConfig {
public:
    static constexpr const char* GLOBAL = "GLOBAL";

    ActionPriorityConfig() = default;
    ActionPriorityConfig(std::vector<ActionPriorityGroup> groups, std::vector<ActionPriority> priorities,
                         std::int32_t startupLimit = 3, std::int32_t runtimeLimit = 3)
        : _groups(std::move(groups)),
          _priorities(std::move(priorities)),
          _startupLimit(startupLimit),
          _runtimeLimit(runtimeLimit) {}

    const std::vector<ActionPriorityGroup>& Groups() const { return _groups; }
    const std::vector<ActionPriority>& Priorities() const { return _priorities; }
    // The limit in the first state after start.
    std::int32_t StartupLimit() const { return _startupLimit; }
    // The limit in every later state.
    std::int32_t RuntimeLimit() const { return _runtimeLimit; }

    template <class V>
    void Describe(V& v) {
        v("Groups", _groups);
        v("Priorities", _priorities);
        v("StartupLimit", _startupLimit);
        v("RuntimeLimit", _runtimeLimit);
    }

private:
    std::vector<ActionPriorityGroup> _groups;
    std::vector<ActionPriority> _priorities;
    std::int32_t _startupLimit = 3;
    std::int32_t _runtimeLimit = 3;
};

}  // namespace Core::ActionQueue
