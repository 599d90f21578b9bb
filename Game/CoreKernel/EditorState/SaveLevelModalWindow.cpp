/*
 * Lets the user pick a listed group or type a new one, gives the level a name and passes both to
 * the groups manager to save. The group rows come from GroupRows, whose callback writes the same
 * _returnedGroupName for either way of choosing. Show works out the starting names and the
 * dropdown index, BeforeShow writes the text fields and resets the panels, and Save hides the
 * window before it starts saving.
 */
#include "Game/CoreKernel/EditorState/SaveLevelModalWindow.h"

#include <algorithm>

#include "Core/UISolution/ButtonStyle.h"
#include "Core/UISolution/VisualElementExtension.h"
#include "Core/UISolution/VisualStyleExtension.h"
#include "Game/CoreKernel/EditorState/GroupRows.h"
#include "Game/CoreKernel/EditorState/GroupsLevelsManager.h"
#include "Game/CoreKernel/EditorState/ReservedLevels.h"

namespace Game::CoreKernel::EditorState {

namespace Ext = Core::UISolution::VisualElementExtension;
namespace Look = Core::UISolution::VisualStyleExtension;
using namespace Engine::UI::Elements;

SaveLevelModalWindow::SaveLevelModalWindow(std::shared_ptr<VisualElement> root,
                                           std::shared_ptr<GroupsLevelsManager> groupListProvider)
    : ModalWindow(std::move(root)), _groupListProvider(std::move(groupListProvider)) {
    SetTitle("Save Level");
    // One callback receives the group name from the rows, so Save need not know which panel it
    // came from.
    auto rows = GroupRows::Build(Body(), [this](const std::string& name) { _returnedGroupName = name; });
    _selectedGroupPanel = rows.selectedGroupPanel;
    _newGroupPanel = rows.newGroupPanel;
    _groups = rows.groups;
    _newGroupName = rows.newGroupName;
    _levelName = Ext::Add(Body(), "Level Name", std::string(),
                          [this](const std::string& name) { _returnedLevelName = name; });
    _levelName->AddToClassList("vertical-layout");
    _localSave = Ext::AddButton(Footer(), "Local Save", [this] { Save(true); });
    _localSave->AddToClassList(Core::UISolution::ButtonStyle::DEFAULT);
    _save = Ext::AddButton(Footer(), "Save", [this] { Save(false); });
    _save->AddToClassList(Core::UISolution::ButtonStyle::PRIMARY);
}

void SaveLevelModalWindow::Show(const std::string& group, const std::string& level) {
    // Empty arguments are replaced by the default texts, so the fields do not start blank.
    _returnedGroupName = group.empty() ? DefaultGroup : group;
    _returnedLevelName = level.empty() ? DefaultLevel : level;
    // The new-group field offers the given name; the dropdown's notices choose what it shows.
    _offeredGroupName = _returnedGroupName;
    _groups->SetChoices(ReservedLevels::OfferedGroupIds(_groupListProvider->Data()));
    const auto& choices = _groups->Choices();
    // Without a given group the first offered one is selected; a given group that is not offered
    // gets -1. Show("x", "") with no group x ends with the group "x" and the level "Level Name".
    if (group.empty()) {
        _groups->SetIndex(choices.empty() ? -1 : 0);
    } else {
        const auto it = std::find(choices.begin(), choices.end(), group);
        _groups->SetIndex(it == choices.end() ? -1 : static_cast<int>(it - choices.begin()));
    }
    // A dropdown with nothing to show leaves the chosen group as given.
    if (_groups->Index() < 0) _returnedGroupName = _offeredGroupName;
    ModalWindow::Show();
}

void SaveLevelModalWindow::BeforeShow() {
    // Uses the offered name, not _returnedGroupName, which the dropdown's notices may have changed
    // to the selected group by now.
    _newGroupName->SetValueWithoutNotify(_offeredGroupName);
    _levelName->SetValueWithoutNotify(_returnedLevelName);
    // Each showing starts at the list of existing groups, even if the panel for a new group was
    // open last time.
    Look::SetVisibleByClass(*_selectedGroupPanel, true);
    Look::SetVisibleByClass(*_newGroupPanel, false);
}

void SaveLevelModalWindow::Save(bool local) {
    // The manager and both names are copied so that nothing after Hide reads the window's members.
    auto manager = _groupListProvider;
    const auto group = _returnedGroupName;
    const auto level = _returnedLevelName;
    Hide();
    if (local) {
        // Forget means the result is not awaited, so the window is gone before the save has to be
        // finished.
        manager->SaveLevelLocal(group, level).Forget();
    } else {
        manager->SaveLevel(group, level).Forget();
    }
}

}  // namespace Game::CoreKernel::EditorState
