#pragma once

#include <string>
#include <utility>

namespace Core::Interface::Triggers {

// The part of a feature's configuration that names the trigger it binds to.
class TriggerData {
public:
    TriggerData() = default;
    explicit TriggerData(std::string trigger) : _trigger(std::move(trigger)) {}

    // The trigger's id (its class name, "FocusTrigger").
    const std::string& Trigger() const { return _trigger; }

    template <class V>
    void Describe(V& v) {
        v("Trigger", _trigger);
    }

private:
    std::string _trigger;
};

}  // namespace Core::Interface::Triggers
