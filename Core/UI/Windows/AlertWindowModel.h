/*
 * Describes the plain alert: the base's data under a fixed view address, with an optional module
 * given at construction.
 */
#pragma once

#include <memory>
#include <utility>

#include "Core/UI/Windows/AbstractAlertWindowModel.h"

namespace Core::UI {

class AlertWindowModel final : public AbstractAlertWindowModel {
public:
    // AlertTemplates registers the view's builder under this constant.
    static constexpr const char* Address = "UI/Common/Alerts/AlertWindow";

    AlertWindowModel(Text title, Text description,
                     std::shared_ptr<Core::Interface::UI::IUIModuleInjection> injection = nullptr)
        : AbstractAlertWindowModel(Address, std::move(title), std::move(description)) {
        // Null leaves the "Content" root empty.
        Injection = std::move(injection);
    }
};

}  // namespace Core::UI
