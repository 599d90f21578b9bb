#pragma once

#include <memory>

#include "Engine/Runtime/Signal.h"
#include "Engine/UI/Elements/Controls.h"
#include "Game/Quillon/Data/LevelsGroupRemoteData.h"

namespace Game::Quillon::LevelEditor::UI {

// What one row of the saga editor shows: a copy of the entry at Index.
struct EditorSagaLevelData {
    int Index = 0;
    bool CanMoveUp = false;
    bool CanMoveDown = false;
    LevelsGroupRemoteData::Entry Entry;
};

// One saga row: order, level id, loop flag, difficulty, up and down. The row element is the
// view, so that the list's binder finds it. Its events carry the row's data with the change
// already made to its copy of the entry.
class EditorSagaLevelView : public Engine::UI::Elements::VisualElement {
public:
    static constexpr float HEIGHT = 80.f;

    EditorSagaLevelView();
    Engine::UI::Elements::VisualElement& Root() { return *this; }
    void BindData(const EditorSagaLevelData& data);
    const EditorSagaLevelData& Data() const { return _data; }

    Engine::UI::Elements::Label& OrderLabel() const { return *_orderLabel; }
    Engine::UI::Elements::Label& LevelName() const { return *_levelName; }
    Engine::UI::Elements::Button& LoopButton() const { return *_loopButtonElement; }
    Engine::UI::Elements::VisualElement& LoopIcon() const { return *_loopButton; }
    Engine::UI::Elements::DropdownField& DifficultyDropdown() const { return *_difficultyDropdown; }
    Engine::UI::Elements::Button& MoveUpButton() const { return *_moveUpBtn; }
    Engine::UI::Elements::Button& MoveDownButton() const { return *_moveDownBtn; }

    Engine::Runtime::Signal<const EditorSagaLevelData&> OnMoveUp;
    Engine::Runtime::Signal<const EditorSagaLevelData&> OnMoveDown;
    Engine::Runtime::Signal<const EditorSagaLevelData&> OnLoopStateChanged;
    Engine::Runtime::Signal<const EditorSagaLevelData&> OnDifficultyChanged;

private:
    // The row may be rebuilt by its own event: it stays alive until the event returns.
    void Raise(const Engine::Runtime::Signal<const EditorSagaLevelData&>& event);

    std::shared_ptr<Engine::UI::Elements::Label> _orderLabel, _levelName;
    std::shared_ptr<Engine::UI::Elements::Button> _loopButtonElement;
    std::shared_ptr<Engine::UI::Elements::VisualElement> _loopButton;
    std::shared_ptr<Engine::UI::Elements::DropdownField> _difficultyDropdown;
    std::shared_ptr<Engine::UI::Elements::Button> _moveUpBtn, _moveDownBtn;
    EditorSagaLevelData _data;
};

}  // namespace Game::Quillon::LevelEditor::UI
