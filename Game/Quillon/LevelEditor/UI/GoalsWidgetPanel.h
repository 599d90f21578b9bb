#pragma once

#include <memory>

#include "Game/Quillon/LevelEditor/Editing/ContextMenuController.h"
#include "Game/Quillon/LevelEditor/UI/GoalsWidget.h"

namespace Game::Quillon::LevelEditor::UI {

// The goals widget as the board's menu opens it.
class GoalsWidgetPanel final : public IGoalsPanel {
public:
    explicit GoalsWidgetPanel(std::shared_ptr<GoalsWidget> widget) : _widget(std::move(widget)) {}
    void Show() override { _widget->Show(); }
    // After Show: the widget measures itself inside its root only once shown.
    void SetToPosition(Engine::Scene::Vec3 position) override {
        _widget->Manipulator().SetToPosition(position);
    }
    const std::shared_ptr<GoalsWidget>& Widget() const { return _widget; }

private:
    std::shared_ptr<GoalsWidget> _widget;
};

// Makes the goals widget on the HUD's root with the scene's level and view config.
class GoalsWidgetPanelFactory final : public IGoalsPanelFactory {
public:
    std::shared_ptr<IGoalsPanel> Create(std::shared_ptr<Engine::UI::Elements::VisualElement> root,
                                        Engine::Container::Container& container) const override;
};

}  // namespace Game::Quillon::LevelEditor::UI
