/*
 * Declares the window that lists groups with their levels and offers buttons to change them. It
 * owns the group view panel and shares ownership of the groups manager and of three dialogs, which
 * are handed over separately after construction. The actions are private, so code outside reaches
 * the window through Show, Refresh and the element accessors. The static handler table ties the
 * class to the event system, and a refresh passes straight on to the panel.
 */
#pragma once

#include <memory>
#include <string>

#include "Core/Events/HandlesEvents.h"
#include "Core/UISolution/ModalWindow.h"
#include "Game/CoreKernel/EditorState/GroupViewPanel.h"

namespace Game::CoreKernel::EditorState {

// Only shared pointers to these types appear here, and those accept an incomplete type.
// GroupViewPanel needs its full header, because Refresh calls into it and the implicit destructor
// must delete it through a unique_ptr.
class GroupsLevelsManager;
class YesNoModalWindow;
class RenameModalWindow;
class SelectGroupModalWindow;

// The catalogue's groups and levels: create, rename and delete groups; move, copy, rename
// and delete the chosen levels. Each change asks first, then starts without waiting.
class LevelsPanelModalWindow final : public Core::UISolution::ModalWindow,
                                     public Core::Events::HandlesEvents<LevelsPanelModalWindow> {
public:
    static void DeclareHandlers(Core::Events::HandlerTable<LevelsPanelModalWindow>& table);
    LevelsPanelModalWindow(std::shared_ptr<Engine::UI::Elements::VisualElement> root,
                           std::shared_ptr<GroupsLevelsManager> groupProvider);
    // The constructor takes no dialogs, so the three dialog pointers are not supplied until this
    // call.
    void SetDialogs(std::shared_ptr<YesNoModalWindow> yesNo, std::shared_ptr<RenameModalWindow> rename,
                    std::shared_ptr<SelectGroupModalWindow> selectGroup);
    void Show(const std::string& groupId);
    // "GroupsLevelsEvent.REFRESH".
    void Refresh() { _groupViewPanel->Refresh(); }

    GroupViewPanel& Groups() const { return *_groupViewPanel; }
    Engine::UI::Elements::Button& AddGroupButton() const { return *_addGroup; }
    Engine::UI::Elements::Button& RenameGroupButton() const { return *_renameGroup; }
    Engine::UI::Elements::Button& DeleteGroupButton() const { return *_deleteGroup; }
    Engine::UI::Elements::Button& MoveButton() const { return *_move; }
    Engine::UI::Elements::Button& CopyButton() const { return *_copy; }
    Engine::UI::Elements::Button& RenameButton() const { return *_rename; }
    Engine::UI::Elements::Button& DeleteButton() const { return *_delete; }
    Engine::UI::Elements::Button& SelectAllButton() const { return *_selectAll; }
    Engine::UI::Elements::Button& ClearSelectButton() const { return *_clearSelect; }

private:
    void AddGroup();
    void RenameGroup();
    void DeleteGroup();
    void MoveOrCopy(bool move);
    void RenameLevels();
    void DeleteLevels();

    std::shared_ptr<GroupsLevelsManager> _groupProvider;
    // Held by this window alone, so the reference returned by Groups() must not outlive the
    // window.
    std::unique_ptr<GroupViewPanel> _groupViewPanel;
    std::shared_ptr<YesNoModalWindow> _yesNoDialog;
    std::shared_ptr<RenameModalWindow> _renameDialog;
    std::shared_ptr<SelectGroupModalWindow> _selectGroupDialog;
    std::shared_ptr<Engine::UI::Elements::Button> _addGroup, _renameGroup, _deleteGroup;
    std::shared_ptr<Engine::UI::Elements::Button> _move, _copy, _rename, _delete, _selectAll, _clearSelect;
};

}  // namespace Game::CoreKernel::EditorState
