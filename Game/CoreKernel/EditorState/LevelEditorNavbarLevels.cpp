/*
 * Builds the editor's top bar and keeps its label in step with the level on the board. Reload goes
 * straight to the manager, while the menu, load, save and close buttons only raise signals and
 * leave the response to whoever subscribed. When a level has been loaded or saved, the bar reads
 * the manager's state afresh instead of taking names from the event.
 */
#include "Game/CoreKernel/EditorState/LevelEditorNavbarLevels.h"

#include "Core/Events/HandlerTable.h"
#include "Core/UISolution/ButtonStyle.h"
#include "Core/UISolution/VisualElementExtension.h"
#include "Core/UISolution/VisualStyleExtension.h"
#include "Game/CoreKernel/EditorState/GroupsLevelsEvent.h"
#include "Game/CoreKernel/EditorState/GroupsLevelsManager.h"

namespace Game::CoreKernel::EditorState {

namespace Ext = Core::UISolution::VisualElementExtension;
namespace Look = Core::UISolution::VisualStyleExtension;
namespace Styles = Core::UISolution::ButtonStyle;
using namespace Engine::UI::Elements;

namespace {

// A toolbar button with an icon and no text. With byDefault the styling helper makes it; otherwise
// the button starts plain and the caller names its look among the classes, as the menu and close
// buttons do.
std::shared_ptr<Button> Tool(VisualElement& row, bool byDefault, std::initializer_list<std::string> classes,
                             const char* icon, std::function<void()> click) {
    auto button =
        byDefault ? Look::AddDefButton(row, std::move(click)) : Ext::AddButton(row, std::move(click));
    Ext::AddToClassList(*button, classes);
    Look::SetIcon(*button, icon);
    return button;
}

}  // namespace

LevelEditorNavbarLevels::LevelEditorNavbarLevels(std::shared_ptr<VisualElement> root,
                                                 std::shared_ptr<GroupsLevelsManager> groupsLevelsManager)
    : _groupsLevelsManager(std::move(groupsLevelsManager)) {
    _container = Ext::AddEmpty(*root);
    Ext::AddToClassList(*_container, {"navbar", "navbar-primary"});
    auto row = Ext::AddEmpty(*_container);
    row->Style().flexDirection = FlexDirection::Row;
    _menu =
        Tool(*row, false, {Styles::PRIMARY, "toolbar-button"}, "menu-icon", [this] { MenuClicked.Invoke(); });
    // The reload lambda holds its own shared pointer to the manager, so it does not depend on the
    // bar. The task is left to run by itself, since a click handler cannot await it.
    auto manager = _groupsLevelsManager;
    _reload =
        Tool(*row, true, {"toolbar-button"}, "update-icon", [manager] { manager->ReloadLevels().Forget(); });
    _load = Tool(*row, true, {"toolbar-button"}, "arrow-down-icon", [this] { LoadLevelClicked.Invoke(); });
    _save = Tool(*row, true, {"toolbar-button"}, "save-icon", [this] { SaveLevelClicked.Invoke(); });
    // Placeholder text, shown until the first level event or SetLevelName replaces it.
    _levelNameLabel = Ext::AddLabel(*_container, "Level Name | Group Name");
    Ext::AddToClassList(*_levelNameLabel, {"label-primary-color", "text-center", "flex-grow"});
    _levelNameLabel->Style().fontSize = 50.f;
    _close = Tool(*_container, false, {Styles::DANGER, "toolbar-button"}, "cross-icon",
                  [this] { ExitClicked.Invoke(); });
}

void LevelEditorNavbarLevels::DeclareHandlers(Core::Events::HandlerTable<LevelEditorNavbarLevels>& table) {
    table.On(GroupsLevelsEvent::LEVEL_LOADED, &LevelEditorNavbarLevels::OnLevelSaved, 0);
    table.On(GroupsLevelsEvent::LEVEL_SAVED, &LevelEditorNavbarLevels::OnLevelSaved, 0);
}

// One handler serves both events because loading and saving can each change which ids the board's
// level has. Group "Forest" with level "12" shows as "Forest | 12".
void LevelEditorNavbarLevels::OnLevelSaved() {
    const auto current = _groupsLevelsManager->CurrentLevel();
    if (current) {
        SetLevelName(current->GroupID() + " | " + current->ID());
    } else {
        // Without a current level there are two cases: a new board that was never saved, and no
        // level at all, which leaves just the separator.
        SetLevelName(_groupsLevelsManager->IsNewLevel() ? NewLevelText : " | ");
    }
}

}  // namespace Game::CoreKernel::EditorState
