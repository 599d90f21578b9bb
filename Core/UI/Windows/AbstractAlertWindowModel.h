#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Core/Interface/Localization/LocalizationText.h"
#include "Core/Interface/UI/IUIModuleInjection.h"
#include "Core/UI/Base/ButtonMode.h"
#include "Core/UI/Windows/AlertResult.h"
#include "Core/UI/Windows/WindowModel.h"

namespace Core::UI {

// The data of an alert: title, description, up to two buttons and an optional module for
// the view's "Content" root. The caller awaits the hide and reads Result. Alerts lie on the
// overlay layer, above the windows.
class AbstractAlertWindowModel : public WindowModel {
public:
    using Text = Core::Interface::Localization::LocalizationText;

    const Text& Title() const { return _title; }
    const Text& Description() const { return _description; }

    Text Confirm{"button.ok"};
    // Invalid by default: no decline button.
    Text Decline;
    ButtonMode ConfirmState = ButtonMode::Positive;
    ButtonMode DeclineState = ButtonMode::Negative;
    AlertResult ConfirmResult = AlertResult::Success;
    AlertResult DeclineResult = AlertResult::Failure;
    AlertResult Result = AlertResult::Cancel;
    std::shared_ptr<Core::Interface::UI::IUIModuleInjection> Injection;

protected:
    AbstractAlertWindowModel(std::string viewAddress, Text title, Text description)
        : WindowModel(std::move(viewAddress)),
          _title(std::move(title)),
          _description(std::move(description)) {
        SetLayer(Core::Interface::UI::UILayer::Overlay);
    }

private:
    Text _title;
    Text _description;
};

}  // namespace Core::UI
