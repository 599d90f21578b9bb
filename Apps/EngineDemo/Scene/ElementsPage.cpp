/*
 * Builds one page that shows the element toolkit's controls in fixed states. Build makes the
 * document, applies the style sheet, fills a panel from top to bottom and at last gives the field
 * focus and opens the dropdown. Looks are chosen by class names that the style sheet can match,
 * not set in code. The page keeps pointers to the controls, and its buttons report back through a
 * weak pointer to raise a shared click count.
 */
#include "Apps/EngineDemo/Scene/ElementsPage.h"

#include <fmt/format.h>

#include "Engine/UI/Elements/Collections.h"
#include "Engine/UI/Elements/Controls.h"
#include "Engine/UI/Elements/StyleSheet.h"
#include "Engine/UI/Elements/UIDocument.h"

using namespace Engine::UI::Elements;

namespace {

std::shared_ptr<Label> AddLabel(VisualElement& parent, std::string text, const char* className) {
    auto label = Make<Label>(std::move(text));
    label->AddToClassList(className);
    parent.Add(label);
    return label;
}

}  // namespace

std::shared_ptr<ElementsPage> ElementsPage::Build(const std::string& styleSheetPath) {
    auto page = std::make_shared<ElementsPage>();
    page->document = UIDocument::Create("Elements", 10);
    // A sheet that fails to load is skipped, and the page is still built, without its styles.
    if (auto sheet = StyleSheet::LoadFile(styleSheetPath)) page->document->SetStyleSheet(sheet);
    auto& root = page->document->RootVisualElement();
    root.AddToClassList("page");

    page->panel = Make<VisualElement>("panel");
    page->panel->AddToClassList("panel");
    root.Add(page->panel);
    auto& panel = *page->panel;
    AddLabel(panel, "Elements", "title");
    AddLabel(panel, "Panels built in code", "body");

    auto buttons = Make<VisualElement>("buttons");
    buttons->AddToClassList("button-row");
    // The page holds the panel, which holds the buttons and their callbacks, so a strong pointer
    // in those would keep the page alive for good.
    std::weak_ptr<ElementsPage> weak = page;
    const std::pair<const char*, const char*> looks[] = {{"Play", "button-primary"},
                                                         {"Edit", "button-secondary"},
                                                         {"Save", "button-success"},
                                                         {"Delete", "button-danger"}};
    for (const auto& [text, look] : looks) {
        // The four buttons differ in text and class but raise the same counter.
        auto button = Make<Button>(text, [weak] {
            if (auto self = weak.lock()) ++self->clicks;
        });
        button->AddToClassList(look);
        buttons->Add(button);
    }
    panel.Add(buttons);

    page->field = Make<TextField>("Level");
    // Starting values are set without notifying, so they don't count as a change made by the user.
    page->field->SetValueWithoutNotify("Level 12");
    panel.Add(page->field);
    page->toggle = Make<Toggle>("Show grid");
    page->toggle->SetValueWithoutNotify(true);
    panel.Add(page->toggle);
    page->dropdown = Make<DropdownField>("Brush", std::vector<std::string>{"Paint", "Erase", "Select"}, 0);
    panel.Add(page->dropdown);

    page->list = Make<ListView>();
    // Rows are made empty and filled by the bind callback. Its unchecked cast to Label holds only
    // while the make callback returns a Label, so the two must change together.
    page->list->SetMakeItem([] { return Make<Label>(); });
    page->list->SetBindItem([](VisualElement& row, int index) {
        // Indexes start at 0 and the shown numbers at 1: row 0 reads "Level 1".
        static_cast<Label&>(row).SetText(fmt::format("Level {}", index + 1));
    });
    page->list->SetFixedItemHeight(80.f);
    page->list->SetSelectionType(SelectionType::Multiple);
    page->list->SetItemCount(1000);
    // Selects by index, so the chosen rows read "Level 2" and "Level 4". Two rows at once call for
    // the Multiple type set above.
    page->list->SetSelection({1, 3});
    panel.Add(page->list);

    page->scroll = Make<ScrollView>();
    page->scroll->AddToClassList("demo-scroll");
    // The element names run from block-0 to block-7, while the labels run from "Block 1" to "Block
    // 8".
    for (int i = 0; i < 8; ++i) {
        auto block = Make<VisualElement>(fmt::format("block-{}", i));
        block->AddToClassList("block");
        AddLabel(*block, fmt::format("Block {}", i + 1), "small");
        page->scroll->Add(block);
    }
    panel.Add(page->scroll);
    AddLabel(panel, "Small text under the views", "small");

    // The page shows a field with focus and the dropdown open.
    page->field->Focus();
    // Opened last, once the whole panel is in place.
    page->dropdown->Open();
    return page;
}
