/*
 * Brings a widget's injection object to the level HUD over the event bus. The event shares
 * ownership of it, so the object lives at least as long as the event.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Core/Events/EventMembers.h"
#include "Core/Events/EventOf.h"
#include "Core/Interface/UI/IUIModuleInjection.h"

namespace Game::LevelPlay {

// Adds a widget to the level HUD while a level runs (the HUD injects it without waiting).
class CoreAdditionalWidgetEvent final : public ::Core::Events::EventOf<CoreAdditionalWidgetEvent> {
public:
    static constexpr const char* ADDED = "CoreAdditionalWidgetEvent.ADDED";

    // The type comes last with a default, so a sender usually passes just the injection. A null
    // one is stored unchecked.
    explicit CoreAdditionalWidgetEvent(std::shared_ptr<::Core::Interface::UI::IUIModuleInjection> injection,
                                       std::string type = ADDED)
        : EventOf(std::move(type)), _injection(std::move(injection)) {}

    const std::shared_ptr<::Core::Interface::UI::IUIModuleInjection>& Injection() const { return _injection; }

    // Listeners that look members up by name find the injection under this string.
    static void DescribeMembers(::Core::Events::EventMembers<CoreAdditionalWidgetEvent>& members) {
        members.Property("Injection", &CoreAdditionalWidgetEvent::Injection);
    }

private:
    std::shared_ptr<::Core::Interface::UI::IUIModuleInjection> _injection;
};

}  // namespace Game::LevelPlay
