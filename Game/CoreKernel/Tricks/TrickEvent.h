#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Core/Events/EventMembers.h"
#include "Core/Events/EventOf.h"
#include "Game/CoreKernel/Tricks/ITrickHandler.h"

namespace Game::CoreKernel::Tricks {

// One activation sends ACTIVATED, USED (only when the trick was used), then DEACTIVATED; a
// tap on the running trick sends DEACTIVATED at once as well.
class TrickEvent : public Core::Events::EventOf<TrickEvent> {
public:
    static constexpr const char* ACTIVATED = "TrickEvent.ACTIVATED";
    static constexpr const char* DEACTIVATED = "TrickEvent.DEACTIVATED";
    static constexpr const char* USED = "TrickEvent.USED";

    TrickEvent(std::string type, std::shared_ptr<ITrickHandler> handler)
        : EventOf(std::move(type)), _handler(std::move(handler)) {}

    const std::shared_ptr<ITrickHandler>& Handler() const { return _handler; }

    static void DescribeMembers(Core::Events::EventMembers<TrickEvent>& members) {
        members.Property("Handler", &TrickEvent::Handler);
    }

private:
    std::shared_ptr<ITrickHandler> _handler;
};

}  // namespace Game::CoreKernel::Tricks
