/*
 * Builds two sibling rows in the body and wires their buttons to swap which one is visible. The
 * dropdown and the name field forward their text to the same callback, so the caller gets a group
 * name without knowing which row it came from. ShowNewGroup makes the same swap from code.
 */
#include "Game/CoreKernel/EditorState/GroupRows.h"

#include "Core/UISolution/ButtonStyle.h"
#include "Core/UISolution/VisualElementExtension.h"
#include "Core/UISolution/VisualStyleExtension.h"

namespace Game::CoreKernel::EditorState {

namespace Ext = Core::UISolution::VisualElementExtension;
namespace Look = Core::UISolution::VisualStyleExtension;
using namespace Engine::UI::Elements;

GroupRows GroupRows::Build(VisualElement& body, const std::function<void(const std::string&)>& chosen) {
    GroupRows rows;
    rows.selectedGroupPanel = Ext::AddEmpty(body);
    Ext::AddToClassList(*rows.selectedGroupPanel, {"horizontal-layout", "align_flex-end"});
    rows.newGroupPanel = Ext::AddEmpty(body);
    Ext::AddToClassList(*rows.newGroupPanel, {"horizontal-layout", "align_flex-end"});
    // The buttons hold the rows weakly, as the rows hold the buttons.
    std::weak_ptr<VisualElement> selected = rows.selectedGroupPanel, fresh = rows.newGroupPanel;
    // Copied into both button handlers, so it captures the elements themselves and not the local
    // `rows`, which no longer exists under that name once Build has returned.
    auto show = [selected, fresh](bool newGroup) {
        auto s = selected.lock();
        auto f = fresh.lock();
        if (!s || !f) return;
        Look::SetVisibleByClass(*s, !newGroup);
        Look::SetVisibleByClass(*f, newGroup);
    };

    rows.groups = Ext::AddDropdown(*rows.selectedGroupPanel, "Groups",
                                   [chosen](int, const std::string& text) { chosen(text); });
    Ext::AddToClassList(*rows.groups, {"vertical-layout", "flex-grow"});
    rows.add = Ext::AddButton(*rows.selectedGroupPanel, std::function<void()>([show] { show(true); }));
    Ext::AddToClassList(*rows.add, {Core::UISolution::ButtonStyle::SUCCESS, "toolbar-button"});
    Look::SetIcon(*rows.add, "plus-icon");

    rows.newGroupName = Ext::Add(*rows.newGroupPanel, "New Group Name", std::string(), chosen);
    Ext::AddToClassList(*rows.newGroupName, {"vertical-layout", "flex-grow"});
    rows.back = Look::AddDefButton(*rows.newGroupPanel, std::function<void()>([show] { show(false); }));
    Ext::AddToClassList(*rows.back, {"toolbar-button"});
    Look::SetIcon(*rows.back, "arrow-left-icon");
    return rows;
}

// Build sets no visibility itself, so this call decides which row shows first. It dereferences
// both panels and therefore needs a GroupRows that came from Build.
void GroupRows::ShowNewGroup(bool state) const {
    Look::SetVisibleByClass(*selectedGroupPanel, !state);
    Look::SetVisibleByClass(*newGroupPanel, state);
}

}  // namespace Game::CoreKernel::EditorState
