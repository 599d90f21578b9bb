#pragma once

#include <limits>

#include "Core/UI/Injection/UIModuleInjection.h"

namespace Core::UI {

// The no-connection icon of an alert, placed after every other module of the "Content" root.
class NoConnectionAlertIcon final : public UIModuleInjection {
public:
    static constexpr const char* Address = "UI/Common/Alerts/(AlertWindowIcon) NoConnection";

    NoConnectionAlertIcon()
        : UIModuleInjection(Address, "Content", "icon", std::numeric_limits<int>::max()) {}
};

}  // namespace Core::UI
