/*
 * Builds a demo page of three windows that share one document's panel root. The question is
 * created and shown last, and the screenshot test expects to find it over the other two.
 */
#include "Apps/EngineDemo/Scene/WindowKitPage.h"

#include "Core/UISolution/ContextMenuWindow.h"
#include "Core/UISolution/VisualElementExtension.h"
#include "Core/UISolution/WidgetWindow.h"
#include "Engine/UI/Elements/StyleSheet.h"
#include "Engine/UI/Elements/UIDocument.h"
#include "Game/CoreKernel/EditorState/MessageDialogs.h"

namespace Ext = Core::UISolution::VisualElementExtension;
using Engine::UI::Elements::UIDocument;

// Defined here, where the window types are complete: the header only declares them, and unique_ptr
// needs the full type to delete.
WindowKitPage::~WindowKitPage() = default;

std::shared_ptr<WindowKitPage> WindowKitPage::Build(const std::string& styleSheetPath) {
    auto page = std::make_shared<WindowKitPage>();
    page->document = UIDocument::Create("WindowKit", 10);
    // If no sheet comes back, the page is still built, without these styles.
    if (auto sheet = Engine::UI::Elements::StyleSheet::LoadFile(styleSheetPath))
        page->document->SetStyleSheet(sheet);
    auto root = page->document->GetPanel().Root();

    page->widget = std::make_unique<Core::UISolution::WidgetWindow>(root);
    page->widget->SetTitle("Goals");
    Ext::AddLabel(page->widget->Body(), "Clean cells: 24");
    Ext::Add(page->widget->Body(), "Count", 24);
    page->widget->Show();
    // The screenshot test compares this position exactly.
    page->widget->Manipulator().SetToPosition({60.f, 260.f, 0.f});

    page->menu = std::make_unique<Core::UISolution::ContextMenuWindow>(root);
    Core::UISolution::ContextMenuSettings settings;
    settings.AddMenuItem("Cell 3;4");
    settings.AddSeparator();
    settings.AddMenuItem("Goals", [] {});
    settings.AddMenuItem("Remove", [] {}, {"button-danger"});
    settings.SetPosition(Engine::Scene::Vec2{600.f, 1250.f});
    page->menu->Show(settings);

    page->question = std::make_unique<Game::CoreKernel::EditorState::YesNoModalWindow>(root);
    // The page owns the question, so a shared pointer captured in its callbacks could keep the
    // page alive through its own window.
    std::weak_ptr<WindowKitPage> weak = page;
    auto count = [weak] {
        if (auto self = weak.lock()) ++self->answers;
    };
    // Both answers get the same callback, so the counter tells that a reply came, not which one.
    page->question->Show(
        std::make_shared<Game::CoreKernel::EditorState::YesNoModel>("Delete level Level_12?", count, count));
    return page;
}
