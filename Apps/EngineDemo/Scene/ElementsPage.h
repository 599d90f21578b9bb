#pragma once

#include <memory>
#include <string>

namespace Engine::UI::Elements {
class UIDocument;
class TextField;
class Toggle;
class DropdownField;
class ListView;
class ScrollView;
class VisualElement;
}  // namespace Engine::UI::Elements

// The demo's page of the element toolkit, drawn over the board: labels in two sizes,
// buttons in the four looks, a focused text field, a toggle, an open dropdown, a list of
// 1,000 rows with two chosen and a clipped scroll view.
struct ElementsPage {
    std::shared_ptr<Engine::UI::Elements::UIDocument> document;
    std::shared_ptr<Engine::UI::Elements::VisualElement> panel;
    std::shared_ptr<Engine::UI::Elements::TextField> field;
    std::shared_ptr<Engine::UI::Elements::Toggle> toggle;
    std::shared_ptr<Engine::UI::Elements::DropdownField> dropdown;
    std::shared_ptr<Engine::UI::Elements::ListView> list;
    std::shared_ptr<Engine::UI::Elements::ScrollView> scroll;
    int clicks = 0;

    // The look comes from the style sheet file (Content/Elements/DemoPage.uss).
    static std::shared_ptr<ElementsPage> Build(const std::string& styleSheetPath);
};
