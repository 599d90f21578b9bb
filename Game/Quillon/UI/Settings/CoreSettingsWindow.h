#pragma once

#include <memory>

#include "Game/Settings/SettingsWindow.h"

namespace Core::UI {
class UITutorialLocker;
}

namespace Game::Quillon {

// The settings window of a level: while a tutorial holds the input its retry and exit buttons
// show "Disabled", else retry "Positive" and exit "Negative"; read at every initialisation.
class CoreSettingsWindow final : public Game::Settings::SettingsWindow {
public:
    void Inject(Engine::Container::Injector& injector) override;

    void SetContainers(const std::shared_ptr<Core::UI::StateViewContainer>& retry,
                       const std::shared_ptr<Core::UI::StateViewContainer>& exit) {
        _retryContainer = retry;
        _exitContainer = exit;
    }

protected:
    Engine::Tasks::Task<> OnInitialize() override;

private:
    std::shared_ptr<Core::UI::UITutorialLocker> _tutorialLocker;
    std::weak_ptr<Core::UI::StateViewContainer> _retryContainer;
    std::weak_ptr<Core::UI::StateViewContainer> _exitContainer;
};

}  // namespace Game::Quillon
