#pragma once

#include <memory>

#include "Engine/UI/Elements/Controls.h"
#include "Game/Interface/LevelEditor/ILevelEditorLocal.h"

namespace Game::CoreKernel::EditorState {

// The secondary bar with undo and redo arrows for a game that wants one; this game's HUD
// does not make it.
class LevelEditorNavbarControl {
public:
    LevelEditorNavbarControl(std::shared_ptr<Engine::UI::Elements::VisualElement> root,
                             std::shared_ptr<Game::LevelEditor::ILevelEditorLocal> levelEditorLocal);
    void UndoClicked() { _levelEditorLocal->Undo(); }
    void RedoClicked() { _levelEditorLocal->Redo(); }
    Engine::UI::Elements::Button& UndoButton() const { return *_undo; }
    Engine::UI::Elements::Button& RedoButton() const { return *_redo; }

private:
    std::shared_ptr<Game::LevelEditor::ILevelEditorLocal> _levelEditorLocal;
    std::shared_ptr<Engine::UI::Elements::Button> _undo, _redo;
};

}  // namespace Game::CoreKernel::EditorState
