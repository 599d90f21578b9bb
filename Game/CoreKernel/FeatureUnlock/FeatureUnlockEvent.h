/*
 * Tells listeners that a feature was unlocked and carries its id, which is also exposed by name
 * through DescribeMembers.
 */
#pragma once

#include <string>
#include <utility>

#include "Core/Events/EventMembers.h"
#include "Core/Events/EventOf.h"

namespace Game::CoreKernel::FeatureUnlock {

// Sent synchronously by Unlock, after the record is stored.
class FeatureUnlockEvent : public Core::Events::EventOf<FeatureUnlockEvent> {
public:
    // Listeners match on this string, so sender and subscribers should share the constant.
    static constexpr const char* UNLOCKED = "FeatureUnlockEvent.UNLOCKED";

    FeatureUnlockEvent(std::string type, std::string featureId)
        : EventOf(std::move(type)), _featureId(std::move(featureId)) {}

    const std::string& FeatureID() const { return _featureId; }

    static void DescribeMembers(Core::Events::EventMembers<FeatureUnlockEvent>& members) {
        members.Property("FeatureID", &FeatureUnlockEvent::FeatureID);
    }

private:
    // An own copy, so the event does not depend on the string passed to Unlock.
    std::string _featureId;
};

}  // namespace Game::CoreKernel::FeatureUnlock
