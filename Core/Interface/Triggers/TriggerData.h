#pragma once

#include <string>
#include <utility>

#include "Core/Interface/Requirements/RequirementList.h"

namespace Core::Interface::Triggers {

// The part of a feature's configuration that names the trigger it binds to, with the
// condition that the binding feature checks itself when the trigger fires.
class TriggerData {
public:
    TriggerData() = default;
    explicit TriggerData(std::string trigger,
                         Core::Interface::Requirements::RequirementList requirements = {})
        : _trigger(std::move(trigger)), _requirements(std::move(requirements)) {}

    // The trigger's id (its class name, "FocusTrigger").
    const std::string& Trigger() const { return _trigger; }
    // Polymorphic requirement nodes ("__type" = class name); empty means always.
    const Core::Interface::Requirements::RequirementList& Requirements() const { return _requirements; }

    template <class V>
    void Describe(V& v) {
        v("Trigger", _trigger);
        v("Requirements", _requirements, Core::Interface::Requirements::JsonConverterRequirementList());
    }

private:
    std::string _trigger;
    Core::Interface::Requirements::RequirementList _requirements;
};

}  // namespace Core::Interface::Triggers
