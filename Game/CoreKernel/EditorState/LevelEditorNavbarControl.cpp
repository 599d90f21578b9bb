/*
 * Builds a bar with an undo and a redo button under the given root and passes each press straight
 * to the level editor, keeping no undo state of its own.
 */
#include "Game/CoreKernel/EditorState/LevelEditorNavbarControl.h"

#include <stdexcept>

#include "Core/UISolution/VisualElementExtension.h"
#include "Core/UISolution/VisualStyleExtension.h"

namespace Game::CoreKernel::EditorState {

namespace Ext = Core::UISolution::VisualElementExtension;
namespace Look = Core::UISolution::VisualStyleExtension;

LevelEditorNavbarControl::LevelEditorNavbarControl(
    std::shared_ptr<Engine::UI::Elements::VisualElement> root,
    std::shared_ptr<Game::LevelEditor::ILevelEditorLocal> levelEditorLocal)
    : _levelEditorLocal(std::move(levelEditorLocal)) {
    // Tests the member because the parameter has already been moved from. Refusing null here lets
    // UndoClicked and RedoClicked use the pointer without a check.
    if (!_levelEditorLocal) throw std::invalid_argument("levelEditorLocal");
    auto bar = Ext::AddEmpty(*root);
    Ext::AddToClassList(*bar, {"navbar", "navbar-secondary"});
    _undo = Look::AddDefButton(*bar, [this] { UndoClicked(); });
    Ext::AddToClassList(*_undo, {"toolbar-button"});
    Look::SetIcon(*_undo, "arrow-left-icon");
    _redo = Look::AddDefButton(*bar, [this] { RedoClicked(); });
    Ext::AddToClassList(*_redo, {"toolbar-button"});
    Look::SetIcon(*_redo, "arrow-right-icon");
    // Nothing refers to these two elements again, so no member keeps them.
    Ext::AddToClassList(*Ext::AddEmpty(*bar), {"flex-grow"});
    Ext::AddToClassList(*Ext::AddEmpty(*bar), {"horizontal-layout", "align_center", "expand-height"});
}

}  // namespace Game::CoreKernel::EditorState
