/*
 * Has the container instantiate a goals widget on the given root and wraps it in a panel that
 * shares ownership of it.
 */
#include "Game/Quillon/LevelEditor/UI/GoalsWidgetPanel.h"

#include "Engine/Container/Container.h"

namespace Game::Quillon::LevelEditor::UI {

std::shared_ptr<IGoalsPanel> GoalsWidgetPanelFactory::Create(
    std::shared_ptr<Engine::UI::Elements::VisualElement> root,
    Engine::Container::Container& container) const {
    return std::make_shared<GoalsWidgetPanel>(container.Instantiate<GoalsWidget>(std::move(root)));
}

}  // namespace Game::Quillon::LevelEditor::UI
