/*
 * Carries a module injection, under one of two type names, from the sender to the overlay's
 * handlers.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Core/Events/EventMembers.h"
#include "Core/Events/EventOf.h"
#include "Core/Interface/UI/IUIModuleInjection.h"

namespace Core::UI {

// Asks the overlay view to put a module in, or to take it out.
class OverlayEvent final : public Core::Events::EventOf<OverlayEvent> {
public:
    static constexpr const char* INJECT = "OverlayEvent.INJECT";
    static constexpr const char* REJECT = "OverlayEvent.REJECT";

    // Both arguments are moved in, so a sender that will later reject keeps its own pointer to the
    // injection. A null injection can be sent; the overlay's handlers then return without acting.
    OverlayEvent(std::string type, std::shared_ptr<Core::Interface::UI::IUIModuleInjection> injection)
        : EventOf(std::move(type)), _injection(std::move(injection)) {}

    const std::shared_ptr<Core::Interface::UI::IUIModuleInjection>& Injection() const { return _injection; }

    static void DescribeMembers(Core::Events::EventMembers<OverlayEvent>& members) {
        members.Property("Injection", &OverlayEvent::Injection);
    }

private:
    std::shared_ptr<Core::Interface::UI::IUIModuleInjection> _injection;
};

}  // namespace Core::UI
