/*
 * Builds a bar with two icon buttons under the given root and turns their clicks into calls on the
 * level editor manager. A click passes two weak handles, one to the bar and one to the manager,
 * and does nothing once either has gone. Inject fills the second, so clicks before it have no
 * effect.
 */
#include "Game/Quillon/LevelEditor/UI/TopNavbar.h"

#include "Core/UISolution/VisualElementExtension.h"
#include "Core/UISolution/VisualStyleExtension.h"
#include "Engine/Container/Injector.h"
#include "Game/Quillon/LevelEditor/Editing/LevelEditorManager.h"

namespace Game::Quillon::LevelEditor::UI {

namespace Kit = Core::UISolution::VisualElementExtension;

TopNavbar::TopNavbar(const std::shared_ptr<Engine::UI::Elements::VisualElement>& root) {
    auto bar = Kit::AddEmpty(*root);
    Kit::AddToClassList(*bar, {"vertical-layout", "top-navbar", "expand-width"});
    _panel = Kit::AddEmpty(*bar);
    Kit::AddToClassList(*_panel, {"navbar", "navbar-secondary", "expand-width"});
    std::weak_ptr<TopNavbar*> weak = _self;
    // Turns a member function into a callback that holds the weak handle instead of this. In
    // **self the first star gives the stored pointer, the second the bar.
    auto call = [weak](void (TopNavbar::*handler)()) {
        return [weak, handler] {
            if (auto self = weak.lock()) ((**self).*handler)();
        };
    };
    AddButton(call(&TopNavbar::OnSettingsClick), "settings-icon");
    AddButton(call(&TopNavbar::OnSagaClick), "view-list-icon");
}

void TopNavbar::Inject(Engine::Container::Injector& injector) {
    _manager = injector.Get<LevelEditorManager>();
}

void TopNavbar::OnSettingsClick() {
    if (auto manager = _manager.lock()) manager->ShowLevelSettings();
}

void TopNavbar::OnSagaClick() {
    if (auto manager = _manager.lock()) manager->ShowSagaEditor();
}

void TopNavbar::AddButton(std::function<void()> callback, const std::string& icon) {
    auto button = Core::UISolution::VisualStyleExtension::AddDefButton(*_panel, std::move(callback));
    button->AddToClassList("toolbar-button");
    auto image = Kit::AddEmpty(*button);
    Kit::AddToClassList(*image, {"button-icon", icon});
    // The icon class is also the map key, so two buttons with the same icon would share one entry.
    _buttons[icon] = std::move(button);
}

}  // namespace Game::Quillon::LevelEditor::UI
