#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Core/Events/EventMembers.h"
#include "Core/Events/EventOf.h"
#include "Game/Interface/GameFlow/IWidgetProvider.h"

namespace Game::Interface::GameFlow {

// A feature's home widget comes (REGISTERED, with the feature as provider) or goes
// (UNREGISTERED, with the widget it had given out); exactly one of the two is set.
class WidgetProviderEvent : public Core::Events::EventOf<WidgetProviderEvent> {
public:
    static constexpr const char* REGISTERED = "WidgetProviderEvent.REGISTERED";
    static constexpr const char* UNREGISTERED = "WidgetProviderEvent.UNREGISTERED";

    WidgetProviderEvent(std::string type, std::shared_ptr<IWidgetProvider> provider)
        : EventOf(std::move(type)), _widgetProvider(std::move(provider)) {}
    WidgetProviderEvent(std::string type, std::shared_ptr<Core::Interface::UI::IUIModuleInjection> widget)
        : EventOf(std::move(type)), _widget(std::move(widget)) {}

    const std::shared_ptr<IWidgetProvider>& WidgetProvider() const { return _widgetProvider; }
    const std::shared_ptr<Core::Interface::UI::IUIModuleInjection>& Widget() const { return _widget; }

    static void DescribeMembers(Core::Events::EventMembers<WidgetProviderEvent>& members) {
        members.Property("WidgetProvider", &WidgetProviderEvent::WidgetProvider);
        members.Property("Widget", &WidgetProviderEvent::Widget);
    }

private:
    std::shared_ptr<IWidgetProvider> _widgetProvider;
    std::shared_ptr<Core::Interface::UI::IUIModuleInjection> _widget;
};

}  // namespace Game::Interface::GameFlow
