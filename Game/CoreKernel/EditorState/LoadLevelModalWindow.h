/*
 * Declares the window that picks a group and one of its levels, then loads it, appends it or asks
 * for a new level. The selection lives in two strings that the dropdown notices, the search and
 * BeforeShow all write. The groups and level names are cached at each showing, so choosing and
 * searching work on that copy.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/UISolution/ModalWindow.h"
#include "Game/Interface/LevelEditor/ILevelMeta.h"

namespace Game::CoreKernel::EditorState {

class GroupsLevelsManager;

// Opens a level of the catalogue (the newest first, filtered by a search text), appends one
// to the board, or starts a new level.
class LoadLevelModalWindow final : public Core::UISolution::ModalWindow {
public:
    LoadLevelModalWindow(std::shared_ptr<Engine::UI::Elements::VisualElement> root,
                         std::shared_ptr<GroupsLevelsManager> groupsProvider);
    // Takes the pair to preselect; a name that is not on offer is replaced by the first entry of
    // its list, or by an empty string if that list is empty.
    void Show(const std::string& groupId, const std::string& levelId);
    // Replaces the earlier handler; an empty one is allowed.
    void SetOnNewLevelClicked(std::function<void()> handler) { _onNewLevelClicked = std::move(handler); }

    const std::string& SelectedGroup() const { return _selectedGroup; }
    const std::string& SelectedLevel() const { return _selectedLevel; }
    Engine::UI::Elements::DropdownField& GroupsDropdown() const { return *_groupsDropdown; }
    Engine::UI::Elements::DropdownField& LevelsDropdown() const { return *_levelsDropdown; }
    Engine::UI::Elements::TextField& SearchField() const { return *_searchField; }
    Engine::UI::Elements::Button& AppendButton() const { return *_append; }
    Engine::UI::Elements::Button& LoadButton() const { return *_load; }
    Engine::UI::Elements::Button& NewLevelButton() const { return *_newLevel; }

protected:
    void BeforeShow() override;

private:
    void GroupChosen(const std::string& id);
    void FillLevels(const std::string& groupId);
    void Search(const std::string& text);
    void Finish(int action);

    std::shared_ptr<GroupsLevelsManager> _groupsProvider;
    std::shared_ptr<Engine::UI::Elements::DropdownField> _groupsDropdown, _levelsDropdown;
    std::shared_ptr<Engine::UI::Elements::TextField> _searchField;
    std::shared_ptr<Engine::UI::Elements::Button> _append, _load, _newLevel;
    std::vector<std::shared_ptr<Game::LevelEditor::IGroupMeta>> _groups;
    // All offered levels of the selected group in display order, not narrowed by the search text.
    std::vector<std::string> _levels;
    std::string _selectedGroup, _selectedLevel;
    std::function<void()> _onNewLevelClicked;
    // True while code fills the dropdowns; their notices then leave the selection alone.
    bool _filling = false;
};

}  // namespace Game::CoreKernel::EditorState
