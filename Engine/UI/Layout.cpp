/*
 * Measures and places child rects for rows, columns and grids, and resizes a rect to fit its own
 * content. LayoutUtility answers how large an object wants to be, and asks a nested group for its
 * own total, so measuring recurses down the tree. Arranging goes the other way: a group reads its
 * current rect, splits the space and writes anchors, size and position to its direct children.
 * Width is handled before height throughout, because the height of a text depends on the width it
 * has been given.
 */
#include "Engine/UI/Layout.h"

#include <algorithm>
#include <cmath>

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Text.h"

namespace Engine::UI {

using Engine::Scene::GameObject;
using Engine::Scene::RectTransform;
using Engine::Scene::Vec2;

namespace {

// A disabled element counts as absent, so its sizes and its ignore flag have no effect.
LayoutElement* ElementOf(const GameObject& object) {
    auto* element = object.FindComponent<LayoutElement>();
    return element && element->Enabled() ? element : nullptr;
}

// Used for children whose size the group does not control: they keep the size they have, and an
// object without a rect counts as 0.
float CurrentSize(const GameObject& object, int axis) {
    auto* rect = object.FindComponent<RectTransform>();
    if (!rect) return 0.f;
    return axis == 0 ? rect->Width() : rect->Height();
}

// Places a child along one axis at `pos` from the parent's left (axis 0) or top (axis 1)
// edge, with the given size: anchors at that edge, as layout groups drive their children.
void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    // Starts from the current values so that the other axis is written back unchanged.
    Vec2 anchorMin = child.AnchorMin(), anchorMax = child.AnchorMax();
    Vec2 sizeDelta = child.SizeDelta(), anchored = child.AnchoredPosition();
    Vec2 pivot = child.Pivot();
    if (axis == 0) {
        anchorMin.x = anchorMax.x = 0.f;
        sizeDelta.x = size;
        // The anchored position refers to the pivot, not the edge: pos 10, size 100 and pivot 0.5
        // give 60.
        anchored.x = pos + size * pivot.x;
    } else {
        anchorMin.y = anchorMax.y = 1.f;
        sizeDelta.y = size;
        // Y grows upward while `pos` counts down from the top, hence the signs: pos 10, size 40
        // and pivot 0.5 give -30.
        anchored.y = -pos - size * (1.f - pivot.y);
    }
    child.SetAnchorMin(anchorMin);
    child.SetAnchorMax(anchorMax);
    child.SetSizeDelta(sizeDelta);
    child.SetAnchoredPosition(anchored);
}

// Relies on the declaration order of ChildAlignment. LowerCenter is 7, so its column is 1 (0.5)
// and its row is 2 (1).
float AlignmentFraction(ChildAlignment alignment, int axis) {
    int index = static_cast<int>(alignment);
    // Nine alignments in rows of three: the column and the row, each as 0, 0.5 or 1.
    return static_cast<float>(axis == 0 ? index % 3 : index / 3) * 0.5f;
}

}  // namespace

// The element's value is taken first, then the group, the text and the graphic are tried as its
// priority allows. An object with none of these gets 0, never a negative size.
float LayoutUtility::GetPreferredSize(const GameObject& object, int axis) {
    float value = -1.f;
    int priority = -1;
    if (auto* element = ElementOf(object)) {
        float v = axis == 0 ? element->PreferredWidth() : element->PreferredHeight();
        if (v >= 0.f) {
            value = v;
            priority = element->LayoutPriority();
        }
    }
    // An element priority of 1 or more settles the size. At 0 an enabled group still overrides it,
    // and below 0 a text does too; a plain graphic only fills in when the element gave no value.
    if (priority < 1) {
        if (auto* group = object.FindComponent<LayoutGroup>(); group && group->Enabled())
            return group->Preferred(axis);
        if (auto* text = object.FindComponent<Text>(); text && text->Enabled()) {
            // The preferred height of a text is asked for its current width, so the width has to
            // be applied before this is read.
            float v = axis == 0 ? text->PreferredSize().x : text->PreferredHeightFor(CurrentSize(object, 0));
            if (value < 0.f || priority < 0) return v;
        }
        if (auto* graphic = object.FindComponent<Graphic>(); graphic && graphic->Enabled() && value < 0.f) {
            Vec2 size = graphic->PreferredSize();
            float v = axis == 0 ? size.x : size.y;
            if (v >= 0.f) return v;
        }
    }
    return value >= 0.f ? value : 0.f;
}

// Priority plays no part here: a minimum set on the element wins, and an unset (negative) one
// falls through to the group.
float LayoutUtility::GetMinSize(const GameObject& object, int axis) {
    if (auto* element = ElementOf(object)) {
        float v = axis == 0 ? element->MinWidth() : element->MinHeight();
        if (v >= 0.f) return v;
    }
    if (auto* group = object.FindComponent<LayoutGroup>(); group && group->Enabled())
        return group->Minimum(axis);
    return 0.f;
}

// Only a layout element can make an object flexible; groups and graphics contribute nothing.
float LayoutUtility::GetFlexibleSize(const GameObject& object, int axis) {
    if (auto* element = ElementOf(object)) {
        float v = axis == 0 ? element->FlexibleWidth() : element->FlexibleHeight();
        if (v >= 0.f) return v;
    }
    return 0.f;
}

// Measuring and arranging both use this list, so a skipped child takes neither space nor spacing.
// Sibling order is kept, and each returned child has a RectTransform, which the Arrange methods
// dereference without a check.
std::vector<std::shared_ptr<GameObject>> LayoutGroup::LayoutChildren() const {
    std::vector<std::shared_ptr<GameObject>> children;
    for (auto& child : Owner().Children()) {
        if (!Engine::Scene::IsAlive(child) || !child->ActiveSelf() || !child->FindComponent<RectTransform>())
            continue;
        auto* element = ElementOf(*child);
        if (element && element->IgnoreLayout()) continue;
        children.push_back(child);
    }
    return children;
}

float HorizontalOrVerticalLayoutGroup::Total(int axis, bool minimum) const {
    // The total reads only this subtree (sizes, settings, activity), each change of which
    // moves its stamp.
    auto& measured = _measured[axis][minimum ? 1 : 0];
    // Each nested group keeps its own totals, so repeated queries from the groups above do not
    // measure the whole subtree again.
    std::uint64_t stamp = Owner().TreeLayoutStamp();
    if (measured.known && measured.stamp == stamp) return measured.value;
    float value = Measure(axis, minimum);
    measured = {stamp, true, value};
    return value;
}

float HorizontalOrVerticalLayoutGroup::Measure(int axis, bool minimum) const {
    auto children = LayoutChildren();
    // True when the axis is the one the children are lined up on: height for a column, width for a
    // row.
    bool along = (axis == 1) == _vertical;
    bool controls = axis == 0 ? _controlWidth : _controlHeight;
    float padding = axis == 0 ? _padding.left + _padding.right : _padding.top + _padding.bottom;
    float total = 0.f;
    for (auto& child : children) {
        // A preferred size below the minimum is raised to it, the same rule Arrange applies.
        float size = controls ? (minimum ? LayoutUtility::GetMinSize(*child, axis)
                                         : std::max(LayoutUtility::GetMinSize(*child, axis),
                                                    LayoutUtility::GetPreferredSize(*child, axis)))
                              : CurrentSize(*child, axis);
        // Sizes add up along the line, and the largest one counts across it. For a row with
        // children 50 and 80 wide, spacing 10 and padding 5 on each side, the width is 130 + 10 +
        // 10 = 150.
        total = along ? total + size : std::max(total, size);
    }
    if (along && children.size() > 1) total += _spacing * static_cast<float>(children.size() - 1);
    return total + padding;
}

float HorizontalOrVerticalLayoutGroup::Preferred(int axis) const {
    return Total(axis, false);
}
float HorizontalOrVerticalLayoutGroup::Minimum(int axis) const {
    return Total(axis, true);
}

void HorizontalOrVerticalLayoutGroup::Arrange() {
    auto rect = GetRectTransform();
    if (!rect) return;
    auto children = LayoutChildren();
    if (_reverse) std::reverse(children.begin(), children.end());
    // The width pass must finish first: its results are already in the child rects when the height
    // pass asks a text for its preferred height.
    for (int axis = 0; axis < 2; ++axis) {
        bool along = (axis == 1) == _vertical;
        bool controls = axis == 0 ? _controlWidth : _controlHeight;
        bool expand = axis == 0 ? _expandWidth : _expandHeight;
        float size = axis == 0 ? rect->Width() : rect->Height();
        float padStart = axis == 0 ? _padding.left : _padding.top;
        float padEnd = axis == 0 ? _padding.right : _padding.bottom;
        float inner = size - padStart - padEnd;
        float alignment = AlignmentFraction(_alignment, axis);
        // Across the line each child is sized and aligned on its own, without regard to its
        // siblings.
        if (!along) {
            for (auto& child : children) {
                float childSize = controls ? std::max(LayoutUtility::GetMinSize(*child, axis),
                                                      LayoutUtility::GetPreferredSize(*child, axis))
                                           : CurrentSize(*child, axis);
                if (controls) {
                    float minimum = LayoutUtility::GetMinSize(*child, axis);
                    if (expand || LayoutUtility::GetFlexibleSize(*child, axis) > 0.f) childSize = inner;
                    // Limits the child to the inner size, but never below its minimum. With 200
                    // inside, a preferred 300 becomes 200, while a minimum of 250 stays 250 and
                    // overflows.
                    childSize = std::max(minimum, std::min(childSize, std::max(inner, minimum)));
                }
                float offset = padStart + (inner - childSize) * alignment;
                SetChildAlongAxis(*child->FindComponent<RectTransform>(), axis, offset, childSize);
            }
            continue;
        }
        std::vector<float> sizes, minimums, flex;
        float used = 0.f, usedMin = 0.f, totalFlex = 0.f;
        for (auto& child : children) {
            // An uncontrolled child has its current size as both minimum and preferred size, so it
            // has no room to shrink.
            float minimum = controls ? LayoutUtility::GetMinSize(*child, axis) : CurrentSize(*child, axis);
            float childSize = controls ? std::max(minimum, LayoutUtility::GetPreferredSize(*child, axis))
                                       : CurrentSize(*child, axis);
            float f = LayoutUtility::GetFlexibleSize(*child, axis);
            // Forced expansion gives each child a weight of at least 1, so children without a
            // flexible size also take a share.
            if (expand) f = std::max(f, 1.f);
            sizes.push_back(childSize);
            minimums.push_back(minimum);
            flex.push_back(f);
            used += childSize;
            usedMin += minimum;
            totalFlex += f;
        }
        float gaps = children.size() > 1 ? _spacing * static_cast<float>(children.size() - 1) : 0.f;
        used += gaps;
        usedMin += gaps;
        float extra = inner - used;
        if (controls && extra < 0.f) {
            // Too little room for the preferred sizes: shrink toward the minimum sizes.
            float range = used - usedMin;
            // With preferred sizes 100 and 60, minimums 40 and 20, and 120 available, t is (120 -
            // 60) / 100 = 0.6 and the sizes become 76 and 44. Below the sum of the minimums t
            // stays 0 and the line overflows; the range check avoids dividing by zero when nothing
            // can shrink.
            float t = range > 0.f ? std::clamp((inner - usedMin) / range, 0.f, 1.f) : 0.f;
            for (std::size_t i = 0; i < sizes.size(); ++i)
                sizes[i] = minimums[i] + (sizes[i] - minimums[i]) * t;
            extra = 0.f;
        }
        float start = padStart;
        if (controls && extra > 0.f && totalFlex > 0.f) {
            // Free space is shared by weight: 90 extra with weights 1 and 2 adds 30 and 60.
            for (std::size_t i = 0; i < sizes.size(); ++i) sizes[i] += extra * flex[i] / totalFlex;
        } else if (extra > 0.f) {
            if (expand && !controls && children.size() > 0) {
                // Children keep their size; the free space is shared out as gaps around them.
                float share = extra / static_cast<float>(children.size());
                float pos = start;
                for (std::size_t i = 0; i < children.size(); ++i) {
                    SetChildAlongAxis(*children[i]->FindComponent<RectTransform>(), axis,
                                      pos + share * alignment, sizes[i]);
                    pos += sizes[i] + share + _spacing;
                }
                // The children are already placed, so this moves on to the next axis and skips the
                // packed placement below.
                continue;
            }
            // Nothing takes up the free space, so the line is moved as one block by the alignment.
            start += extra * alignment;
        }
        float pos = start;
        for (std::size_t i = 0; i < children.size(); ++i) {
            SetChildAlongAxis(*children[i]->FindComponent<RectTransform>(), axis, pos, sizes[i]);
            pos += sizes[i] + _spacing;
        }
    }
}

// The result is at least 1 in each branch, which the row divisions in Preferred and Arrange depend
// on.
int GridLayoutGroup::Columns(float width, int count) const {
    if (_constraint == GridConstraint::FixedColumnCount) return _constraintCount;
    if (_constraint == GridConstraint::FixedRowCount)
        return std::max(1, static_cast<int>(std::ceil(static_cast<float>(count) / _constraintCount)));
    // N columns have only N - 1 gaps, so one spacing is added to let the width divide evenly: 320
    // wide with cells of 100 and spacing 10 gives 330 / 110 = 3. The small tolerance keeps a
    // rounding error from dropping a column that just fits.
    float inner = width - _padding.left - _padding.right + _spacing.x;
    return std::max(1, static_cast<int>(std::floor((inner + 0.001f) / (_cellSize.x + _spacing.x))));
}

float GridLayoutGroup::Preferred(int axis) const {
    int count = static_cast<int>(LayoutChildren().size());
    auto rect = GetRectTransform();
    int columns = Columns(rect ? rect->Width() : 0.f, count);
    if (axis == 0) {
        // Columns left empty are not counted, but an empty grid still reports the width of one
        // cell. Its height is the padding alone, since it has no rows.
        int used = std::min(columns, std::max(1, count));
        return _padding.left + _padding.right + used * _cellSize.x + (used - 1) * _spacing.x;
    }
    // Integer division rounded up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
    int rows = count == 0 ? 0 : (count + columns - 1) / columns;
    return _padding.top + _padding.bottom + rows * _cellSize.y + std::max(0, rows - 1) * _spacing.y;
}

void GridLayoutGroup::Arrange() {
    auto rect = GetRectTransform();
    if (!rect) return;
    auto children = LayoutChildren();
    int count = static_cast<int>(children.size());
    int columns = Columns(rect->Width(), count);
    int usedColumns = std::min(columns, std::max(1, count));
    int rows = count == 0 ? 0 : (count + columns - 1) / columns;
    float blockW = usedColumns * _cellSize.x + (usedColumns - 1) * _spacing.x;
    float blockH = rows * _cellSize.y + std::max(0, rows - 1) * _spacing.y;
    float innerW = rect->Width() - _padding.left - _padding.right;
    float innerH = rect->Height() - _padding.top - _padding.bottom;
    // The block of cells is aligned as a whole, so a partly filled last row still starts at the
    // first column.
    float startX = _padding.left + (innerW - blockW) * AlignmentFraction(_alignment, 0);
    float startY = _padding.top + (innerH - blockH) * AlignmentFraction(_alignment, 1);
    for (int i = 0; i < count; ++i) {
        // Index 5 in a grid of 3 columns lands in column 2 of row 1, both counted from 0.
        int column = i % columns, row = i / columns;
        auto& child = *children[static_cast<std::size_t>(i)]->GetRectTransform();
        SetChildAlongAxis(child, 0, startX + column * (_cellSize.x + _spacing.x), _cellSize.x);
        SetChildAlongAxis(child, 1, startY + row * (_cellSize.y + _spacing.y), _cellSize.y);
    }
}

// Measures the object itself, not its children. Width is set first, so a text on the same object
// reports its height for the fitted width.
void ContentSizeFitter::Fit() {
    auto rect = GetRectTransform();
    if (!rect) return;
    for (int axis = 0; axis < 2; ++axis) {
        FitMode mode = axis == 0 ? _horizontal : _vertical;
        if (mode == FitMode::Unconstrained) continue;
        float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(Owner(), axis)
                                              : LayoutUtility::GetPreferredSize(Owner(), axis);
        rect->SetSizeWithCurrentAnchors(
            axis == 0 ? Engine::Scene::RectAxis::Horizontal : Engine::Scene::RectAxis::Vertical, size);
    }
}

}  // namespace Engine::UI
