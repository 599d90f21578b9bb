/*
 * Carries a tab's requests to its menu and applies the active state that the menu gives back.
 * Switch and Return start the menu's task and forget it; the outcome arrives later through
 * SetActive, which the menu calls on its listed buttons.
 */
#include "Core/UI/Base/AbstractSwitchButton.h"

#include "Core/Interface/Audio/IAudioManager.h"
#include "Core/UI/Base/SwitchMenu.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Engine/Container/Injector.h"

namespace Core::UI {

void AbstractSwitchButton::Inject(Engine::Container::Injector& injector) {
    _audioManager = injector.TryGet<Core::Interface::Audio::IAudioManager>();
}

void AbstractSwitchButton::Switch() {
    if (auto menu = _switch.lock(); menu && Engine::Scene::IsAlive(menu))
        menu->Switch(SharedFromThis<AbstractSwitchButton>()).Forget();
}

void AbstractSwitchButton::Return() {
    if (auto menu = _switch.lock(); menu && Engine::Scene::IsAlive(menu)) menu->Return().Forget();
}

void AbstractSwitchButton::SetActive(bool active) {
    // The look is written before the change check: a first SetActive(false) equals the initial
    // _active, yet the container still needs its state.
    if (auto container = _container.lock(); container && Engine::Scene::IsAlive(container))
        container->SetState(active ? ACTIVE : INACTIVE);
    if (active == _active) return;
    _active = active;
    const auto& sound = active ? _soundShow : _soundHide;
    if (auto audio = _audioManager; audio && sound.HasGuid()) audio->PlaySound(sound, {});
    // Called through a copy, so the callback may replace OnActiveChanged while it runs.
    if (auto changed = OnActiveChanged) changed(active);
}

bool SwitchButton::Show(Engine::Tasks::Task<>& task) {
    task = Engine::Tasks::CompletedTask();
    return true;
}

bool SwitchButton::Hide(Engine::Tasks::Task<>& task) {
    task = Engine::Tasks::CompletedTask();
    return true;
}

}  // namespace Core::UI
