#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Core/Events/EventMembers.h"
#include "Core/Events/EventOf.h"

namespace Game::Tutorial {

class TutorialScriptDescriptor;

// A tutorial ended: completed (stored in the profile) or aborted (its record keeps the
// stored step for the next run).
class TutorialEvent : public Core::Events::EventOf<TutorialEvent> {
public:
    static constexpr const char* COMPLETED = "TutorialEvent.COMPLETED";
    static constexpr const char* ABORTED = "TutorialEvent.ABORTED";

    TutorialEvent(std::string type, std::shared_ptr<TutorialScriptDescriptor> descriptor)
        : EventOf(std::move(type)), _descriptor(std::move(descriptor)) {}

    const std::shared_ptr<TutorialScriptDescriptor>& Descriptor() const { return _descriptor; }

    static void DescribeMembers(Core::Events::EventMembers<TutorialEvent>& members) {
        members.Property("Descriptor", &TutorialEvent::Descriptor);
    }

private:
    std::shared_ptr<TutorialScriptDescriptor> _descriptor;
};

}  // namespace Game::Tutorial
