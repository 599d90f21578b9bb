/*
 * Builds the levels panel and turns its buttons into catalogue operations. Each action first
 * checks the group view for an active group or a selection, then asks through a shared dialog, and
 * only the answer starts the manager's task. What to act on is captured when the button is
 * pressed, so later changes in the view do not alter it. SetDialogs must run before the action
 * buttons are used, because they call the dialogs without checking for null.
 */
#include "Game/CoreKernel/EditorState/LevelsPanelModalWindow.h"

#include <fmt/format.h>

#include "Core/Events/HandlerTable.h"
#include "Core/UISolution/ButtonStyle.h"
#include "Core/UISolution/VisualElementExtension.h"
#include "Core/UISolution/VisualStyleExtension.h"
#include "Game/CoreKernel/EditorState/GroupsLevelsEvent.h"
#include "Game/CoreKernel/EditorState/GroupsLevelsManager.h"
#include "Game/CoreKernel/EditorState/MessageDialogs.h"
#include "Game/CoreKernel/EditorState/RenameModalWindow.h"
#include "Game/CoreKernel/EditorState/SelectGroupModalWindow.h"

namespace Game::CoreKernel::EditorState {

namespace Ext = Core::UISolution::VisualElementExtension;
namespace Look = Core::UISolution::VisualStyleExtension;
namespace Styles = Core::UISolution::ButtonStyle;
using namespace Engine::UI::Elements;

namespace {

// The look is one of the ButtonStyle classes, given by the caller, so the colour can tell adding,
// editing and removing apart.
std::shared_ptr<Button> ToolButton(VisualElement& row, const char* look, const char* icon,
                                   std::function<void()> click) {
    auto button = Ext::AddButton(row, std::move(click));
    Ext::AddToClassList(*button, {look, "toolbar-button"});
    Look::SetIcon(*button, icon);
    return button;
}

std::shared_ptr<Button> FooterButton(VisualElement& footer, const char* text, bool byDefault,
                                     std::function<void()> click) {
    auto button = byDefault ? Look::AddDefButton(footer, text, std::move(click))
                            : Ext::AddButton(footer, text, std::move(click));
    button->AddToClassList("flex-grow");
    return button;
}

}  // namespace

// The group view receives both the row and the body, and is made before the three tool buttons
// that share the row with it.
LevelsPanelModalWindow::LevelsPanelModalWindow(std::shared_ptr<VisualElement> root,
                                               std::shared_ptr<GroupsLevelsManager> groupProvider)
    : ModalWindow(std::move(root)), _groupProvider(std::move(groupProvider)) {
    SetTitle("Levels Panel");
    auto row = Ext::AddEmpty(Body());
    Ext::AddToClassList(*row, {"horizontal-layout", "align_flex-end", "inner-group"});
    _groupViewPanel = std::make_unique<GroupViewPanel>(*row, Body(), _groupProvider);
    _addGroup = ToolButton(*row, Styles::SUCCESS, "plus-icon", [this] { AddGroup(); });
    _renameGroup = ToolButton(*row, Styles::DEFAULT, "edit-icon", [this] { RenameGroup(); });
    _deleteGroup = ToolButton(*row, Styles::DANGER, "remove-icon", [this] { DeleteGroup(); });
    // Move and copy differ only in the manager call made at the end, so both go through one method
    // with a flag.
    _move = FooterButton(Footer(), "Move To", true, [this] { MoveOrCopy(true); });
    _copy = FooterButton(Footer(), "Copy To", true, [this] { MoveOrCopy(false); });
    _rename = FooterButton(Footer(), "Rename", true, [this] { RenameLevels(); });
    // Made without the default look because the danger class is added just below.
    _delete = FooterButton(Footer(), "Delete", false, [this] { DeleteLevels(); });
    _delete->AddToClassList(Styles::DANGER);
    _selectAll = FooterButton(Footer(), "Select All", true, [this] { _groupViewPanel->SelectAll(); });
    _clearSelect =
        FooterButton(Footer(), "Clear Select", true, [this] { _groupViewPanel->ClearSelection(); });
}

void LevelsPanelModalWindow::DeclareHandlers(Core::Events::HandlerTable<LevelsPanelModalWindow>& table) {
    table.On(GroupsLevelsEvent::REFRESH, &LevelsPanelModalWindow::Refresh, 0);
}

void LevelsPanelModalWindow::SetDialogs(std::shared_ptr<YesNoModalWindow> yesNo,
                                        std::shared_ptr<RenameModalWindow> rename,
                                        std::shared_ptr<SelectGroupModalWindow> selectGroup) {
    _yesNoDialog = std::move(yesNo);
    _renameDialog = std::move(rename);
    _selectGroupDialog = std::move(selectGroup);
}

// Resets the view to the given group before the window appears, so a choice left from the last
// time is not what the user first sees. The base class's Show is named explicitly because this
// overload hides it.
void LevelsPanelModalWindow::Show(const std::string& groupId) {
    _groupViewPanel->Reset(groupId);
    ModalWindow::Show();
}

// The answers run after this window may have gone, so they hold the manager and the choice
// itself, never the window.
void LevelsPanelModalWindow::AddGroup() {
    auto manager = _groupProvider;
    _renameDialog->SetTitle("Create New Group");
    _renameDialog->Show(
        [manager](const std::vector<std::string>& names) {
            // An empty list or an empty first name is dropped here without a message, so the
            // manager is not asked to create a group with no id.
            if (!names.empty() && !names.front().empty()) manager->CreateGroup(names.front()).Forget();
        },
        1, "");
}

void LevelsPanelModalWindow::RenameGroup() {
    // A copy of the id, taken at the press. The answer renames this group even if another becomes
    // active while the dialog is open.
    const auto id = _groupViewPanel->ActiveGroupID();
    if (!_groupViewPanel->ActiveGroup()) return;
    auto manager = _groupProvider;
    _renameDialog->SetTitle("Rename Group");
    _renameDialog->Show(
        [manager, id](const std::vector<std::string>& names) {
            if (!names.empty() && !names.front().empty()) manager->RenameGroup(id, names.front()).Forget();
        },
        1, id);
}

void LevelsPanelModalWindow::DeleteGroup() {
    // CreateGroupData is called only with an active group, because the next lines read GroupMeta
    // without a null check.
    if (!_groupViewPanel->ActiveGroup()) return;
    auto data = _groupViewPanel->CreateGroupData(true);
    const auto id = data.GroupMeta->ID();
    // The count is the group's own, reserved levels included, so the question is not short.
    const auto count = data.GroupMeta->Levels().size();
    // For a group "Forest" with 3 levels the text is "Forest is not Empty!" and, on the next line,
    // "Group Delete Forest and 3 levels?". An empty group gets the short question.
    const std::string text =
        count == 0 ? "Are you sure?"
                   : fmt::format("{0} is not Empty!\nGroup Delete {1} and {2} levels?", id, id, count);
    auto manager = _groupProvider;
    _yesNoDialog->Show(std::make_shared<YesNoModel>(
        "Delete Group " + id, text, [manager, data] { manager->DeleteGroup(data).Forget(); }, nullptr));
}

void LevelsPanelModalWindow::MoveOrCopy(bool move) {
    // With nothing selected the press is ignored and no dialog opens. The same test guards
    // renaming and deleting levels.
    if (!_groupViewPanel->HasSelected()) return;
    // The lambda below copies this whole structure. Its shared pointers keep the chosen group and
    // level entries alive even if the catalogue is fetched again before the user answers.
    auto data = _groupViewPanel->CreateGroupData(false);
    auto manager = _groupProvider;
    _selectGroupDialog->Show([manager, data, move](const std::string& target) {
        // An empty target means there is no group to move or copy into, so neither operation
        // starts.
        if (target.empty()) return;
        if (move) {
            manager->MoveToGroup(data, target).Forget();
        } else {
            manager->CopyToGroup(data, target).Forget();
        }
    });
}

void LevelsPanelModalWindow::RenameLevels() {
    if (!_groupViewPanel->HasSelected()) return;
    auto data = _groupViewPanel->CreateGroupData(false);
    auto manager = _groupProvider;
    // The dialog is told how many names are wanted, one for each chosen level: three levels give
    // "Rename Levels" and 3, a single one "Rename Level" and 1. The names go to the manager
    // together with the same data, so the order of its Levels must stay as it was when the dialog
    // opened.
    const int count = static_cast<int>(data.Levels.size());
    _renameDialog->SetTitle(count > 1 ? "Rename Levels" : "Rename Level");
    _renameDialog->Show(
        [manager, data](const std::vector<std::string>& names) {
            if (!names.empty() && !names.front().empty()) manager->RenameLevels(data, names).Forget();
        },
        count, "");
}

void LevelsPanelModalWindow::DeleteLevels() {
    if (!_groupViewPanel->HasSelected()) return;
    // Captured before the question is asked, so a yes deletes the levels that were selected at the
    // press, not those selected when the answer comes.
    auto data = _groupViewPanel->CreateGroupData(false);
    auto manager = _groupProvider;
    _yesNoDialog->Show(std::make_shared<YesNoModel>(
        "Delete selected levels?", [manager, data] { manager->DeleteLevelsProcess(data).Forget(); }));
}

}  // namespace Game::CoreKernel::EditorState
