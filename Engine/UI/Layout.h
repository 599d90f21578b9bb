/*
 * Declares the components that describe, measure and arrange rects in a UI tree. Elements and
 * groups hold settings, LayoutUtility combines them into a size per axis, and a group's Arrange or
 * a fitter's Fit writes the result into rects. Rows and columns share one implementation that
 * differs only in a direction flag, while grids use a fixed cell size. The setters call
 * MarkChanged after storing their value, and a new setting needs the same, because measured totals
 * are kept between queries.
 */
#pragma once

#include <cstdint>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Math.h"

namespace Engine::Scene {
class GameObject;
}

namespace Engine::UI {

// Sizes a layout group uses for a child; negative values mean "not set".
class LayoutElement : public Engine::Scene::Component {
public:
    bool IgnoreLayout() const { return _ignore; }
    // An ignored child is left out of LayoutChildren, so its group neither measures nor moves it.
    void SetIgnoreLayout(bool ignore) {
        _ignore = ignore;
        MarkChanged();
    }
    float MinWidth() const { return _minWidth; }
    void SetMinWidth(float v) {
        _minWidth = v;
        MarkChanged();
    }
    float MinHeight() const { return _minHeight; }
    void SetMinHeight(float v) {
        _minHeight = v;
        MarkChanged();
    }
    float PreferredWidth() const { return _preferredWidth; }
    void SetPreferredWidth(float v) {
        _preferredWidth = v;
        MarkChanged();
    }
    float PreferredHeight() const { return _preferredHeight; }
    void SetPreferredHeight(float v) {
        _preferredHeight = v;
        MarkChanged();
    }
    float FlexibleWidth() const { return _flexibleWidth; }
    // Used as a weight, not a length: a group that controls this axis shares its leftover space in
    // proportion to it.
    void SetFlexibleWidth(float v) {
        _flexibleWidth = v;
        MarkChanged();
    }
    float FlexibleHeight() const { return _flexibleHeight; }
    void SetFlexibleHeight(float v) {
        _flexibleHeight = v;
        MarkChanged();
    }
    // When several sources give a size, the highest priority wins.
    int LayoutPriority() const { return _priority; }
    void SetLayoutPriority(int priority) {
        _priority = priority;
        MarkChanged();
    }

private:
    bool _ignore = false;
    // Zero is a real setting, unlike a negative value: a minimum of 0 hides the minimum of a group
    // on the same object.
    float _minWidth = -1.f, _minHeight = -1.f;
    float _preferredWidth = -1.f, _preferredHeight = -1.f;
    float _flexibleWidth = -1.f, _flexibleHeight = -1.f;
    // The default is just high enough for a preferred size set here to override a group, text or
    // graphic on the same object.
    int _priority = 1;
};

struct RectOffset {
    float left = 0.f, right = 0.f, top = 0.f, bottom = 0.f;
};

// The order is part of the contract: the alignment code derives the column from the value modulo 3
// and the row from the value divided by 3.
enum class ChildAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// Places the active children of its object (those without an ignoring LayoutElement).
class LayoutGroup : public Engine::Scene::Component {
public:
    RectOffset Padding() const { return _padding; }
    void SetPadding(RectOffset padding) {
        _padding = padding;
        MarkChanged();
    }
    ChildAlignment Alignment() const { return _alignment; }
    void SetAlignment(ChildAlignment alignment) {
        _alignment = alignment;
        MarkChanged();
    }

    // Reads the current rect of the group and overwrites the anchors, size and position of its
    // children, so the group's own size must be settled first.
    virtual void Arrange() = 0;
    // The size this group wants for its children (axis 0 width, 1 height).
    virtual float Preferred(int axis) const = 0;
    // A group that cannot shrink, such as the grid, reports its preferred size as its minimum.
    virtual float Minimum(int axis) const { return Preferred(axis); }

protected:
    std::vector<std::shared_ptr<Engine::Scene::GameObject>> LayoutChildren() const;
    RectOffset _padding;
    ChildAlignment _alignment = ChildAlignment::UpperLeft;
};

// A row (horizontal) or a column (vertical) of children.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) {
        _spacing = spacing;
        MarkChanged();
    }
    bool ChildControlWidth() const { return _controlWidth; }
    // When on, the group sets child widths from their minimum, preferred and flexible sizes; when
    // off, children keep their width and are only positioned.
    void SetChildControlWidth(bool on) {
        _controlWidth = on;
        MarkChanged();
    }
    bool ChildControlHeight() const { return _controlHeight; }
    void SetChildControlHeight(bool on) {
        _controlHeight = on;
        MarkChanged();
    }
    bool ChildForceExpandWidth() const { return _expandWidth; }
    // With controlled widths, this stretches the children. Without control, a row spreads its free
    // space around them instead.
    void SetChildForceExpandWidth(bool on) {
        _expandWidth = on;
        MarkChanged();
    }
    bool ChildForceExpandHeight() const { return _expandHeight; }
    void SetChildForceExpandHeight(bool on) {
        _expandHeight = on;
        MarkChanged();
    }
    bool ReverseArrangement() const { return _reverse; }
    // Reverses the placement order only; totals do not depend on order.
    void SetReverseArrangement(bool on) {
        _reverse = on;
        MarkChanged();
    }

    void Arrange() override;
    float Preferred(int axis) const override;
    float Minimum(int axis) const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}
    // Answers from the stored total while the subtree's stamp is unchanged, and calls Measure
    // otherwise.
    float Total(int axis, bool minimum) const;
    // Computes the total afresh, including padding and, along the line, spacing.
    float Measure(int axis, bool minimum) const;

    // Set once by the derived class; it decides which axis adds sizes up and which takes the
    // largest.
    bool _vertical;
    float _spacing = 0.f;
    bool _controlWidth = false;
    bool _controlHeight = false;
    bool _expandWidth = true;
    bool _expandHeight = true;
    bool _reverse = false;
    // The totals as last measured, while no change reached this subtree since.
    struct Measured {
        std::uint64_t stamp = 0;
        // Kept apart from the stamp, so that a stamp of 0 is not mistaken for a stored result.
        bool known = false;
        float value = 0.f;
    };
    // Indexed by axis, then 0 for preferred and 1 for minimum. Mutable because the const size
    // queries fill it in.
    mutable Measured _measured[2][2];
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

// Flexible derives the columns from the current width, and FixedRowCount derives them from the
// number of children.
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

// Equal cells, filled row by row from the upper left.
class GridLayoutGroup : public LayoutGroup {
public:
    Engine::Scene::Vec2 CellSize() const { return _cellSize; }
    void SetCellSize(Engine::Scene::Vec2 size) {
        _cellSize = size;
        MarkChanged();
    }
    Engine::Scene::Vec2 Spacing() const { return _spacing; }
    void SetSpacing(Engine::Scene::Vec2 spacing) {
        _spacing = spacing;
        MarkChanged();
    }
    GridConstraint Constraint() const { return _constraint; }
    void SetConstraint(GridConstraint constraint, int count = 1) {
        _constraint = constraint;
        // Kept at 1 or more because the count is used as the column count or as a divisor.
        _constraintCount = count < 1 ? 1 : count;
        MarkChanged();
    }

    void Arrange() override;
    // The width answer for a flexible grid depends on the rect's present width, not only on its
    // children.
    float Preferred(int axis) const override;

private:
    // Shared by Preferred and Arrange, so both agree on the grid's shape for the same width and
    // child count.
    int Columns(float width, int count) const;
    Engine::Scene::Vec2 _cellSize{100.f, 100.f};
    Engine::Scene::Vec2 _spacing{};
    GridConstraint _constraint = GridConstraint::Flexible;
    int _constraintCount = 1;
};

// Unconstrained leaves the rect's size on that axis untouched.
enum class FitMode { Unconstrained, MinSize, PreferredSize };

// Sizes its own rect to its content.
class ContentSizeFitter : public Engine::Scene::Component {
public:
    FitMode HorizontalFit() const { return _horizontal; }
    void SetHorizontalFit(FitMode mode) {
        _horizontal = mode;
        MarkChanged();
    }
    FitMode VerticalFit() const { return _vertical; }
    void SetVerticalFit(FitMode mode) {
        _vertical = mode;
        MarkChanged();
    }
    // Applies both axes at once, keeping the current anchors. The size comes from LayoutUtility
    // for the same object, so a group, text or graphic beside the fitter determines it.
    void Fit();

private:
    FitMode _horizontal = FitMode::Unconstrained;
    FitMode _vertical = FitMode::Unconstrained;
};

// The sizes layout reads from an object: its layout element, else its layout group or
// graphic (axis 0 width, 1 height).
struct LayoutUtility {
    // Unlike the other two queries, this one weighs the element's priority against the other
    // sources.
    static float GetPreferredSize(const Engine::Scene::GameObject& object, int axis);
    static float GetMinSize(const Engine::Scene::GameObject& object, int axis);
    // Returns 0 when no weight is set, meaning the object takes no extra space unless its group
    // forces expansion.
    static float GetFlexibleSize(const Engine::Scene::GameObject& object, int axis);
};

}  // namespace Engine::UI
