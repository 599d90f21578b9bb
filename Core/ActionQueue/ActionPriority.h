#pragma once

#include <string>

namespace Core::ActionQueue {

// One configured row: under which state ("GLOBAL" for every state, else a state's class
// name) a priority name goes to which group, with which number, and whether its runs count
// towards the limit. Rows compare by Priority only.
class ActionPriority {
public:
    std::string Scope;
    std::string Group;
    int Priority = 0;
    std::string Action;
    bool Countable = false;

    friend bool operator<(const ActionPriority& a, const ActionPriority& b) {
        return a.Priority < b.Priority;
    }

    template <class V>
    void Describe(V& v) {
        v("Scope", Scope);
        v("Group", Group);
        v("Priority", Priority);
        v("Action", Action);
        v("Countable", Countable);
    }
};

}  // namespace Core::ActionQueue
