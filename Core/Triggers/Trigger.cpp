/*
 * Keeps callbacks grouped by target address and runs them through the virtual Execute, which lets
 * a subclass defer them. Both Fire overloads walk a copy, so a callback may bind or unbind without
 * invalidating the loop.
 */
#include "Core/Triggers/Trigger.h"

#include <algorithm>

#include "Core/Events/TypeNames.h"

namespace Core::Triggers {

std::string Trigger::ID() const {
    // typeid of the dereferenced object gives the most derived class, so subclasses get their own
    // id without overriding this.
    return Core::Events::SimpleTypeName(typeid(*this));
}

void Trigger::Bind(const void* target, Callback callback) {
    auto found =
        std::find_if(_actions.begin(), _actions.end(), [&](auto& entry) { return entry.first == target; });
    if (found == _actions.end()) {
        _actions.emplace_back(target, std::vector<Callback>{});
        // emplace_back may move the storage and invalidates the old end iterator, so found is
        // taken anew.
        found = std::prev(_actions.end());
    }
    found->second.push_back(std::move(callback));
}

void Trigger::Unbind(const void* target) {
    std::erase_if(_actions, [&](auto& entry) { return entry.first == target; });
}

void Trigger::Execute(const Callback& callback) {
    callback();
}

void Trigger::Fire() {
    std::vector<Callback> snapshot;
    for (auto& [target, callbacks] : _actions)
        snapshot.insert(snapshot.end(), callbacks.begin(), callbacks.end());
    for (auto& callback : snapshot) {
        // Calling an empty std::function would throw, so empty callbacks are skipped.
        if (callback) Execute(callback);
    }
}

void Trigger::Fire(const void* target) {
    auto found =
        std::find_if(_actions.begin(), _actions.end(), [&](auto& entry) { return entry.first == target; });
    if (found == _actions.end()) return;
    auto snapshot = found->second;
    for (auto& callback : snapshot) {
        if (callback) Execute(callback);
    }
}

}  // namespace Core::Triggers
