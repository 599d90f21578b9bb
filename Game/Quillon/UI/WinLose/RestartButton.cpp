/*
 * Turns clicks on a weakly held button into Retry calls, through one signal connection that lasts
 * while the component is enabled.
 */
#include "Game/Quillon/UI/WinLose/RestartButton.h"

#include "Engine/Container/Injector.h"
#include "Engine/UI/Button.h"
#include "Game/Interface/Quillon/IGameplayWinLoseManager.h"

namespace Game::Quillon {

void RestartButton::Inject(Engine::Container::Injector& injector) {
    _winLoseManager = injector.TryGet<Game::Interface::Quillon::IGameplayWinLoseManager>();
}

void RestartButton::SetButton(const std::shared_ptr<Engine::UI::Button>& button) {
    const bool listening = IsActiveAndEnabled();
    // The old button's connection goes before the swap; otherwise OnEnable would find it still
    // connected and return without hooking the new button.
    if (listening) OnDisable();
    _button = button;
    if (listening) OnEnable();
}

void RestartButton::OnEnable() {
    auto button = _button.lock();
    // The Connected test keeps one click from starting two retries.
    if (!Engine::Scene::IsAlive(button) || _click.Connected()) return;
    std::weak_ptr<RestartButton> weak = SharedFromThis<RestartButton>();
    _click = button->OnClick().Connect([weak] {
        if (auto self = weak.lock(); self && Engine::Scene::IsAlive(self)) self->OnButtonClick();
    });
}

void RestartButton::OnDisable() {
    _click.Disconnect();
}

void RestartButton::OnButtonClick() {
    if (_winLoseManager) _winLoseManager->Retry(Source).Forget();
}

}  // namespace Game::Quillon
