/*
 * Scrolls content inside a clipping viewport and builds on it a selectable list that can make rows
 * just for the visible range. The slider values are the scroll offset: a change to one marks the
 * view dirty, and the next layout measures the content, sets the slider ranges and places the
 * content shifted by the offset. The list derives its row range from that same offset, so it lays
 * out its scroll view first. Each row carries its item index in its user data, which clicks,
 * refreshes and the selection display read back.
 */
#include "Engine/UI/Elements/Collections.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/UI/Elements/Layout.h"
#include "Engine/UI/Elements/Panel.h"

namespace Engine::UI::Elements {

using Engine::Scene::Rect;
using Engine::Scene::Vec2;

// The clipped window onto the content: places the content at the scroll offset.
class ScrollView::Port : public VisualElement {
public:
    // Keeps a raw pointer to its owner, so the scroll view must outlive its viewport.
    explicit Port(ScrollView* owner) : VisualElement("viewport"), _owner(owner) {
        SetClipsChildren(true);
        SetPickingMode(PickingMode::Ignore);
    }
    void LayoutChildren(Rect content) override {
        Vec2 offset = _owner->ScrollOffset();
        Vec2 size = _owner->_contentSize;
        // Across the scroll direction the content takes the port's size; along it, at least that
        // size, so short content still fills the view. With a port 300 high, content 1000 high and
        // an offset of 200, the content is placed 200 above the port's top at its full 1000.
        float w = _owner->_mode == ScrollViewMode::Vertical ? content.width : std::max(content.width, size.x);
        float h =
            _owner->_mode == ScrollViewMode::Horizontal ? content.height : std::max(content.height, size.y);
        LayoutEngine::Place(*_owner->_content, {content.x - offset.x, content.y - offset.y, w, h});
    }

private:
    ScrollView* _owner;
};

namespace {

// A row of a list view; its checked state is its selection.
class ListRow : public VisualElement {
public:
    ListRow() : VisualElement("list-row") { AddToClassList("list-row"); }
    std::string_view TypeName() const override { return "ListRow"; }
    // The checked state drives the built-in background, the class lets style rules match the row.
    void SetSelected(bool on) {
        SetChecked(on);
        EnableInClassList("list-row--selected", on);
    }

protected:
    void ApplyTypeStyle(ComputedStyle& style) const override {
        if (Checked()) style.backgroundColor = {0.80f, 0.87f, 1.f, 1.f};
    }
};

}  // namespace

ScrollView::ScrollView(ScrollViewMode mode) : _mode(mode) {
    _viewport = std::make_shared<Port>(this);
    _content = Make<VisualElement>("content-container");
    _content->SetPickingMode(PickingMode::Ignore);
    _viewport->HierarchyAdd(_content);
    HierarchyAdd(_viewport);
    _vertical = Make<Slider>("", 0.f, 0.f, SliderDirection::Vertical);
    _horizontal = Make<Slider>("", 0.f, 0.f, SliderDirection::Horizontal);
    for (auto* scroller : {_vertical.get(), _horizontal.get()}) {
        scroller->AddToClassList("scroller");
        // Only marks the view dirty; the port reads the new value when it is next laid out.
        scroller->OnValueChanged([this](const float&) { MarkDirty(); });
    }
    HierarchyAdd(_vertical);
    HierarchyAdd(_horizontal);
    RegisterCallback<WheelEvent>([this](WheelEvent& e) {
        auto& scroller = _mode == ScrollViewMode::Vertical ? *_vertical : *_horizontal;
        // A horizontal view falls back to the vertical wheel delta, so a wheel with one axis can
        // still scroll it.
        float delta = _mode == ScrollViewMode::Vertical
                          ? e.wheelDelta.y
                          : (e.wheelDelta.x != 0.f ? e.wheelDelta.x : e.wheelDelta.y);
        float before = scroller.Value();
        scroller.SetValue(before + delta * WheelStep);
        // A view that moved keeps the wheel from the views around it.
        if (scroller.Value() != before) e.StopPropagation();
    });
}

void ScrollView::SetMode(ScrollViewMode mode) {
    _mode = mode;
    MarkDirty();
}

Vec2 ScrollView::ScrollOffset() const {
    return {_horizontal->Value(), _vertical->Value()};
}

void ScrollView::SetScrollOffset(Vec2 offset) {
    _horizontal->SetValue(offset.x);
    _vertical->SetValue(offset.y);
}

void ScrollView::LayoutChildren(Rect content) {
    bool vertical = _mode == ScrollViewMode::Vertical;
    if (_fixedSize) {
        _contentSize = *_fixedSize;
    } else {
        // Unbounded space along the scroll direction lets the content report its full length
        // instead of being held to the view.
        constexpr float open = std::numeric_limits<float>::infinity();
        _contentSize = LayoutEngine::Measure(
            *_content, vertical ? Vec2{content.width, open} : Vec2{open, content.height});
    }
    auto shows = [](ScrollerVisibility v, bool overflows) {
        return v == ScrollerVisibility::AlwaysVisible || (v == ScrollerVisibility::Auto && overflows);
    };
    bool showV = shows(_vVisibility, vertical && _contentSize.y > content.height);
    bool showH = shows(_hVisibility, !vertical && _contentSize.x > content.width);
    Rect port{content.x, content.y, std::max(0.f, content.width - (showV ? ScrollerSize : 0.f)),
              std::max(0.f, content.height - (showH ? ScrollerSize : 0.f))};
    // The offset's upper limit is what does not fit: content 1000 high in a port 300 high scrolls
    // from 0 to 700.
    float maxY = vertical ? std::max(0.f, _contentSize.y - port.height) : 0.f;
    float maxX = vertical ? 0.f : std::max(0.f, _contentSize.x - port.width);
    // Ranges are set before the viewport is placed, because the port positions the content from
    // the slider values.
    if (_vertical->HighValue() != maxY) _vertical->SetRange(0.f, maxY);
    if (_horizontal->HighValue() != maxX) _horizontal->SetRange(0.f, maxX);
    LayoutEngine::Place(*_viewport, port);
    LayoutEngine::Place(*_vertical, showV ? Rect{port.XMax(), content.y, ScrollerSize, port.height} : Rect{});
    LayoutEngine::Place(*_horizontal,
                        showH ? Rect{content.x, port.YMax(), port.width, ScrollerSize} : Rect{});
}

ListView::ListView() {
    _scroll = Make<ScrollView>();
    _scroll->Style().flexGrow = 1.f;
    HierarchyAdd(_scroll);
}

// The selection is trimmed before the rows are rebuilt, so they bind with the final state, and
// listeners hear of it afterwards. With 1 and 4 selected, a count of 3 leaves 1.
void ListView::SetItemCount(int count) {
    _count = std::max(0, count);
    auto kept = _selected;
    _selected.clear();
    for (int i : kept)
        if (i < _count) _selected.push_back(i);
    Rebuild();
    if (_selected != kept) Notify();
}

void ListView::SetFixedItemHeight(float height) {
    // At least 1, since the layout divides by this height to find the visible rows.
    _itemHeight = std::max(1.f, height);
    Rebuild();
}

void ListView::SetVirtualizationMethod(CollectionVirtualizationMethod method) {
    _method = method;
    Rebuild();
}

void ListView::SetSelectionType(SelectionType type) {
    _selection = type;
    if (type == SelectionType::None && !_selected.empty()) SetSelection({});
    if (type == SelectionType::Single && _selected.size() > 1) SetSelection({_selected.back()});
}

// Drops indices out of range and repeats, then applies the selection type; single keeps the last
// one. With 5 items, {2, 2, 9} becomes {2}. Order is part of the comparison, so the same indices
// in another order count as a change and are announced.
void ListView::SetSelection(const std::vector<int>& indices) {
    std::vector<int> next;
    for (int i : indices)
        if (i >= 0 && i < _count && std::find(next.begin(), next.end(), i) == next.end()) next.push_back(i);
    if (_selection == SelectionType::None) next.clear();
    if (_selection == SelectionType::Single && next.size() > 1) next = {next.back()};
    if (next == _selected) return;
    _selected = std::move(next);
    Notify();
}

// In multiple mode a chosen index is removed if present and appended otherwise: from {1, 3},
// choosing 1 gives {3}, and choosing it again gives {3, 1}.
void ListView::Choose(int index) {
    if (_selection == SelectionType::None || index < 0 || index >= _count) return;
    std::vector<int> next = _selected;
    if (_selection == SelectionType::Single) {
        next = {index};
    } else if (auto it = std::find(next.begin(), next.end(), index); it != next.end()) {
        next.erase(it);
    } else {
        next.push_back(index);
    }
    SetSelection(next);
}

void ListView::Notify() {
    for (const auto& row : _scroll->ContentContainer()->HierarchyChildren()) {
        // The cast relies on the content container holding nothing but rows from NewRow.
        auto* r = static_cast<ListRow*>(row.get());
        const int* index = std::any_cast<int>(&r->UserData());
        r->SetSelected(index && std::find(_selected.begin(), _selected.end(), *index) != _selected.end());
    }
    // The callbacks run from a copy with the list held alive, so one may add a listener or release
    // the list. They receive the live selection: if one changes it, later ones see the new value.
    auto callbacks = _selectionChanged;
    auto keep = shared_from_this();
    for (auto& callback : callbacks) callback(_selected);
}

std::shared_ptr<VisualElement> ListView::NewRow() {
    auto row = Make<ListRow>();
    if (_make)
        if (auto item = _make()) row->Add(std::move(item));
    // Weak, because the row owns this callback and a shared pointer here would keep the row alive
    // through itself.
    std::weak_ptr<VisualElement> weakRow = row;
    row->RegisterCallback<ClickEvent>([this, weakRow](ClickEvent& e) {
        auto r = weakRow.lock();
        if (!r || e.button != 0) return;
        // The index is read at click time, as a reused row may show another item by then.
        if (const int* index = std::any_cast<int>(&r->UserData())) Choose(*index);
    });
    return row;
}

// Stores the index before calling out. The bind callback gets the element from the make callback,
// not the row around it; a row without that child is not passed to it.
void ListView::Bind(VisualElement& row, int index) {
    row.UserData() = index;
    static_cast<ListRow&>(row).SetSelected(std::find(_selected.begin(), _selected.end(), index) !=
                                           _selected.end());
    if (_bind && row.ChildCount() > 0) _bind(*row.ChildAt(0), index);
}

void ListView::Rebuild() {
    _scroll->Clear();
    // No computed range starts at -1, so the next fixed-height layout cannot take its early return
    // and must fill the emptied container.
    _first = _last = -1;
    if (_method == CollectionVirtualizationMethod::DynamicHeight) {
        _scroll->SetFixedContentSize(std::nullopt);
        for (int i = 0; i < _count; ++i) {
            auto row = NewRow();
            _scroll->Add(row);
            Bind(*row, i);
        }
    } else {
        // Only the total height is set here, 100 items of 80 giving 8000; the rows are made during
        // layout. The width of 0 is not used by a vertical view.
        _scroll->SetFixedContentSize(Vec2{0.f, _itemHeight * static_cast<float>(_count)});
    }
    MarkDirty();
}

// Binds the existing rows to the same indices again, without making new ones or changing the
// selection.
void ListView::RefreshItems() {
    for (const auto& row : _scroll->ContentContainer()->HierarchyChildren())
        if (const int* index = std::any_cast<int>(&row->UserData())) Bind(*row, *index);
    MarkDirty();
}

std::shared_ptr<VisualElement> ListView::RowOf(int index) const {
    for (const auto& row : _scroll->ContentContainer()->HierarchyChildren())
        if (const int* i = std::any_cast<int>(&row->UserData()); i && *i == index) return row;
    return nullptr;
}

void ListView::LayoutChildren(Rect content) {
    // Must come first: the viewport height read below is a result of this pass.
    LayoutEngine::LayoutFlex(*this, content);
    if (_method != CollectionVirtualizationMethod::FixedHeight) return;
    float view = _scroll->Viewport().LayoutRect().height;
    float offset = _scroll->ScrollOffset().y;
    int first = 0, last = -1;
    if (_count > 0) {
        // With an offset of 400, a view of 300 and rows of 80, items 5 to 8 are in view and the
        // margin widens that to 3 to 10, clamped to the items that exist.
        first = std::max(0, static_cast<int>(std::floor(offset / _itemHeight)) - RowMargin);
        last =
            std::min(_count - 1, static_cast<int>(std::ceil((offset + view) / _itemHeight)) - 1 + RowMargin);
    }
    // Scrolling that stays within the same range costs no binding.
    if (first == _first && last == _last) return;
    _first = first;
    _last = last;
    // Rows are kept and bound anew: only the rows of the range exist.
    auto* container = _scroll->ContentContainer();
    int wanted = std::max(0, last - first + 1);
    while (container->ChildCount() > wanted)
        container->Remove(container->ChildAt(container->ChildCount() - 1));
    while (container->ChildCount() < wanted) container->Add(NewRow());
    // Rows are reused by position: when the range moves from 3 to 4, the first row changes from
    // item 3 to item 4. A bind callback must therefore set everything that differs between items.
    for (int i = 0; i < wanted; ++i) {
        auto row = container->ChildAt(i);
        auto& s = row->Style();
        s.position = Position::Absolute;
        s.left = Length::Px(0.f);
        s.right = Length::Px(0.f);
        // Measured from the top of the whole content, so item 3 sits at 240 whatever the offset;
        // the port does the scrolling.
        s.top = Length::Px(static_cast<float>(first + i) * _itemHeight);
        s.height = Length::Px(_itemHeight);
        Bind(*row, first + i);
    }
}

}  // namespace Engine::UI::Elements
