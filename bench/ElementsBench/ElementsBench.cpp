// The element toolkit's list of 1,000 rows of 80 px: a full layout and paint, the relayout
// and paint after one row's text changes, and a scroll by one row.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Engine/UI/Elements/Collections.h"
#include "Engine/UI/Elements/Controls.h"
#include "Engine/UI/Elements/Painter.h"
#include "Engine/UI/Elements/Panel.h"

using namespace Engine::UI::Elements;

namespace {

// Item index i is zero-based and its text one-based, so item 0 reads "Level 1". The constructor
// ends with a Frame(), so the rows are laid out and bound before a benchmark asks for one.
struct ListPage {
    Panel panel;
    std::shared_ptr<ListView> list = Make<ListView>();
    Painter painter;

    ListPage() {
        panel.SetSize({1080.f, 1920.f});
        list->Style().height = Length::Px(1600.f);
        list->SetMakeItem([] { return Make<Label>(); });
        list->SetBindItem([](VisualElement& row, int i) {
            static_cast<Label&>(row).SetText("Level " + std::to_string(i + 1));
        });
        list->SetFixedItemHeight(80.f);
        list->SetItemCount(1000);
        panel.Root()->Add(list);
        Frame();
    }
    // Layout comes first because Paint draws from the geometry it leaves; the painter is reused,
    // so it is cleared before each paint.
    void Frame() {
        panel.Layout();
        painter.Clear();
        panel.Root()->Paint(painter);
    }
};

void BM_ListLayoutAndPaint(benchmark::State& state) {
    ListPage page;
    for (auto _ : state) {
        // Nothing changes between iterations, so the panel is marked dirty by hand to make the
        // layout run again.
        page.panel.MarkDirty();
        page.Frame();
        benchmark::DoNotOptimize(page.painter.Quads().data());
    }
    state.counters["rows"] = page.list->RowCount();
    state.counters["quads"] = static_cast<double>(page.painter.Quads().size());
}
BENCHMARK(BM_ListLayoutAndPaint);

void BM_RelayoutAfterOneRowsText(benchmark::State& state) {
    ListPage page;
    auto& label = static_cast<Label&>(*page.list->RowOf(5)->ChildAt(0));
    bool flip = false;
    for (auto _ : state) {
        // The row was bound as "Level 6" and the first pass writes "Level six", so the text
        // differs on every pass.
        label.SetText(flip ? "Level 6" : "Level six");
        flip = !flip;
        page.Frame();
        benchmark::DoNotOptimize(page.painter.Quads().data());
    }
}
BENCHMARK(BM_RelayoutAfterOneRowsText);

void BM_ScrollByOneRow(benchmark::State& state) {
    ListPage page;
    auto& scroller = page.list->GetScrollView().VerticalScroller();
    float offset = 0.f;
    for (auto _ : state) {
        // Offsets run 80, 160 and so on to 70000 (875 rows), then back to 0. That stays below
        // 78400, the 80000 px of rows less the 1600 px view.
        offset = offset >= 70000.f ? 0.f : offset + 80.f;
        scroller.SetValue(offset);
        page.Frame();
        benchmark::DoNotOptimize(page.painter.Quads().data());
    }
}
BENCHMARK(BM_ScrollByOneRow);

}  // namespace

BENCHMARK_MAIN();
