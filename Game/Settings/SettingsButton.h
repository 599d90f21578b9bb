#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Engine/Container/IInjectable.h"
#include "Engine/Scene/Component.h"

namespace Core::UI {
class UITutorialLocker;
class WindowManager;
}  // namespace Core::UI

namespace Game::Settings {

// Opens the settings window at its template's address, unless a tutorial step holds the
// input (then the locker shows its notice); a button that may not be locked opens it anyway.
class SettingsButton : public Engine::Scene::Component, public Engine::Container::IInjectable {
public:
    void Inject(Engine::Container::Injector& injector) override;

    void SetWindow(std::string address) { _window = std::move(address); }
    void SetCanLocked(bool canLocked) { _canLocked = canLocked; }

    void OnClick();

private:
    bool _canLocked = true;
    std::string _window;
    std::shared_ptr<Core::UI::WindowManager> _windows;
    std::shared_ptr<Core::UI::UITutorialLocker> _tutorialLocker;
};

}  // namespace Game::Settings
