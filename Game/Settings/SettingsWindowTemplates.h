#pragma once

#include <functional>
#include <memory>

namespace Core::UI {
class StateViewContainer;
}
namespace Engine::Scene {
class GameObject;
}

namespace Game::Settings {

class SettingsWindow;

// The settings window built in code in the look of the game: the home screen's, and the
// layout a screen's own settings window is built on.
class SettingsWindowTemplates {
public:
    static constexpr const char* HomeAddress = "Settings/SettingsWindow";
    // Where the contact link leads: a mail to the studio's support.
    static constexpr const char* ContactUrl = "mailto:support@example.com";

    struct Parts {
        std::shared_ptr<Engine::Scene::GameObject> root;
        std::shared_ptr<SettingsWindow> window;
        // Null without the retry and exit buttons.
        std::shared_ptr<Core::UI::StateViewContainer> retry;
        std::shared_ptr<Core::UI::StateViewContainer> exit;
    };
    // Adds the window component to the built root.
    using Attach =
        std::function<std::shared_ptr<SettingsWindow>(const std::shared_ptr<Engine::Scene::GameObject>&)>;

    SettingsWindowTemplates() = delete;

    // The layout, with the retry and exit buttons when `leave` is set.
    static Parts Build(const Attach& attach, bool leave);

    // Registers the home window under HomeAddress (again after a registry reset).
    static void Register();
};

}  // namespace Game::Settings
