/*
 * Builds a row of tabs and a content area, pairing each tab with its content by name alone.
 * RegisterTabCallbacks belongs after the last AddTab, as it wires the tabs it finds at that moment
 * and selects the first. Selecting only moves style classes between elements; what they look like
 * is up to the style sheet.
 */
#include "Core/UISolution/TabbedMenu.h"

#include <functional>
#include <vector>

#include "Engine/UI/Elements/Controls.h"

namespace Core::UISolution {

using Engine::UI::Elements::ClickEvent;
using Engine::UI::Elements::Label;
using Engine::UI::Elements::Make;
using Engine::UI::Elements::VisualElement;

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    // An empty search text matches everywhere, so the loop below would never end.
    if (from.empty()) return text;
    // Resumes after the inserted text, so a replacement containing the searched text is not
    // replaced again: "a" to "aa" turns "aba" into "aabaa".
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

TabbedMenu::TabbedMenu(std::shared_ptr<VisualElement> root) : _root(std::move(root)) {
    _tabs = Make<VisualElement>();
    _tabs->AddToClassList("tabs");
    _tabContent = Make<VisualElement>();
    _tabContent->AddToClassList("tab-content");
    _root->Add(_tabs);
    _root->Add(_tabContent);
}

void TabbedMenu::AddTab(const std::string& tabName, const std::shared_ptr<VisualElement>& content) {
    auto tab = Make<Label>(tabName);
    tab->AddToClassList(TAB_CLASS);
    tab->SetName(tabName + TAB_NAME_SUFFIX);
    _tabs->Add(tab);
    content->AddToClassList(UNSELECTED_CONTENT_CLASS);
    // Overwrites the content's own name. ContentOf derives the same name from the tab, so the two
    // conversions must stay alike.
    content->SetName(ReplaceAll(tab->Name(), TAB_NAME_SUFFIX, CONTENT_NAME_SUFFIX));
    _tabContent->Add(content);
}

namespace {
// Goes depth first with a parent before its children, so the result follows the order of the tree.
// Only labels carrying the tab class count, wherever they lie.
void CollectTabs(const VisualElement& element, std::vector<std::shared_ptr<VisualElement>>& out) {
    for (const auto& child : element.HierarchyChildren()) {
        if (child->ClassListContains(TabbedMenu::TAB_CLASS) && std::dynamic_pointer_cast<Label>(child))
            out.push_back(child);
        CollectTabs(*child, out);
    }
}
}  // namespace

void TabbedMenu::RegisterTabCallbacks() {
    std::vector<std::shared_ptr<VisualElement>> tabs;
    CollectTabs(*_root, tabs);
    for (const auto& tab : tabs) {
        // Weak, because a tab whose own callback held it strongly would never be freed.
        std::weak_ptr<VisualElement> weak = tab;
        tab->RegisterCallback<ClickEvent>([this, weak](ClickEvent&) {
            auto clicked = weak.lock();
            if (!clicked || clicked->ClassListContains(SELECTED_TAB_CLASS)) return;
            std::vector<std::shared_ptr<VisualElement>> all;
            // Collected anew on each click, so tabs added since registration are unselected too.
            CollectTabs(*_root, all);
            for (const auto& other : all)
                if (other != clicked && other->ClassListContains(SELECTED_TAB_CLASS)) Unselect(*other);
            Select(*clicked);
        });
    }
    if (!tabs.empty()) Select(*tabs.front());
}

std::shared_ptr<VisualElement> TabbedMenu::ContentOf(const VisualElement& tab) const {
    return _root->Q(ReplaceAll(tab.Name(), TAB_NAME_SUFFIX, CONTENT_NAME_SUFFIX));
}

void TabbedMenu::Select(VisualElement& tab) {
    tab.AddToClassList(SELECTED_TAB_CLASS);
    // A tab without matching content is still marked as selected.
    if (auto content = ContentOf(tab)) content->RemoveFromClassList(UNSELECTED_CONTENT_CLASS);
}

void TabbedMenu::Unselect(VisualElement& tab) {
    tab.RemoveFromClassList(SELECTED_TAB_CLASS);
    if (auto content = ContentOf(tab)) content->AddToClassList(UNSELECTED_CONTENT_CLASS);
}

}  // namespace Core::UISolution
