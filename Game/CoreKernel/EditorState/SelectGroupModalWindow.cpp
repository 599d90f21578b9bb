/*
 * Asks for an existing or a new group and gives its name to a callback. The rows built by
 * GroupRows write the choice into _returnedGroupName, and both "Return" and closing the window end
 * in Answer. Show must prepare the name, the callback and the dropdown before the base Show makes
 * the window visible.
 */
#include "Game/CoreKernel/EditorState/SelectGroupModalWindow.h"

#include "Core/UISolution/ButtonStyle.h"
#include "Core/UISolution/VisualElementExtension.h"
#include "Core/UISolution/VisualStyleExtension.h"
#include "Game/CoreKernel/EditorState/GroupRows.h"
#include "Game/CoreKernel/EditorState/ReservedLevels.h"

namespace Game::CoreKernel::EditorState {

namespace Ext = Core::UISolution::VisualElementExtension;
using namespace Engine::UI::Elements;

SelectGroupModalWindow::SelectGroupModalWindow(std::shared_ptr<VisualElement> root,
                                               std::shared_ptr<ILevelEditorGroupListProvider> groupProvider)
    : ModalWindow(std::move(root)), _groupProvider(std::move(groupProvider)) {
    SetTitle("Select Group");
    auto rows = GroupRows::Build(Body(), [this](const std::string& name) { _returnedGroupName = name; });
    _selectedGroupPanel = rows.selectedGroupPanel;
    _newGroupPanel = rows.newGroupPanel;
    _groups = rows.groups;
    _newGroupName = rows.newGroupName;
    _add = rows.add;
    _back = rows.back;
    _return = Ext::AddButton(Footer(), "Return", [this] { Answer(_returnedGroupName); });
    _return->AddToClassList(Core::UISolution::ButtonStyle::PRIMARY);
}

void SelectGroupModalWindow::Show(Callback callback) {
    // Cleared before the dropdown is filled, because selecting an entry below can report a name
    // that must be kept.
    _returnedGroupName.clear();
    _groupSelected = std::move(callback);
    _newGroupName->SetValueWithoutNotify("");
    _groups->SetChoices(ReservedLevels::OfferedGroupIds(_groupProvider->Data()));
    // The first offered group is preselected; -1 stands for an empty list.
    _groups->SetIndex(_groups->Choices().empty() ? -1 : 0);
    ModalWindow::Show();
}

void SelectGroupModalWindow::BeforeShow() {
    // Starts with the existing groups, whichever panel was visible when the window was last
    // closed.
    Core::UISolution::VisualStyleExtension::SetVisibleByClass(*_selectedGroupPanel, true);
    Core::UISolution::VisualStyleExtension::SetVisibleByClass(*_newGroupPanel, false);
}

// Closing still calls the callback, with an empty name, so the caller learns that no group was
// chosen.
void SelectGroupModalWindow::CloseClicked() {
    _returnedGroupName.clear();
    Answer("");
}

void SelectGroupModalWindow::Answer(const std::string& name) {
    auto callback = _groupSelected;
    // Hidden before the callback runs, so the callback starts with this window already out of the
    // way.
    Hide();
    if (callback) callback(name);
}

}  // namespace Game::CoreKernel::EditorState
