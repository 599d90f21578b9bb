#pragma once

#include <memory>

#include "Core/UI/StateViews/StateViewContainer.h"
#include "Engine/Container/IInjectable.h"

namespace Core::Interface::Localization {
class ILocalizationManager;
}

namespace Core::UI {

// A container whose state is the current language's name ("RU", "EN"), set once when it
// is injected; "EN" when no localization manager is bound. A later language change does
// not set it again.
class StateViewLanguageContainer : public StateViewContainer, public Engine::Container::IInjectable {
public:
    void Inject(Engine::Container::Injector& injector) override;
    void SetState();

    const std::shared_ptr<Core::Interface::Localization::ILocalizationManager>& LocalizationManager() const {
        return _localizationManager;
    }

    using StateViewContainer::SetState;

private:
    std::shared_ptr<Core::Interface::Localization::ILocalizationManager> _localizationManager;
};

}  // namespace Core::UI
