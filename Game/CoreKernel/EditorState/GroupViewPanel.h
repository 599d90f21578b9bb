/*
 * Tracks one active group and hands its levels, all or just the selected ones, to callers as
 * GroupData. Reset chooses a group by id, while Refresh keeps the active one if it is still
 * offered. The constructor fetches no groups, so the panel is empty until one of these runs.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/UI/Elements/Collections.h"
#include "Engine/UI/Elements/Controls.h"
#include "Game/CoreKernel/EditorState/GroupsLevelsManager.h"
#include "Game/CoreKernel/EditorState/ILevelEditorGroupListProvider.h"

namespace Game::CoreKernel::EditorState {

// The levels panel's group dropdown and its list of the active group's levels, with
// multiple selection kept in the order of choosing.
class GroupViewPanel {
public:
    // The dropdown goes into `row`, the list under `body`.
    GroupViewPanel(Engine::UI::Elements::VisualElement& row, Engine::UI::Elements::VisualElement& body,
                   std::shared_ptr<ILevelEditorGroupListProvider> groupProvider);

    void Reset(const std::string& groupId);
    void Refresh();
    void SelectAll();
    void ClearSelection();
    int SelectedCount() const { return static_cast<int>(_listView->SelectedIndices().size()); }
    bool HasSelected() const { return SelectedCount() > 0; }
    // Empty when no group is active, which is the case before the first Reset and when no group is
    // offered.
    std::string ActiveGroupID() const { return _activeGroup ? _activeGroup->ID() : std::string(); }
    const std::shared_ptr<Game::LevelEditor::IGroupMeta>& ActiveGroup() const { return _activeGroup; }
    GroupData CreateGroupData(bool allLevels) const;

    Engine::UI::Elements::DropdownField& Dropdown() const { return *_dropdown; }
    Engine::UI::Elements::ListView& List() const { return *_listView; }

private:
    void Activate(const std::shared_ptr<Game::LevelEditor::IGroupMeta>& group);
    void UpdateList();

    std::shared_ptr<ILevelEditorGroupListProvider> _groupProvider;
    std::shared_ptr<Engine::UI::Elements::DropdownField> _dropdown;
    std::shared_ptr<Engine::UI::Elements::ListView> _listView;
    std::shared_ptr<Game::LevelEditor::IGroupMeta> _activeGroup;
    std::vector<std::shared_ptr<Game::LevelEditor::IGroupMeta>> _groups;
    // Row i of the list shows _levels[i], and the selected indices are read against this vector.
    std::vector<std::shared_ptr<Game::LevelEditor::ILevelMeta>> _levels;
    // True just while Activate fills the dropdown, so that its callback can tell this from a
    // choice by the user.
    bool _filling = false;
};

}  // namespace Game::CoreKernel::EditorState
