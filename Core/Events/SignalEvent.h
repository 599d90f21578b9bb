#pragma once

#include <string>
#include <utility>

#include "Core/Events/EventOf.h"

namespace Core::Events {

// An event without payload: lifecycle and refresh signals.
class SignalEvent : public EventOf<SignalEvent> {
public:
    explicit SignalEvent(std::string type) : EventOf(std::move(type)) {}
};

}  // namespace Core::Events
