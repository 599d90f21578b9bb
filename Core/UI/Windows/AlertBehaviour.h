#pragma once

#include <memory>
#include <string>

#include "Core/Interface/Localization/LocalizationText.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace Core::Localization {
class LocalizationModule;
}

namespace Core::UI {

class AbstractAlertWindowModel;
class StateViewContainer;
class UIModuleInjector;

// The labels, buttons and module injector of an alert view; each may be missing. Held
// weakly: they live in the view's own tree.
struct AlertViews {
    std::weak_ptr<Core::Localization::LocalizationModule> title;
    std::weak_ptr<Core::Localization::LocalizationModule> description;
    std::weak_ptr<StateViewContainer> confirmButton;
    std::weak_ptr<Core::Localization::LocalizationModule> confirmLabel;
    std::weak_ptr<StateViewContainer> declineButton;
    std::weak_ptr<Core::Localization::LocalizationModule> declineText;
    std::weak_ptr<UIModuleInjector> injector;
};

// The show step of every alert, whatever its model.
class AlertBehaviour {
public:
    AlertBehaviour() = delete;

    // Replaces the injected module, then applies the texts and button states: a missing
    // text hides its label or button instead of showing it empty.
    static Engine::Tasks::Task<> Apply(AlertViews views, std::shared_ptr<AbstractAlertWindowModel> model,
                                       Engine::Tasks::CancellationToken token);
    // A valid text takes the label (and activates its object); an invalid one hides it.
    static void SetText(const std::shared_ptr<Core::Localization::LocalizationModule>& label,
                        const Core::Interface::Localization::LocalizationText& text);
    // The look of a button by mode name; a "Disabled" button takes no clicks.
    static void SetButtonState(const std::shared_ptr<StateViewContainer>& button, const std::string& state);
};

}  // namespace Core::UI
