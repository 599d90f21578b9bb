#pragma once

#include <memory>

#include "Engine/Container/IInjectable.h"
#include "Engine/Scene/Component.h"

namespace Core::Interface::Audio {
class IAudioManager;
}
namespace Core::Interface::Haptic {
class IHapticManager;
}
namespace Core::UI {
class StateViewContainer;
}

namespace Game::Settings {

// The music, sound and vibration switches of the settings window. Each shows "On" or "Off"
// from its service ("Off" without one); the vibration switch is offered only where the device
// vibrates. A toggle changes its service at once (the service keeps the choice).
class SettingsHandles final : public Engine::Scene::Component, public Engine::Container::IInjectable {
public:
    static constexpr const char* On = "On";
    static constexpr const char* Off = "Off";

    void Inject(Engine::Container::Injector& injector) override;

    // Held weakly: they live in the window's tree.
    void SetContainers(const std::shared_ptr<Core::UI::StateViewContainer>& music,
                       const std::shared_ptr<Core::UI::StateViewContainer>& sound,
                       const std::shared_ptr<Core::UI::StateViewContainer>& haptic);

    void UpdateView();
    void OnMusicToggle();
    void OnSoundToggle();
    void OnHapticToggle();

private:
    void UpdateMusic();
    void UpdateSound();
    void UpdateHaptic();

    std::shared_ptr<Core::Interface::Audio::IAudioManager> _audio;
    std::shared_ptr<Core::Interface::Haptic::IHapticManager> _haptic;
    std::weak_ptr<Core::UI::StateViewContainer> _musicContainer;
    std::weak_ptr<Core::UI::StateViewContainer> _soundContainer;
    std::weak_ptr<Core::UI::StateViewContainer> _hapticContainer;
};

}  // namespace Game::Settings
