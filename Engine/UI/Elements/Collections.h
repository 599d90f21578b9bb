#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "Engine/UI/Elements/Controls.h"

namespace Engine::UI::Elements {

enum class ScrollViewMode { Vertical, Horizontal };
enum class ScrollerVisibility { Auto, AlwaysVisible, Hidden };

// Content larger than the view, clipped to it and moved by its scroller or the wheel. The
// scroller's value is the scroll offset in pixels, from 0 to the content's overflow.
class ScrollView : public VisualElement {
public:
    static constexpr float ScrollerSize = 24.f;
    // Pixels per wheel step.
    static constexpr float WheelStep = 60.f;

    explicit ScrollView(ScrollViewMode mode = ScrollViewMode::Vertical);
    std::string_view TypeName() const override { return "ScrollView"; }
    VisualElement* ContentContainer() override { return _content.get(); }
    VisualElement& Viewport() const { return *_viewport; }
    ScrollViewMode Mode() const { return _mode; }
    void SetMode(ScrollViewMode mode);

    ScrollerVisibility VerticalScrollerVisibility() const { return _vVisibility; }
    void SetVerticalScrollerVisibility(ScrollerVisibility v) { _vVisibility = v, MarkDirty(); }
    ScrollerVisibility HorizontalScrollerVisibility() const { return _hVisibility; }
    void SetHorizontalScrollerVisibility(ScrollerVisibility v) { _hVisibility = v, MarkDirty(); }
    Slider& VerticalScroller() const { return *_vertical; }
    Slider& HorizontalScroller() const { return *_horizontal; }

    Engine::Scene::Vec2 ScrollOffset() const;
    void SetScrollOffset(Engine::Scene::Vec2 offset);
    // The content's size as the last layout measured it.
    Engine::Scene::Vec2 ContentSize() const {
        WorldBound();
        return _contentSize;
    }
    void LayoutChildren(Engine::Scene::Rect content) override;

    // A list view's rows are placed by the list: the view then measures nothing itself.
    void SetFixedContentSize(std::optional<Engine::Scene::Vec2> size) {
        _fixedSize = size;
        MarkDirty();
    }

private:
    class Port;
    ScrollViewMode _mode;
    ScrollerVisibility _vVisibility = ScrollerVisibility::Auto;
    ScrollerVisibility _hVisibility = ScrollerVisibility::Auto;
    std::shared_ptr<VisualElement> _viewport;
    std::shared_ptr<VisualElement> _content;
    std::shared_ptr<Slider> _vertical;
    std::shared_ptr<Slider> _horizontal;
    Engine::Scene::Vec2 _contentSize;
    std::optional<Engine::Scene::Vec2> _fixedSize;
};

enum class SelectionType { None, Single, Multiple };
// Fixed height makes only the rows in view (and a margin); dynamic height makes every row.
enum class CollectionVirtualizationMethod { FixedHeight, DynamicHeight };

// Rows made and bound by callbacks for each item index of its source, inside a vertical
// scroll view. Selection by click: single replaces, multiple toggles an index; the
// selected indices are reported in the order they were chosen.
class ListView : public VisualElement {
public:
    // Rows made beyond each edge of the view with fixed heights.
    static constexpr int RowMargin = 2;
    using MakeItem = std::function<std::shared_ptr<VisualElement>()>;
    using BindItem = std::function<void(VisualElement& row, int index)>;

    ListView();
    std::string_view TypeName() const override { return "ListView"; }
    void SetMakeItem(MakeItem make) {
        _make = std::move(make);
        Rebuild();
    }
    void SetBindItem(BindItem bind) {
        _bind = std::move(bind);
        Rebuild();
    }
    // The number of items of the source; rows are bound by index.
    int ItemCount() const { return _count; }
    void SetItemCount(int count);
    float FixedItemHeight() const { return _itemHeight; }
    void SetFixedItemHeight(float height);
    CollectionVirtualizationMethod VirtualizationMethod() const { return _method; }
    void SetVirtualizationMethod(CollectionVirtualizationMethod method);
    SelectionType GetSelectionType() const { return _selection; }
    void SetSelectionType(SelectionType type);
    const std::vector<int>& SelectedIndices() const { return _selected; }
    int SelectedIndex() const { return _selected.empty() ? -1 : _selected.back(); }
    void SetSelection(const std::vector<int>& indices);
    void AddSelectionChanged(std::function<void(const std::vector<int>&)> callback) {
        _selectionChanged.push_back(std::move(callback));
    }
    ScrollView& GetScrollView() const { return *_scroll; }
    // Makes and binds every row again (after the source changed).
    void Rebuild();
    void RefreshItems();
    // Rows that exist now, for tests and benchmarks.
    int RowCount() const { return _scroll->ChildCount(); }
    // The row showing an item, null when it is not made.
    std::shared_ptr<VisualElement> RowOf(int index) const;
    void LayoutChildren(Engine::Scene::Rect content) override;

private:
    std::shared_ptr<VisualElement> NewRow();
    void Bind(VisualElement& row, int index);
    void Choose(int index);
    void Notify();

    std::shared_ptr<ScrollView> _scroll;
    MakeItem _make;
    BindItem _bind;
    int _count = 0;
    float _itemHeight = 80.f;
    CollectionVirtualizationMethod _method = CollectionVirtualizationMethod::FixedHeight;
    SelectionType _selection = SelectionType::Single;
    std::vector<int> _selected;
    std::vector<std::function<void(const std::vector<int>&)>> _selectionChanged;
    int _first = -1, _last = -1;
};

}  // namespace Engine::UI::Elements
