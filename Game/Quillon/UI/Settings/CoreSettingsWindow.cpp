/*
 * Adds the level's retry and exit button states to the shared settings window. The containers come
 * through SetContainers and must be set before initialisation, which reads the tutorial lock once
 * and then hands over to the base class.
 */
#include "Game/Quillon/UI/Settings/CoreSettingsWindow.h"

#include "Core/UI/Base/ButtonMode.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Core/UI/Windows/UITutorialLocker.h"
#include "Engine/Container/Injector.h"
#include "Engine/Scene/Object.h"

namespace Game::Quillon {

using Core::UI::ButtonMode;
using Core::UI::ButtonModeName;

void CoreSettingsWindow::Inject(Engine::Container::Injector& injector) {
    SettingsWindow::Inject(injector);
    _tutorialLocker = injector.TryGet<Core::UI::UITutorialLocker>();
}

Engine::Tasks::Task<> CoreSettingsWindow::OnInitialize() {
    // Without a locker the buttons count as unlocked.
    const bool locked = _tutorialLocker && _tutorialLocker->Locked();
    auto set = [](const std::weak_ptr<Core::UI::StateViewContainer>& weak, ButtonMode mode) {
        // The containers are held weakly, so one that was never set or is already destroyed is
        // passed over.
        if (auto container = weak.lock(); container && Engine::Scene::IsAlive(container))
            container->SetState(ButtonModeName(mode));
    };
    set(_retryContainer, locked ? ButtonMode::Disabled : ButtonMode::Positive);
    set(_exitContainer, locked ? ButtonMode::Disabled : ButtonMode::Negative);
    return SettingsWindow::OnInitialize();
}

}  // namespace Game::Quillon
