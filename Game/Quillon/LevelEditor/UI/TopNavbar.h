#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Engine/Container/IInjectable.h"
#include "Engine/UI/Elements/Controls.h"
#include "Game/Interface/LevelEditor/ILevelEditorLocal.h"

namespace Game::Quillon::LevelEditor {
class LevelEditorManager;
}

namespace Game::Quillon::LevelEditor::UI {

// The editor's top bar: the level settings and the saga editor.
class TopNavbar final : public Game::LevelEditor::ILevelEditorPanel, public Engine::Container::IInjectable {
public:
    explicit TopNavbar(const std::shared_ptr<Engine::UI::Elements::VisualElement>& root);

    void Inject(Engine::Container::Injector& injector) override;
    void OnSettingsClick();
    void OnSagaClick();

    Engine::UI::Elements::VisualElement& Panel() const { return *_panel; }
    // Every button under its icon class.
    const std::map<std::string, std::shared_ptr<Engine::UI::Elements::Button>>& Buttons() const {
        return _buttons;
    }

private:
    void AddButton(std::function<void()> callback, const std::string& icon);

    // The manager owns the bar.
    std::weak_ptr<LevelEditorManager> _manager;
    std::shared_ptr<Engine::UI::Elements::VisualElement> _panel;
    std::map<std::string, std::shared_ptr<Engine::UI::Elements::Button>> _buttons;
    // The buttons outlive the bar in the panel's tree: once it goes they reach nothing.
    std::shared_ptr<TopNavbar*> _self = std::make_shared<TopNavbar*>(this);
};

}  // namespace Game::Quillon::LevelEditor::UI
