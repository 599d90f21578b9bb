/*
 * Fills a dropdown with the offered groups and a list with the levels of the active one. Reset and
 * Refresh fetch the groups anew and end in Activate, which a choice in the dropdown also reaches;
 * Activate then rebuilds the list through UpdateList. List rows are indices into _levels, so the
 * two have to change together.
 */
#include "Game/CoreKernel/EditorState/GroupViewPanel.h"

#include <numeric>

#include "Core/UISolution/VisualElementExtension.h"
#include "Game/CoreKernel/EditorState/ReservedLevels.h"

namespace Game::CoreKernel::EditorState {

namespace Ext = Core::UISolution::VisualElementExtension;
using namespace Engine::UI::Elements;

GroupViewPanel::GroupViewPanel(VisualElement& row, VisualElement& body,
                               std::shared_ptr<ILevelEditorGroupListProvider> groupProvider)
    : _groupProvider(std::move(groupProvider)) {
    _dropdown = Ext::AddDropdown(row, "", [this](int, const std::string& id) {
        // Activate sets the choices and index itself; without this check a callback raised by that
        // would enter Activate again.
        if (_filling) return;
        for (const auto& g : _groups) {
            if (g->ID() == id) return Activate(g);
        }
    });
    _dropdown->AddToClassList("flex-grow");
    _listView = Make<ListView>();
    _listView->AddToClassList("flex-grow");
    _listView->Style().height = Length::Px(700.f);
    _listView->Style().maxHeight = Length::Px(700.f);
    _listView->SetFixedItemHeight(80.f);
    _listView->SetSelectionType(SelectionType::Multiple);
    _listView->SetMakeItem([] { return std::static_pointer_cast<VisualElement>(Make<Label>("")); });
    _listView->SetBindItem([this](VisualElement& item, int index) {
        // UpdateList replaces _levels before the list view gets its new count, so an index is
        // checked before it is used.
        if (index >= 0 && index < static_cast<int>(_levels.size()))
            static_cast<Label&>(item).SetText(_levels[static_cast<std::size_t>(index)]->ID());
    });
    Ext::FixListViewScrollingBug(*_listView);
    body.Add(_listView);
}

// An id that is empty or not offered falls back to the first group: with A and B offered, "B"
// activates B and "X" activates A. With no groups the active group is null and the list is empty.
void GroupViewPanel::Reset(const std::string& groupId) {
    _groups = ReservedLevels::OfferedGroups(_groupProvider->Data());
    _levels.clear();
    _activeGroup = nullptr;
    for (const auto& g : _groups) {
        if (!groupId.empty() && g->ID() == groupId) _activeGroup = g;
    }
    if (!_activeGroup && !_groups.empty()) _activeGroup = _groups.front();
    Activate(_activeGroup);
}

void GroupViewPanel::Refresh() {
    if (!_activeGroup) return Reset("");
    // The id is kept because the fetched group may be a different object with the same id.
    const std::string id = _activeGroup->ID();
    _groups = ReservedLevels::OfferedGroups(_groupProvider->Data());
    for (const auto& g : _groups) {
        if (g->ID() == id) return Activate(g);
    }
    Reset("");
}

// The group is matched by pointer, so it must come from the current _groups. For A, B, C with C
// active the index is 2; it stays -1 for null.
void GroupViewPanel::Activate(const std::shared_ptr<Game::LevelEditor::IGroupMeta>& group) {
    _activeGroup = group;
    std::vector<std::string> ids;
    int index = -1;
    for (const auto& g : _groups) {
        if (g == group) index = static_cast<int>(ids.size());
        ids.push_back(g->ID());
    }
    _filling = true;
    _dropdown->SetChoices(ids);
    _dropdown->SetIndex(index);
    _filling = false;
    UpdateList();
}

void GroupViewPanel::UpdateList() {
    _levels = _activeGroup ? ReservedLevels::OfferedLevels(*_activeGroup)
                           : std::vector<std::shared_ptr<Game::LevelEditor::ILevelMeta>>{};
    // The old selection holds indices into the previous levels, so it is dropped before the new
    // count is set.
    _listView->SetSelection({});
    _listView->SetItemCount(static_cast<int>(_levels.size()));
    _listView->Rebuild();
}

void GroupViewPanel::SelectAll() {
    std::vector<int> all(_levels.size());
    std::iota(all.begin(), all.end(), 0);
    _listView->SetSelection(all);
}

void GroupViewPanel::ClearSelection() {
    _listView->SetSelection({});
}

GroupData GroupViewPanel::CreateGroupData(bool allLevels) const {
    GroupData data;
    data.GroupMeta = _activeGroup;
    if (allLevels) {
        data.Levels = _levels;
        return data;
    }
    for (const int i : _listView->SelectedIndices()) {
        if (i >= 0 && i < static_cast<int>(_levels.size()))
            data.Levels.push_back(_levels[static_cast<std::size_t>(i)]);
    }
    return data;
}

}  // namespace Game::CoreKernel::EditorState
