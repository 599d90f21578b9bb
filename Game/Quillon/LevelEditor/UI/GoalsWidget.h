#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/UISolution/WidgetWindow.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/UI/Elements/Collections.h"
#include "Engine/UI/Elements/Controls.h"
#include "Game/Quillon/LevelEditor/Configs/LevelEditorViewConfig.h"
#include "Game/Quillon/LevelEditor/LevelModelEditor.h"
#include "Game/Quillon/LevelEditor/UI/Goals/EditorGoalView.h"

namespace Game::Quillon::LevelEditor::UI {

// The floating list of the open level's goals: adds a goal of a kind the configuration has
// an editor for (at most one per class) and removes goals. It keeps no goal state: every
// show and every change rebuilds the rows from the level. Neither change records an undo
// step.
class GoalsWidget final : public Core::UISolution::WidgetWindow, public Engine::Container::IInjectable {
public:
    static constexpr float WIDTH = 500.f;
    static constexpr float HEIGHT = 500.f;

    explicit GoalsWidget(std::shared_ptr<Engine::UI::Elements::VisualElement> root);
    ~GoalsWidget() override;

    // Takes the level model editor and the view config.
    void Inject(Engine::Container::Injector& injector) override;
    void Inject(std::shared_ptr<LevelModelEditor> modelEditor,
                std::shared_ptr<LevelEditorViewConfig> viewConfig);

    // The add button: std::logic_error "No editor found for model type " + the chosen kind
    // when no editor has that class name; a kind the level holds already adds nothing.
    void AddNewGoal();
    void RemoveGoal(const Goals::EditorGoalData& data);
    void UpdateGoals();
    bool IsUsed(const ILevelGoalEditor& editor) const;

    Engine::UI::Elements::DropdownField& NewGoalField() const { return *_newGoal; }
    Engine::UI::Elements::ListView& GoalsList() const { return *_listView; }
    Engine::UI::Elements::Button& AddButton() const { return *_add; }
    const std::vector<Goals::EditorGoalData>& Items() const { return _goals; }

protected:
    void BeforeShow() override;

private:
    std::shared_ptr<Engine::UI::Elements::VisualElement> MakeGoalItem();
    void BindGoalItem(Engine::UI::Elements::VisualElement& element, int index);
    std::vector<std::shared_ptr<GoalData>>* LevelGoals() const;

    std::shared_ptr<LevelModelEditor> _modelEditor;
    std::shared_ptr<LevelEditorViewConfig> _viewConfig;
    std::shared_ptr<Engine::UI::Elements::DropdownField> _newGoal;
    std::shared_ptr<Engine::UI::Elements::Button> _add;
    std::shared_ptr<Engine::UI::Elements::ListView> _listView;
    std::vector<std::string> _goalNames;
    std::vector<Goals::EditorGoalData> _goals;
    // Cleared when the widget goes: a row that outlives it reaches nothing.
    std::shared_ptr<GoalsWidget*> _self;
};

}  // namespace Game::Quillon::LevelEditor::UI
