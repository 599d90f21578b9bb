/*
 * Fills a group dropdown and a level dropdown from the catalogue, narrows the levels by a search
 * text and hands the chosen pair to the groups manager. Show stores the wanted pair, and
 * BeforeShow turns it into a selection that exists in the lists. From then on the dropdown
 * notices, GroupChosen and Search keep the selected group and level in step with what is shown.
 * The three footer buttons meet in Finish, which hides the window before it acts.
 */
#include "Game/CoreKernel/EditorState/LoadLevelModalWindow.h"

#include <algorithm>

#include "Core/UISolution/ButtonStyle.h"
#include "Core/UISolution/VisualElementExtension.h"
#include "Game/CoreKernel/EditorState/GroupsLevelsManager.h"
#include "Game/CoreKernel/EditorState/ReservedLevels.h"

namespace Game::CoreKernel::EditorState {

namespace Ext = Core::UISolution::VisualElementExtension;
using namespace Engine::UI::Elements;

namespace {

// Unscoped, so the values convert to the plain int that Finish takes and the header need not know
// this enum.
enum Action { Append, Load, NewLevel };

// Gives -1 for a missing value; the callers test for a negative result before they use it as an
// index.
int IndexOf(const std::vector<std::string>& list, const std::string& value) {
    const auto it = std::find(list.begin(), list.end(), value);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

}  // namespace

LoadLevelModalWindow::LoadLevelModalWindow(std::shared_ptr<VisualElement> root,
                                           std::shared_ptr<GroupsLevelsManager> groupsProvider)
    : ModalWindow(std::move(root)), _groupsProvider(std::move(groupsProvider)) {
    SetTitle("Load Level");
    // While _filling is set the notice is ignored, so filling the list by code does not restart
    // the level selection.
    _groupsDropdown = Ext::AddDropdown(Body(), "Groups", [this](int, const std::string& id) {
        if (!_filling) GroupChosen(id);
    });
    _searchField =
        Ext::Add(Body(), "Search", std::string(), [this](const std::string& text) { Search(text); });
    _levelsDropdown = Ext::AddDropdown(Body(), "Levels", [this](int, const std::string& id) {
        if (!_filling) _selectedLevel = id;
    });
    for (auto* e :
         {static_cast<VisualElement*>(_groupsDropdown.get()), static_cast<VisualElement*>(_searchField.get()),
          static_cast<VisualElement*>(_levelsDropdown.get())}) {
        e->AddToClassList("vertical-layout");
    }
    _append = Ext::AddButton(Footer(), "Append Level", [this] { Finish(Append); });
    _append->AddToClassList(Core::UISolution::ButtonStyle::DEFAULT);
    _load = Ext::AddButton(Footer(), "Load Level", [this] { Finish(Load); });
    _load->AddToClassList(Core::UISolution::ButtonStyle::PRIMARY);
    _newLevel = Ext::AddButton(Footer(), "New Level", [this] { Finish(NewLevel); });
    _newLevel->AddToClassList(Core::UISolution::ButtonStyle::SUCCESS);
}

// The pair is stored before the base Show, because BeforeShow reads it as the wanted preselection.
void LoadLevelModalWindow::Show(const std::string& groupId, const std::string& levelId) {
    _selectedGroup = groupId;
    _selectedLevel = levelId;
    ModalWindow::Show();
}

void LoadLevelModalWindow::BeforeShow() {
    // The groups are fetched anew for each showing and kept, because FillLevels takes the levels
    // from this list.
    _groups = ReservedLevels::OfferedGroups(_groupsProvider->Data());
    std::vector<std::string> ids;
    for (const auto& g : _groups) ids.push_back(g->ID());
    // The preselection is set by hand below; the dropdowns' notices must not overwrite it.
    _filling = true;
    _groupsDropdown->SetChoices(ids);
    int group = IndexOf(ids, _selectedGroup);
    // An unknown group falls back to the first one: with ids {"a", "b"} and the wanted group "z",
    // the index becomes 0 and _selectedGroup "a". With no groups the index is -1 and the name is
    // empty.
    if (group < 0) {
        group = ids.empty() ? -1 : 0;
        _selectedGroup = group < 0 ? std::string() : ids.front();
    }
    _groupsDropdown->SetIndex(group);
    // Must follow the fallback above, so that the levels belong to the group that is really
    // selected.
    FillLevels(_selectedGroup);
    int level = IndexOf(_levels, _selectedLevel);
    if (level < 0) level = _levels.empty() ? -1 : 0;
    _levelsDropdown->SetIndex(level);
    _selectedLevel = level < 0 ? std::string() : _levels[static_cast<std::size_t>(level)];
    _filling = false;
    // The levels were just listed unfiltered, so the search text is emptied to match, without a
    // notice that would run Search.
    _searchField->SetValueWithoutNotify("");
}

void LoadLevelModalWindow::FillLevels(const std::string& groupId) {
    _levels.clear();
    for (const auto& g : _groups) {
        if (g->ID() != groupId) continue;
        for (const auto& l : ReservedLevels::OfferedLevels(*g)) _levels.push_back(l->ID());
    }
    // Catalogue order {"a", "b", "c"} is shown as c, b, a, which makes index 0 the last level of
    // the catalogue.
    std::reverse(_levels.begin(), _levels.end());
    // The old flag is restored, not cleared: BeforeShow calls this with the flag already set and
    // still needs it for its own SetIndex afterwards, while GroupChosen calls it with the flag
    // off.
    const bool filling = _filling;
    _filling = true;
    _levelsDropdown->SetChoices(_levels);
    _filling = filling;
}

void LoadLevelModalWindow::GroupChosen(const std::string& id) {
    _selectedGroup = id;
    FillLevels(id);
    _levelsDropdown->SetIndex(_levels.empty() ? -1 : 0);
    // Set directly as well, so the selection is right whether or not SetIndex raises a notice.
    _selectedLevel = _levels.empty() ? std::string() : _levels.front();
    _searchField->SetValueWithoutNotify("");
}

// Filters _levels without changing it, so a shorter text brings levels back. The match is a
// case-sensitive substring, and an empty text matches every level. With {"lv_3", "lv_2", "lv_12"}
// the text "2" leaves lv_2 and lv_12 and selects lv_2.
void LoadLevelModalWindow::Search(const std::string& text) {
    std::vector<std::string> shown;
    for (const auto& id : _levels) {
        if (id.find(text) != std::string::npos) shown.push_back(id);
    }
    _levelsDropdown->SetChoices(shown);
    _levelsDropdown->SetIndex(shown.empty() ? -1 : 0);
    _selectedLevel = shown.empty() ? std::string() : shown.front();
}

void LoadLevelModalWindow::Finish(int action) {
    // Everything needed later is copied before Hide, so the code below reads no member of the
    // window once it is hidden.
    auto manager = _groupsProvider;
    auto onNewLevel = _onNewLevelClicked;
    const auto group = _selectedGroup;
    const auto level = _selectedLevel;
    Hide();
    switch (action) {
        case Append:
            manager->LoadAndAppend(group, level).Forget();
            break;
        case Load:
            manager->LoadAndPopulate(group, level, "").Forget();
            break;
        default:
            // An empty std::function throws when called, so an unset handler just leaves the
            // window closed.
            if (onNewLevel) onNewLevel();
            break;
    }
}

}  // namespace Game::CoreKernel::EditorState
