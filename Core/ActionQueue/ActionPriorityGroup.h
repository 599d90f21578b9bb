#pragma once

#include <string>
#include <utility>

namespace Core::ActionQueue {

// One configured group of the action queue; its place in the configuration is its rank.
class ActionPriorityGroup {
public:
    ActionPriorityGroup() = default;
    ActionPriorityGroup(std::string id, bool limitless) : _id(std::move(id)), _limitless(limitless) {}

    const std::string& ID() const { return _id; }
    // Its actions ignore the per-state execution limit.
    bool Limitless() const { return _limitless; }

    template <class V>
    void Describe(V& v) {
        v("ID", _id);
        v("Limitless", _limitless);
    }

private:
    std::string _id;
    bool _limitless = false;
};

}  // namespace Core::ActionQueue
