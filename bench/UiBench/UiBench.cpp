/*
 * Measures the UI system on a screen of 200 widgets, from single stages (layout, raycast, drawing,
 * text) to whole frames, and sets the frames against the same screen in Dear ImGui. WidgetScreen
 * builds the scene, CountingBackend stands in for the renderer and counts draw calls, and
 * RunUiFrames drives the main loop for three kinds of frame. Scene, input, rendering and UI are
 * process-wide singletons, so the benchmarks reset them to keep one from affecting the next. A
 * custom reporter collects CPU times, from which main prints the ratios at the end.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <imgui.h>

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

// Counts what reaches the screen: draw calls, triangles and the runs of one texture in
// drawing order (the fewest calls any batching could make).
class CountingBackend final : public Engine::Render::IRenderBackend {
public:
    int Width() const override { return 1080; }
    int Height() const override { return 1920; }
    // The counters start again with each frame, so a benchmark that reads them after its loop sees
    // the last frame only and not a sum.
    void BeginFrame(Engine::Render::Rgba8) override {
        calls = triangles = textureRuns = 0;
        first = true;
    }
    void DrawGeometry(const Engine::Render::Texture* texture, std::span<const Engine::Render::Vertex>,
                      std::span<const int> indices) override {
        ++calls;
        triangles += static_cast<int>(indices.size() / 3);
        // A run starts whenever the texture changes: textures A, A, B, A make four calls but three
        // runs. The first flag is needed because last survives from the previous frame and may
        // also be null, so a comparison alone could miss the frame's first run.
        if (first || texture != last) ++textureRuns;
        first = false;
        last = texture;
    }
    // Clip changes are not counted, though they may be the reason for an extra draw call.
    void SetClip(std::optional<Engine::Render::IntRect>) override {}
    void EndFrame() override {}
    bool ReadPixels(std::vector<std::uint8_t>&) override { return false; }

    int calls = 0, triangles = 0, textureRuns = 0;

private:
    const Engine::Render::Texture* last = nullptr;
    bool first = true;
};

// A phone screen of 200 widgets: 20 rows of 10 (button with a label, image, label in
// turn) in a vertical list of horizontal rows, under a scaled 1080×1920 canvas.
struct WidgetScreen {
    std::shared_ptr<GameObject> canvas;
    // Holds the 140 text components in creation order, seven per row: four button labels and three
    // numbers. RunUiFrames picks one from the middle to change.
    std::vector<std::shared_ptr<Text>> labels;

    WidgetScreen() {
        // Start from an empty scene, so objects of an earlier benchmark are not laid out or drawn
        // as well.
        Engine::Scene::SceneManager::Instance().Reset();
        Engine::Render::Screen::SetSize(1080, 1920);
        canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>();
        auto list = GameObject::CreateUI("List", canvas);
        auto listRect = list->GetRectTransform();
        listRect->SetAnchorMin({0.f, 0.f});
        listRect->SetAnchorMax({1.f, 1.f});
        // The anchors stretch the list over the canvas, so the negative size leaves a margin of 48
        // on each side. The ImGui window below uses the same 48.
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
                // Ten widgets of 90 with nine gaps of 8 need 972 of the 984 available in width.
                // Twenty rows of 80 with their gaps need 1752 of 1824 in height, so everything
                // fits at its preferred size.
                element->SetPreferredWidth(90.f);
                element->SetPreferredHeight(80.f);
                // Ten columns in turn give four buttons, three images and three numbers per row.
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
                        // The label covers its whole button, so leaving it out of raycasts makes
                        // the button's own image the target.
                        text->SetRaycastTarget(false);
                        labels.push_back(text);
                        break;
                    }
                    case 1:
                        widget->AddComponent<Image>();
                        break;
                    default: {
                        auto text = widget->AddComponent<Text>();
                        // The number is the widget's index: row 3, column 5 shows "35".
                        text->SetText(std::to_string(row * 10 + i));
                        text->SetFontSize(34);
                        labels.push_back(text);
                        break;
                    }
                }
            }
        }
        // Lay out once here, so raycasts and drawing that follow directly have final rectangles to
        // work with.
        UISystem::Instance().UpdateLayout();
    }
    // Empties the scene first; the canvas and label references are released after this body has
    // run.
    ~WidgetScreen() { Engine::Scene::SceneManager::Instance().Reset(); }
};

void BM_UiLayout200Widgets(benchmark::State& state) {
    Engine::Runtime::TestLoop loop;
    WidgetScreen screen;
    // Nothing is changed between the passes, so this is the cost of a layout call on a screen that
    // is already laid out.
    for (auto _ : state) UISystem::Instance().UpdateLayout();
    state.counters["widgets"] = 200;
}
BENCHMARK(BM_UiLayout200Widgets)->Unit(benchmark::kMicrosecond);

void BM_UiRaycast200Widgets(benchmark::State& state) {
    Engine::Runtime::TestLoop loop;
    WidgetScreen screen;
    float y = 0.f;
    for (auto _ : state) {
        auto hits = UISystem::Instance().RaycastAll({300.f, y});
        benchmark::DoNotOptimize(hits);
        // Moves the point up a fixed column in steps of 37, from 0 to 1924 and back to 0. The 53
        // positions cover both rows and gaps, so the time is an average over different hits.
        y = y >= 1900.f ? 0.f : y + 37.f;
    }
    state.counters["widgets"] = 200;
}
BENCHMARK(BM_UiRaycast200Widgets)->Unit(benchmark::kMicrosecond);

// The topmost hit only, as the event system asks each frame.
void BM_UiRaycastTop200Widgets(benchmark::State& state) {
    Engine::Runtime::TestLoop loop;
    WidgetScreen screen;
    float y = 0.f;
    for (auto _ : state) {
        auto hit = UISystem::Instance().Raycast({300.f, y});
        benchmark::DoNotOptimize(hit);
        y = y >= 1900.f ? 0.f : y + 37.f;
    }
    state.counters["widgets"] = 200;
}
BENCHMARK(BM_UiRaycastTop200Widgets)->Unit(benchmark::kMicrosecond);

void BM_UiDraw200Widgets(benchmark::State& state) {
    Engine::Runtime::TestLoop loop;
    WidgetScreen screen;
    CountingBackend backend;
    for (auto _ : state) {
        backend.BeginFrame({});
        // Calls the drawing directly, without the event system or a layout pass. The layout made
        // by the constructor is used throughout.
        UISystem::Instance().Draw(backend);
        backend.EndFrame();
    }
    state.counters["widgets"] = 200;
    state.counters["triangles"] = backend.triangles;
    state.counters["draw_calls"] = backend.calls;
    state.counters["texture_runs"] = backend.textureRuns;
}
BENCHMARK(BM_UiDraw200Widgets)->Unit(benchmark::kMicrosecond);

// Whole frames of the UI layer through the main loop: the event system, layout and drawing.
enum class FrameKind { MovingFinger, Unchanged, OneLabelChanged };

// Runs the frames of one kind and leaves the singletons clean. Input, event system and renderer
// are reset before they are attached, and again at the end, because they outlive this function.
// The loop is declared first and so destroyed last, after the screen and the backend reference.
void RunUiFrames(benchmark::State& state, FrameKind kind) {
    Engine::Runtime::TestLoop loop;
    Engine::Input::Input::Instance().Reset();
    Engine::Input::Input::Instance().AttachToLoop();
    EventSystem::Current().Reset();
    WidgetScreen screen;
    auto backend = std::make_shared<CountingBackend>();
    auto& render = Engine::Render::RenderSystem::Instance();
    render.Reset();
    render.SetBackend(backend);
    render.AttachToLoop();
    UISystem::Instance().Attach();
    auto& input = Engine::Input::Input::Instance();
    bool finger = kind == FrameKind::MovingFinger;
    // The press is queued before the settling frames, so it is handled outside the timing and the
    // measured frames contain only moves.
    if (finger) input.Enqueue(Engine::Input::InputEvent::MousePress(300.f, 100.f));
    // Settle first, so the unchanged frames measure a screen that has been drawn.
    for (int i = 0; i < 3; ++i) loop.Step();
    float y = 100.f;
    int value = 0;
    // Index 70 of 140 is the first label of row 10, the one inside a button. The reference stays
    // valid because screen keeps the component alive.
    auto& label = *screen.labels[screen.labels.size() / 2];
    for (auto _ : state) {
        if (finger) {
            // Goes from 100 in steps of 23 up to 1802, then back to 100. The position changes in
            // every frame, so no move event is a repeat.
            y = y >= 1800.f ? 100.f : y + 23.f;
            input.Enqueue(Engine::Input::InputEvent::MouseMoveTo(300.f, y));
        } else if (kind == FrameKind::OneLabelChanged) {
            // Runs through 1 to 999 and then 0, so the text differs from the previous frame each
            // time and has one to three digits.
            label.SetText(std::to_string(++value % 1000));
        }
        loop.Step();
    }
    state.counters["widgets"] = 200;
    // Read before the extra step below, so the numbers belong to the last measured frame.
    state.counters["triangles"] = backend->triangles;
    state.counters["draw_calls"] = backend->calls;
    // Let go of the finger and run one more frame to handle it while the widgets still exist.
    if (finger) input.Enqueue(Engine::Input::InputEvent::MouseRelease(300.f, y));
    loop.Step();
    UISystem::Instance().Reset();
    render.Reset();
    EventSystem::Current().Reset();
    input.Reset();
}

// A finger held down and moving over the widgets.
void BM_UiFrame200Widgets(benchmark::State& state) {
    RunUiFrames(state, FrameKind::MovingFinger);
}
BENCHMARK(BM_UiFrame200Widgets)->Unit(benchmark::kMicrosecond);

// Nothing changes between frames.
void BM_UiFrameUnchanged200Widgets(benchmark::State& state) {
    RunUiFrames(state, FrameKind::Unchanged);
}
BENCHMARK(BM_UiFrameUnchanged200Widgets)->Unit(benchmark::kMicrosecond);

// One label's text changes every frame.
void BM_UiFrameOneLabel200Widgets(benchmark::State& state) {
    RunUiFrames(state, FrameKind::OneLabelChanged);
}
BENCHMARK(BM_UiFrameOneLabel200Widgets)->Unit(benchmark::kMicrosecond);

// The anchor: the same 200 widgets (20 rows of 10: button with a label, image, label) as an
// immediate-mode frame without a backend, the mouse moving over them as above.
void BM_ImGuiFrame200Widgets(benchmark::State& state) {
    IMGUI_CHECKVERSION();
    ImGuiContext* context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(1080.f, 1920.f);
    // Without a file name ImGui neither loads nor saves window settings, so earlier runs have no
    // influence.
    io.IniFilename = nullptr;
    // ImGui's default font is 13 pixels high; the scale brings it to the 34 used by the widget
    // labels.
    io.FontGlobalScale = 34.f / 13.f;
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    // With no renderer backend, this call is what builds the font atlas. NewFrame needs a built
    // atlas, so it must come before the loop.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(1)));
    // The two texture IDs are mere numbers that nothing here dereferences. They must differ, so
    // that images and text cannot share a draw command, just as with real textures.
    auto* image = reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(2));
    std::vector<std::string> numbers;
    // The strings are made in advance, so the loop does not pay for formatting numbers.
    for (int n = 0; n < 200; ++n) numbers.push_back(std::to_string(n));
    float y = 100.f;
    int vertices = 0, indices = 0, commands = 0;
    for (auto _ : state) {
        y = y >= 1800.f ? 100.f : y + 23.f;
        io.DeltaTime = 1.f / 60.f;
        // ImGui counts y downwards from the top, so the height is flipped: a y of 123 becomes
        // 1797.
        io.MousePos = ImVec2(300.f, 1920.f - y);
        io.MouseDown[0] = true;
        ImGui::NewFrame();
        ImGui::SetNextWindowPos(ImVec2(48.f, 48.f));
        ImGui::SetNextWindowSize(ImVec2(1080.f - 96.f, 1920.f - 96.f));
        // No title bar, scrollbar or resize grip adds geometry, and the held mouse button cannot
        // drag the window away.
        ImGui::Begin("List", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
        ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(8.f, 8.f));
        for (int row = 0; row < 20; ++row) {
            for (int i = 0; i < 10; ++i) {
                if (i > 0) ImGui::SameLine();
                int n = row * 10 + i;
                // The 80 buttons share the label "OK", from which ImGui derives its ID. Pushing
                // the widget's number keeps them apart.
                ImGui::PushID(n);
                switch (i % 3) {
                    case 0:
                        ImGui::Button("OK", ImVec2(90.f, 80.f));
                        break;
                    case 1:
                        ImGui::Image(image, ImVec2(90.f, 80.f));
                        break;
                    default:
                        ImGui::TextUnformatted(numbers[static_cast<std::size_t>(n)].c_str());
                        break;
                }
                ImGui::PopID();
            }
        }
        ImGui::PopStyleVar();
        ImGui::End();
        ImGui::Render();
        // The draw data belongs to ImGui and is valid until the next NewFrame, so the totals are
        // copied out within the iteration.
        ImDrawData* data = ImGui::GetDrawData();
        benchmark::DoNotOptimize(data);
        vertices = data->TotalVtxCount;
        indices = data->TotalIdxCount;
        commands = 0;
        // Each draw list has its own command buffer, so the draw call count is the sum over all of
        // them.
        for (int l = 0; l < data->CmdListsCount; ++l) commands += data->CmdLists[l]->CmdBuffer.Size;
    }
    state.counters["widgets"] = 200;
    state.counters["triangles"] = indices / 3;
    state.counters["vertices"] = vertices;
    state.counters["draw_calls"] = commands;
    // Destroys the context with its fonts and windows, so each run of this function starts afresh.
    ImGui::DestroyContext(context);
}
BENCHMARK(BM_ImGuiFrame200Widgets)->Unit(benchmark::kMicrosecond);

// A label whose text changes every frame (a counter), laid out again and drawn.
void BM_TextRelayout(benchmark::State& state) {
    Engine::Runtime::TestLoop loop;
    WidgetScreen screen;
    auto label = GameObject::CreateUI("Counter", screen.canvas);
    label->GetRectTransform()->SetSizeDelta({600.f, 200.f});
    auto text = label->AddComponent<Text>();
    text->SetFontSize(static_cast<int>(state.range(0)));
    // The second argument switches automatic sizing on, with 20 and 72 as its limits. The two runs
    // thus show what the size search adds to the same text.
    text->SetAutoSize(state.range(1) != 0, 20, 72);
    Engine::Render::DrawList list;
    int value = 0;
    for (auto _ : state) {
        std::string score = "<b>Score</b> ";
        // The counter grows by 137, so no two iterations show the same text. Building the string
        // is part of the measured time.
        score += std::to_string(value += 137);
        text->SetText(std::move(score));
        // Without clearing, the vertices of all iterations would pile up in the list.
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
    // 40 times 21 characters gives 840, far more than one line of width 800 can hold at size 44.
    for (int i = 0; i < 40; ++i) words += "clean the board tile ";
    Engine::Render::DrawList list;
    int value = 0;
    for (auto _ : state) {
        // Starts from the unchanged words each time, so only the number at the end differs and the
        // text does not grow.
        std::string changed = words;
        changed += std::to_string(++value);
        text->SetText(std::move(changed));
        list.Clear();
        text->Populate(list, 1.f, 1.f);
        benchmark::DoNotOptimize(list.Vertices().data());
    }
}
BENCHMARK(BM_TextParagraphRelayout)->Unit(benchmark::kMicrosecond);

// Keeps the CPU time of each benchmark, to print the frames against the anchor. With
// repetitions the median stands for the benchmark, as only the aggregates may be reported.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    // Notes the times and then passes the runs on, so the usual console table still appears. The
    // key is the function name without arguments, so variants such as the two of BM_TextRelayout
    // share one entry and the later one wins.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            // A failed run has no usable time. Left out, it is simply missing from the comparison.
            if (run.error_occurred) continue;
            // A plain run counts only while no median is known, so a median is never overwritten
            // by a single repetition.
            if (run.run_type == Run::RT_Iteration && !medians.contains(run.run_name.function_name))
                cpu[run.run_name.function_name] = run.GetAdjustedCPUTime();
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                cpu[run.run_name.function_name] = run.GetAdjustedCPUTime();
                medians.insert(run.run_name.function_name);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> cpu;
    std::set<std::string> medians;
};

}  // namespace

// Written out instead of BENCHMARK_MAIN, because the reporter has to be passed in and read after
// the run.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    auto anchor = reporter.cpu.find("BM_ImGuiFrame200Widgets");
    // A command-line filter may have left the anchor out, and a time of zero cannot be a divisor.
    // Neither is an error, so the program ends normally without the comparison.
    if (anchor == reporter.cpu.end() || anchor->second <= 0.0) return 0;
    std::printf("\nUI frames against the immediate-mode frame (%.1f us CPU):\n", anchor->second);
    for (const char* name :
         {"BM_UiFrameUnchanged200Widgets", "BM_UiFrameOneLabel200Widgets", "BM_UiFrame200Widgets"}) {
        // Frames that were filtered out are skipped. Times are in the unit set for each benchmark,
        // microseconds for the anchor and all three frames, so they can be divided directly: 300
        // against 200 prints a ratio of 1.50.
        auto found = reporter.cpu.find(name);
        if (found != reporter.cpu.end())
            std::printf("  %-32s %9.1f us  ratio %.2f\n", name, found->second,
                        found->second / anchor->second);
    }
    return 0;
}
