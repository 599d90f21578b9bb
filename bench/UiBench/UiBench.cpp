#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Input/Input.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/RenderBackend.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/Render/Screen.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UISystem.h"

using namespace Engine::UI;
using Engine::Scene::GameObject;
using Engine::Scene::Vec2;

namespace {

// A phone screen of 200 widgets: 20 rows of 10 (button with a label, image, label in
// turn) in a vertical list of horizontal rows, under a scaled 1080×1920 canvas.
struct WidgetScreen {
    std::shared_ptr<GameObject> canvas;
    std::vector<std::shared_ptr<Text>> labels;

    WidgetScreen() {
        Engine::Scene::SceneManager::Instance().Reset();
        Engine::Render::Screen::SetSize(1080, 1920);
        canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>();
        auto list = GameObject::CreateUI("List", canvas);
        auto listRect = list->GetRectTransform();
        listRect->SetAnchorMin({0.f, 0.f});
        listRect->SetAnchorMax({1.f, 1.f});
        listRect->SetSizeDelta({-96.f, -96.f});
        auto column = list->AddComponent<VerticalLayoutGroup>();
        column->SetSpacing(8.f);
        column->SetChildControlWidth(true);
        column->SetChildControlHeight(true);
        for (int row = 0; row < 20; ++row) {
            auto rowObject = GameObject::CreateUI("Row", list);
            auto line = rowObject->AddComponent<HorizontalLayoutGroup>();
            line->SetSpacing(8.f);
            line->SetChildControlWidth(true);
            line->SetChildControlHeight(true);
            for (int i = 0; i < 10; ++i) {
                auto widget = GameObject::CreateUI("Widget", rowObject);
                auto element = widget->AddComponent<LayoutElement>();
                element->SetPreferredWidth(90.f);
                element->SetPreferredHeight(80.f);
                switch (i % 3) {
                    case 0: {
                        widget->AddComponent<Image>()->SetCornerRadius(12.f);
                        widget->AddComponent<Button>();
                        auto label = GameObject::CreateUI("Label", widget);
                        auto rect = label->GetRectTransform();
                        rect->SetAnchorMin({0.f, 0.f});
                        rect->SetAnchorMax({1.f, 1.f});
                        rect->SetSizeDelta({});
                        auto text = label->AddComponent<Text>();
                        text->SetText("OK");
                        text->SetFontSize(34);
                        text->SetRaycastTarget(false);
                        labels.push_back(text);
                        break;
                    }
                    case 1:
                        widget->AddComponent<Image>();
                        break;
                    default: {
                        auto text = widget->AddComponent<Text>();
                        text->SetText(std::to_string(row * 10 + i));
                        text->SetFontSize(34);
                        labels.push_back(text);
                        break;
                    }
                }
            }
        }
        UISystem::Instance().UpdateLayout();
    }
    ~WidgetScreen() { Engine::Scene::SceneManager::Instance().Reset(); }
};

void BM_UiLayout200Widgets(benchmark::State& state) {
    Engine::Runtime::TestLoop loop;
    WidgetScreen screen;
    for (auto _ : state) UISystem::Instance().UpdateLayout();
}
BENCHMARK(BM_UiLayout200Widgets)->Unit(benchmark::kMicrosecond);

void BM_UiRaycast200Widgets(benchmark::State& state) {
    Engine::Runtime::TestLoop loop;
    WidgetScreen screen;
    float y = 0.f;
    for (auto _ : state) {
        auto hits = UISystem::Instance().RaycastAll({300.f, y});
        benchmark::DoNotOptimize(hits);
        y = y >= 1900.f ? 0.f : y + 37.f;
    }
}
BENCHMARK(BM_UiRaycast200Widgets)->Unit(benchmark::kMicrosecond);

void BM_UiDraw200Widgets(benchmark::State& state) {
    Engine::Runtime::TestLoop loop;
    WidgetScreen screen;
    Engine::Render::HeadlessBackend backend(1080, 1920);
    for (auto _ : state) {
        backend.BeginFrame({});
        UISystem::Instance().Draw(backend);
        backend.EndFrame();
    }
    state.counters["triangles"] = backend.Triangles();
}
BENCHMARK(BM_UiDraw200Widgets)->Unit(benchmark::kMicrosecond);

// One whole frame of the UI layer: the event system with a finger moving over the
// widgets, layout and drawing, through the main loop.
void BM_UiFrame200Widgets(benchmark::State& state) {
    Engine::Runtime::TestLoop loop;
    Engine::Input::Input::Instance().Reset();
    Engine::Input::Input::Instance().AttachToLoop();
    EventSystem::Current().Reset();
    WidgetScreen screen;
    auto backend = std::make_shared<Engine::Render::HeadlessBackend>(1080, 1920);
    auto& render = Engine::Render::RenderSystem::Instance();
    render.Reset();
    render.SetBackend(backend);
    render.AttachToLoop();
    UISystem::Instance().Attach();
    auto& input = Engine::Input::Input::Instance();
    input.Enqueue(Engine::Input::InputEvent::MousePress(300.f, 100.f));
    float y = 100.f;
    for (auto _ : state) {
        y = y >= 1800.f ? 100.f : y + 23.f;
        input.Enqueue(Engine::Input::InputEvent::MouseMoveTo(300.f, y));
        loop.Step();
    }
    input.Enqueue(Engine::Input::InputEvent::MouseRelease(300.f, y));
    loop.Step();
    UISystem::Instance().Reset();
    render.Reset();
    EventSystem::Current().Reset();
    input.Reset();
}
BENCHMARK(BM_UiFrame200Widgets)->Unit(benchmark::kMicrosecond);

// A label whose text changes every frame (a counter), laid out again and drawn.
void BM_TextRelayout(benchmark::State& state) {
    Engine::Runtime::TestLoop loop;
    WidgetScreen screen;
    auto label = GameObject::CreateUI("Counter", screen.canvas);
    label->GetRectTransform()->SetSizeDelta({600.f, 200.f});
    auto text = label->AddComponent<Text>();
    text->SetFontSize(static_cast<int>(state.range(0)));
    text->SetAutoSize(state.range(1) != 0, 20, 72);
    Engine::Render::DrawList list;
    int value = 0;
    for (auto _ : state) {
        std::string score = "<b>Score</b> ";
        score += std::to_string(value += 137);
        text->SetText(std::move(score));
        list.Clear();
        text->Populate(list, 1.f, 1.f);
        benchmark::DoNotOptimize(list.Vertices().data());
    }
}
BENCHMARK(BM_TextRelayout)->Args({44, 0})->Args({44, 1})->Unit(benchmark::kMicrosecond);

// A wrapped paragraph laid out again: the cost of a long localised text changing.
void BM_TextParagraphRelayout(benchmark::State& state) {
    Engine::Runtime::TestLoop loop;
    WidgetScreen screen;
    auto label = GameObject::CreateUI("Paragraph", screen.canvas);
    label->GetRectTransform()->SetSizeDelta({800.f, 600.f});
    auto text = label->AddComponent<Text>();
    text->SetFontSize(44);
    std::string words;
    for (int i = 0; i < 40; ++i) words += "clean the board tile ";
    Engine::Render::DrawList list;
    int value = 0;
    for (auto _ : state) {
        std::string changed = words;
        changed += std::to_string(++value);
        text->SetText(std::move(changed));
        list.Clear();
        text->Populate(list, 1.f, 1.f);
        benchmark::DoNotOptimize(list.Vertices().data());
    }
}
BENCHMARK(BM_TextParagraphRelayout)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
