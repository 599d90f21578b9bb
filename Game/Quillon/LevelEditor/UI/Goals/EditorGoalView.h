#pragma once

#include <memory>

#include "Engine/Runtime/Signal.h"
#include "Engine/UI/Elements/Controls.h"
#include "Game/Quillon/Goals/GoalData.h"
#include "Game/Quillon/LevelEditor/Goals/LevelGoalEditor.h"

namespace Game::Quillon::LevelEditor::UI::Goals {

// What one row of the goals widget shows: the level's goal, its editor (none when no
// editor serves the goal's class) and its position in the level's goal list.
struct EditorGoalData {
    std::shared_ptr<GoalData> Goal;
    std::shared_ptr<ILevelGoalEditor> Editor;
    int Index = 0;
};

// One row: the goal editor's controls and a remove button. The row element is the view, so
// that the list's binder finds it without the row owning a second reference to itself.
class EditorGoalView : public Engine::UI::Elements::VisualElement {
public:
    static constexpr float BTN_WIDTH = 60.f;

    EditorGoalView();
    Engine::UI::Elements::VisualElement& Root() { return *this; }
    Engine::UI::Elements::VisualElement& Content() const { return *_content; }
    Engine::UI::Elements::Button& RemoveButton() const { return *_remove; }
    const EditorGoalData& Data() const { return _data; }

    void BindData(const EditorGoalData& data);
    void RemoveGoalClicked();

    Engine::Runtime::Signal<const EditorGoalData&> OnRemoveGoal;

private:
    std::shared_ptr<Engine::UI::Elements::VisualElement> _content;
    std::shared_ptr<Engine::UI::Elements::Button> _remove;
    EditorGoalData _data;
};

}  // namespace Game::Quillon::LevelEditor::UI::Goals
