#pragma once

#include <memory>

#include "Core/Interface/UI/IUIModuleInjection.h"

namespace Game::Interface::GameFlow {

// A feature's home HUD widget; asked for every bound provider when the home HUD shows.
class IWidgetProvider {
public:
    // The home HUD's root that widgets are injected under.
    static constexpr const char* HomeWidgetsRoot = "widgets";

    virtual ~IWidgetProvider() = default;
    virtual std::shared_ptr<Core::Interface::UI::IUIModuleInjection> GetWidget() = 0;
};

}  // namespace Game::Interface::GameFlow
