/*
 * Keeps three on/off switches in step with the audio and haptic services. A toggle reads the
 * service's current value, writes the opposite and redraws from the service, so the choice lives
 * there and no copy is kept here. The containers are looked up again at each use, because they can
 * be destroyed while this component still exists.
 */
#include "Game/Settings/SettingsHandles.h"

#include "Core/Interface/Audio/IAudioManager.h"
#include "Core/Interface/Haptic/IHapticManager.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Engine/Container/Injector.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Object.h"

namespace Game::Settings {

namespace {

// Locking alone is not enough: a destroyed scene object can still be held by some pointer, so its
// life is checked as well and a dead one becomes null.
std::shared_ptr<Core::UI::StateViewContainer> Alive(const std::weak_ptr<Core::UI::StateViewContainer>& weak) {
    auto view = weak.lock();
    return view && Engine::Scene::IsAlive(view) ? view : nullptr;
}

void Show(const std::weak_ptr<Core::UI::StateViewContainer>& view, bool on) {
    if (auto container = Alive(view)) container->SetState(on ? SettingsHandles::On : SettingsHandles::Off);
}

}  // namespace

void SettingsHandles::Inject(Engine::Container::Injector& injector) {
    _audio = injector.TryGet<Core::Interface::Audio::IAudioManager>();
    _haptic = injector.TryGet<Core::Interface::Haptic::IHapticManager>();
}

void SettingsHandles::SetContainers(const std::shared_ptr<Core::UI::StateViewContainer>& music,
                                    const std::shared_ptr<Core::UI::StateViewContainer>& sound,
                                    const std::shared_ptr<Core::UI::StateViewContainer>& haptic) {
    _musicContainer = music;
    _soundContainer = sound;
    _hapticContainer = haptic;
}

void SettingsHandles::UpdateView() {
    UpdateSound();
    UpdateMusic();
    UpdateHaptic();
}

void SettingsHandles::UpdateMusic() {
    Show(_musicContainer, _audio && _audio->Music());
}

void SettingsHandles::UpdateSound() {
    Show(_soundContainer, _audio && _audio->Sound());
}

void SettingsHandles::UpdateHaptic() {
    auto container = Alive(_hapticContainer);
    if (!container) return;
    // A device that cannot vibrate is not offered the switch.
    const bool offered = _haptic && _haptic->IsAvailable();
    container->GetGameObject()->SetActive(offered);
    // `offered` is true only with a haptic service present, so the pointer needs no second check
    // here.
    if (offered) container->SetState(_haptic->Enabled() ? On : Off);
}

void SettingsHandles::OnMusicToggle() {
    if (!_audio) return;
    _audio->SetMusic(!_audio->Music());
    UpdateMusic();
}

void SettingsHandles::OnSoundToggle() {
    if (!_audio) return;
    _audio->SetSound(!_audio->Sound());
    UpdateSound();
}

void SettingsHandles::OnHapticToggle() {
    if (!_haptic) return;
    const bool on = !_haptic->Enabled();
    // The new value goes in before Play, so the confirming buzz is asked for with haptics already
    // on. Turning them off plays nothing.
    _haptic->SetEnabled(on);
    // The player feels what they just turned on.
    if (on) _haptic->Play(Core::Interface::Haptic::HapticType::Success);
    UpdateHaptic();
}

}  // namespace Game::Settings
