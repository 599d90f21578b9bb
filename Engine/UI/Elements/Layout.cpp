/*
 * Sizes and positions a tree of elements from their computed styles, which must be up to date
 * before layout starts. Place stores an element's rectangle, has its in-flow children laid out
 * inside the content box, then sets the absolute ones against the padding box. Measure works
 * bottom up and supplies wanted sizes. LayoutFlex and PlaceAbsolute turn those sizes into
 * rectangles and call Place again, so positions flow top down. The only lasting result is each
 * element's stored rectangle.
 */
#include "Engine/UI/Elements/Layout.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "Engine/UI/Elements/VisualElement.h"

namespace Engine::UI::Elements {

using Engine::Scene::Rect;
using Engine::Scene::Vec2;

namespace {

// The fallback for a maximum that is not set, so that std::min leaves the value alone.
constexpr float Unbounded = std::numeric_limits<float>::infinity();

// Percentages in the limits resolve against base. With value 50, maximum 60 and minimum 80 the
// result is 80.
float Clamp(float value, const Length& min, const Length& max, float base) {
    value = std::min(value, max.Resolve(base, Unbounded));
    // The minimum wins over the maximum, as over everything else.
    return std::max(value, min.Resolve(base, 0.f));
}

// Measure and LayoutFlex must skip the same children, or a parent would reserve room for one that
// is never put in its line.
bool InFlow(const ComputedStyle& s) {
    return s.display != Display::None && s.position == Position::Relative;
}

// Styled widths are border-box widths, so this is taken off to reach the content box and added
// back only to sizes that come from content. With padding 10 on both sides and border 2 it is 24,
// and a width of 100 leaves 76.
float InsetX(const ComputedStyle& s) {
    return s.paddingLeft + s.paddingRight + 2.f * s.borderWidth;
}
float InsetY(const ComputedStyle& s) {
    return s.paddingTop + s.paddingBottom + 2.f * s.borderWidth;
}

}  // namespace

// Recursive and without side effects: nothing is stored, and LayoutFlex or PlaceAbsolute decides
// the final size. Margins are not part of the result, so callers add them.
Vec2 LayoutEngine::Measure(const VisualElement& element, Vec2 parent) {
    const auto& s = element._computed;
    // -1 marks a size the style leaves open. Content is only measured when at least one axis is
    // open.
    float w = s.width.Resolve(parent.x, -1.f);
    float h = s.height.Resolve(parent.y, -1.f);
    if (w < 0.f || h < 0.f) {
        // An open width offers content and children the parent's width less the margins, while a
        // fixed one offers itself. Both lose the insets.
        float innerW = (w >= 0.f ? w : parent.x - s.marginLeft - s.marginRight) - InsetX(s);
        float innerH = (h >= 0.f ? h : parent.y - s.marginTop - s.marginBottom) - InsetY(s);
        Vec2 content = element.MeasureContent(std::max(0.f, innerW));
        float sumMain = 0.f, maxCross = 0.f;
        bool row = s.flexDirection == FlexDirection::Row;
        for (const auto& child : element._children) {
            const auto& cs = child->_computed;
            if (!InFlow(cs)) continue;
            Vec2 m = Measure(*child, {innerW, innerH});
            float mw = m.x + cs.marginLeft + cs.marginRight, mh = m.y + cs.marginTop + cs.marginBottom;
            sumMain += row ? mw : mh;
            maxCross = std::max(maxCross, row ? mh : mw);
        }
        // Children add up along the main axis and the largest one counts across it. Two 30x10
        // children without margins need 60x10 in a row and 30x20 in a column.
        float childW = row ? sumMain : maxCross, childH = row ? maxCross : sumMain;
        if (w < 0.f) w = std::max(content.x, childW) + InsetX(s);
        if (h < 0.f) h = std::max(content.y, childH) + InsetY(s);
    }
    // The limits apply to fixed sizes as well as to measured ones.
    return {Clamp(w, s.minWidth, s.maxWidth, parent.x), Clamp(h, s.minHeight, s.maxHeight, parent.y)};
}

void LayoutEngine::LayoutRoot(VisualElement& root, Rect area) {
    Place(root, area);
}

void LayoutEngine::Place(VisualElement& element, Rect rect) {
    // Stored before the children are laid out, so that code run by LayoutChildren already finds
    // this element's new rectangle.
    element._rect = rect;
    const auto& s = element._computed;
    Rect content{rect.x + s.borderWidth + s.paddingLeft, rect.y + s.borderWidth + s.paddingTop,
                 std::max(0.f, rect.width - InsetX(s)), std::max(0.f, rect.height - InsetY(s))};
    element.LayoutChildren(content);
    // Absolute children are placed against the box inside the border but including the padding, so
    // a left of 0 touches the border's inner edge.
    Rect paddingBox{rect.x + s.borderWidth, rect.y + s.borderWidth,
                    std::max(0.f, rect.width - 2.f * s.borderWidth),
                    std::max(0.f, rect.height - 2.f * s.borderWidth)};
    for (const auto& child : element._children) {
        const auto& cs = child->_computed;
        if (cs.display != Display::None && cs.position == Position::Absolute)
            PlaceAbsolute(*child, paddingBox);
    }
}

// An edge that is not set resolves to -1, and the tests below take zero or more as set.
void LayoutEngine::PlaceAbsolute(VisualElement& child, Rect box) {
    const auto& s = child._computed;
    Vec2 m = Measure(child, box.Size());
    float l = s.left.Resolve(box.width, -1.f), r = s.right.Resolve(box.width, -1.f);
    float t = s.top.Resolve(box.height, -1.f), b = s.bottom.Resolve(box.height, -1.f);
    float w = m.x, h = m.y;
    // Two opposite edges stretch an open width: left 10 and right 30 in a box 200 wide give 160. A
    // styled width is kept instead.
    if (s.width.IsAuto() && l >= 0.f && r >= 0.f)
        w = Clamp(box.width - l - r, s.minWidth, s.maxWidth, box.width);
    if (s.height.IsAuto() && t >= 0.f && b >= 0.f)
        h = Clamp(box.height - t - b, s.minHeight, s.maxHeight, box.height);
    // The left edge wins when both are set. With only the right one, the box is positioned back
    // from the far side by its own width. With neither, it starts at the box's corner.
    float x = l >= 0.f ? box.x + l : (r >= 0.f ? box.XMax() - r - w : box.x);
    float y = t >= 0.f ? box.y + t : (b >= 0.f ? box.YMax() - b - h : box.y);
    x += s.marginLeft + s.translate.x;
    y += s.marginTop + s.translate.y;
    Place(child, {x, y, w, h});
}

// Works in main and cross sizes so that one routine serves rows and columns: measure, grow,
// justify, then align and place each child. There is no shrinking, so children that are too large
// run past the end.
void LayoutEngine::LayoutFlex(VisualElement& element, Rect content) {
    const auto& s = element._computed;
    bool row = s.flexDirection == FlexDirection::Row;
    struct Item {
        VisualElement* element;
        float main, cross, marginBefore, marginAfter, crossBefore, crossAfter;
    };
    std::vector<Item> items;
    float used = 0.f, grow = 0.f;
    float mainSize = row ? content.width : content.height;
    float crossSize = row ? content.height : content.width;
    for (const auto& child : element._children) {
        const auto& cs = child->_computed;
        if (!InFlow(cs)) continue;
        Vec2 m = Measure(*child, content.Size());
        Item item{child.get(),
                  row ? m.x : m.y,
                  row ? m.y : m.x,
                  row ? cs.marginLeft : cs.marginTop,
                  row ? cs.marginRight : cs.marginBottom,
                  row ? cs.marginTop : cs.marginLeft,
                  row ? cs.marginBottom : cs.marginRight};
        used += item.main + item.marginBefore + item.marginAfter;
        grow += std::max(0.f, cs.flexGrow);
        items.push_back(item);
    }
    // Grow factors are relative weights. In 300 pixels, two 50-pixel items with factors 1 and 3
    // share 200 as 50 and 150, ending at 100 and 200. A lone factor of 0.5 still takes everything.
    float free = mainSize - used;
    if (free > 0.f && grow > 0.f) {
        for (auto& item : items) {
            const auto& cs = item.element->_computed;
            float share = free * std::max(0.f, cs.flexGrow) / grow;
            item.main = row ? Clamp(item.main + share, cs.minWidth, cs.maxWidth, content.width)
                            : Clamp(item.main + share, cs.minHeight, cs.maxHeight, content.height);
        }
    }
    // Summed again because the limits may have changed what each item took. Space refused by a
    // maximum is not offered to the other items but goes to the justification below.
    float total = 0.f;
    for (const auto& item : items) total += item.main + item.marginBefore + item.marginAfter;
    float remaining = std::max(0.f, mainSize - total);
    float offset = 0.f, gap = 0.f;
    switch (s.justifyContent) {
        case Justify::Start:
            break;
        case Justify::Center:
            offset = remaining * 0.5f;
            break;
        case Justify::End:
            offset = remaining;
            break;
        case Justify::SpaceBetween:
            // Three items with 60 left over get gaps of 30. A single item has no gap to widen and
            // stays at the start, which also avoids dividing by zero.
            if (items.size() > 1) gap = remaining / static_cast<float>(items.size() - 1);
            break;
    }
    float cursor = (row ? content.x : content.y) + offset;
    float crossStart = row ? content.y : content.x;
    for (const auto& item : items) {
        const auto& cs = item.element->_computed;
        Align align = cs.alignSelf != Align::Auto ? cs.alignSelf : s.alignItems;
        const Length& crossLength = row ? cs.height : cs.width;
        float cross = item.cross;
        if (crossLength.IsAuto() && align == Align::Stretch) {
            cross = crossSize - item.crossBefore - item.crossAfter;
            cross = row ? Clamp(cross, cs.minHeight, cs.maxHeight, content.height)
                        : Clamp(cross, cs.minWidth, cs.maxWidth, content.width);
        }
        // With a cross size of 100, an item of 40 and margins of 10, spare is 40: centred it
        // starts at 30, at the end it starts at 50 and keeps its far margin.
        float spare = crossSize - cross - item.crossBefore - item.crossAfter;
        float crossPos = crossStart + item.crossBefore;
        if (align == Align::Center) crossPos += spare * 0.5f;
        if (align == Align::End) crossPos += spare;
        cursor += item.marginBefore;
        Rect r = row ? Rect{cursor, crossPos, item.main, cross} : Rect{crossPos, cursor, cross, item.main};
        // Added after the cursor has done its work, so a translated child moves with its whole
        // subtree while its siblings stay put.
        r.x += cs.translate.x;
        r.y += cs.translate.y;
        Place(*item.element, r);
        cursor += item.main + item.marginAfter + gap;
    }
}

// Closes the recursion: Place calls this with the content box, and LayoutFlex calls Place for each
// in-flow child.
void VisualElement::LayoutChildren(Rect content) {
    LayoutEngine::LayoutFlex(*this, content);
}

}  // namespace Engine::UI::Elements
