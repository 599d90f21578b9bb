// The toolkit's style sheet as the reader takes it from Content/: whatever the text, the
// reader returns a sheet without throwing, and an element tree styled by it in every state
// lays out to finite boxes.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "Engine/UI/Elements/Panel.h"
#include "Engine/UI/Elements/StyleSheet.h"
#include "fuzz/FuzzSupport.h"

namespace {

using namespace Engine::UI::Elements;

bool Finite(const Engine::Scene::Rect& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto text = Fuzz::AsText(data, size);
    std::shared_ptr<StyleSheet> sheet;
    try {
        sheet = StyleSheet::Parse(text, "fuzz");
    } catch (const std::exception& error) {
        Fuzz::Fail("the reader threw", text, error.what());
    }
    if (!sheet) Fuzz::Fail("the reader returned no sheet", text);
    Panel panel;
    panel.SetSize({1080.f, 1920.f});
    panel.SetStyleSheet(sheet);
    auto window = Make<VisualElement>("window");
    window->AddToClassList("modal-window");
    auto row = Make<VisualElement>("row");
    row->AddToClassList("horizontal-layout");
    for (const char* name : {"title", "body", "footer"}) {
        auto child = Make<VisualElement>(name);
        child->AddToClassList("button-primary");
        row->Add(child);
    }
    window->Add(row);
    panel.Root()->Add(window);
    panel.PointerMove(0, {100.f, 100.f});
    panel.PointerDown(0, 0, {100.f, 100.f});
    row->SetEnabled(false);
    for (const auto& child : row->HierarchyChildren())
        if (!Finite(child->WorldBound())) Fuzz::Fail("a box is not finite", text);
    return 0;
}
