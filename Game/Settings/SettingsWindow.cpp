#include "Game/Settings/SettingsWindow.h"

#include "Core/Common/Device/Device.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Interface/Haptic/IHapticManager.h"
#include "Core/UI/StateViewContainer.h"
#include "Engine/Container/Injector.h"
#include "Engine/Scene/Object.h"
#include "Engine/UI/Text.h"
#include "Game/Settings/SettingsEvent.h"

namespace Game::Settings {

namespace {

template <class T>
std::shared_ptr<T> Alive(const std::weak_ptr<T>& weak) {
    auto view = weak.lock();
    return view && Engine::Scene::IsAlive(view) ? view : nullptr;
}

void ShowSwitch(const std::weak_ptr<Core::UI::StateViewContainer>& view, bool present, bool on) {
    auto container = Alive(view);
    if (!container) return;
    container->GetGameObject()->SetActive(present);
    if (present) container->SetState(on ? SettingsWindow::On : SettingsWindow::Off);
}

}  // namespace

void SettingsWindow::Inject(Engine::Container::Injector& injector) {
    Window<SettingsWindowModel>::Inject(injector);
    _dispatcher = injector.TryGet<Core::Events::EventDispatcher>();
    _audio = injector.TryGet<Core::Interface::Audio::IAudioManager>();
    _haptic = injector.TryGet<Core::Interface::Haptic::IHapticManager>();
}

void SettingsWindow::SetViews(const Views& views) {
    _userId = views.userId;
    _version = views.version;
    _music = views.music;
    _sound = views.sound;
    _hapticSwitch = views.haptic;
}

Engine::Tasks::Task<> SettingsWindow::OnInitialize() {
    if (auto text = Alive(_userId)) text->SetText("ID: " + Core::Common::Device::UserID());
    if (auto text = Alive(_version)) text->SetText("v" + Core::Common::Device::Version());
    ShowSwitches();
    return Engine::Tasks::CompletedTask();
}

void SettingsWindow::ShowSwitches() const {
    ShowSwitch(_music, _audio != nullptr, _audio && _audio->Music());
    ShowSwitch(_sound, _audio != nullptr, _audio && _audio->Sound());
    // A device that cannot vibrate is not offered the switch.
    const bool haptics = _haptic && _haptic->IsAvailable();
    ShowSwitch(_hapticSwitch, haptics, haptics && _haptic->Enabled());
}

void SettingsWindow::Retry() {
    Leave(SettingsEvent::RETRY);
}

void SettingsWindow::Exit() {
    Leave(SettingsEvent::EXIT);
}

void SettingsWindow::Leave(const char* type) {
    // A listener may tear the level and this window down: hold both through the dispatch.
    auto self = SharedFromThis<SettingsWindow>();
    auto dispatcher = _dispatcher;
    Hide().Forget();
    if (dispatcher) dispatcher->Dispatch(SettingsEvent(type));
}

void SettingsWindow::ToggleMusic() {
    if (_audio) _audio->SetMusic(!_audio->Music());
    ShowSwitches();
}

void SettingsWindow::ToggleSound() {
    if (_audio) _audio->SetSound(!_audio->Sound());
    ShowSwitches();
}

void SettingsWindow::ToggleHaptic() {
    if (_haptic) {
        const bool on = !_haptic->Enabled();
        _haptic->SetEnabled(on);
        // The player feels what they just turned on.
        if (on) _haptic->Play(Core::Interface::Haptic::HapticType::Success);
    }
    ShowSwitches();
}

}  // namespace Game::Settings
