#pragma once

#include <memory>
#include <string>

#include "Core/UI/Window.h"
#include "Game/Settings/SettingsWindowModel.h"

namespace Core::Events {
class EventDispatcher;
}
namespace Core::Interface::Haptic {
class IHapticManager;
}
namespace Core::UI {
class StateViewContainer;
}
namespace Engine::UI {
class Text;
}

namespace Game::Settings {

// The settings window: the player's id and the game's version, the music, sound and
// vibration switches (each shown "On" or "Off" while its service is bound) and the retry and
// exit buttons, which start the hide and then raise "SettingsEvent.RETRY" or
// "SettingsEvent.EXIT". Every initialisation reads the switches again.
class SettingsWindow : public Core::UI::Window<SettingsWindowModel> {
public:
    static constexpr const char* On = "On";
    static constexpr const char* Off = "Off";

    struct Views {
        std::shared_ptr<Engine::UI::Text> userId;
        std::shared_ptr<Engine::UI::Text> version;
        std::shared_ptr<Core::UI::StateViewContainer> music;
        std::shared_ptr<Core::UI::StateViewContainer> sound;
        std::shared_ptr<Core::UI::StateViewContainer> haptic;
    };

    void Inject(Engine::Container::Injector& injector) override;

    // Held weakly: they live in the window's tree.
    void SetViews(const Views& views);

    void Retry();
    void Exit();
    void ToggleMusic();
    void ToggleSound();
    void ToggleHaptic();

protected:
    Engine::Tasks::Task<> OnInitialize() override;

private:
    void Leave(const char* type);
    void ShowSwitches() const;

    std::shared_ptr<Core::Events::EventDispatcher> _dispatcher;
    std::shared_ptr<Core::Interface::Audio::IAudioManager> _audio;
    std::shared_ptr<Core::Interface::Haptic::IHapticManager> _haptic;
    std::weak_ptr<Engine::UI::Text> _userId;
    std::weak_ptr<Engine::UI::Text> _version;
    std::weak_ptr<Core::UI::StateViewContainer> _music;
    std::weak_ptr<Core::UI::StateViewContainer> _sound;
    std::weak_ptr<Core::UI::StateViewContainer> _hapticSwitch;
};

}  // namespace Game::Settings
