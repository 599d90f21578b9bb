#pragma once

#include <memory>
#include <string>

#include "Engine/UI/Elements/VisualElement.h"

namespace Core::UISolution {

// Tabs that switch between content elements by style classes: the selected tab carries
// "currently-selected-tab", every other tab's content "unselected-content" (which the style
// sheet hides). Contents stay in the tree.
class TabbedMenu {
public:
    static constexpr const char* TAB_CLASS = "tab";
    static constexpr const char* SELECTED_TAB_CLASS = "currently-selected-tab";
    static constexpr const char* UNSELECTED_CONTENT_CLASS = "unselected-content";
    static constexpr const char* TAB_NAME_SUFFIX = "Tab";
    static constexpr const char* CONTENT_NAME_SUFFIX = "Content";

    // Appends the row of tabs ("tabs") and the holder of the contents ("tab-content").
    explicit TabbedMenu(std::shared_ptr<Engine::UI::Elements::VisualElement> root);

    // A tab label named tabName + "Tab"; the content is named after it with every "Tab"
    // replaced by "Content", hidden, and put in the holder.
    void AddTab(const std::string& tabName,
                const std::shared_ptr<Engine::UI::Elements::VisualElement>& content);
    // Once after the tabs are added: clicks switch tabs, and the first tab is selected.
    void RegisterTabCallbacks();

    const std::shared_ptr<Engine::UI::Elements::VisualElement>& Tabs() const { return _tabs; }
    const std::shared_ptr<Engine::UI::Elements::VisualElement>& TabContent() const { return _tabContent; }

private:
    void Select(Engine::UI::Elements::VisualElement& tab);
    void Unselect(Engine::UI::Elements::VisualElement& tab);
    std::shared_ptr<Engine::UI::Elements::VisualElement> ContentOf(
        const Engine::UI::Elements::VisualElement& tab) const;

    std::shared_ptr<Engine::UI::Elements::VisualElement> _root;
    std::shared_ptr<Engine::UI::Elements::VisualElement> _tabs;
    std::shared_ptr<Engine::UI::Elements::VisualElement> _tabContent;
};

// Every occurrence of `from` in `text` replaced by `to`.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to);

}  // namespace Core::UISolution
