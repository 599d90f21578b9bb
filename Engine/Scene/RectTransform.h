#pragma once

#include <array>

#include "Engine/Scene/Math.h"
#include "Engine/Scene/Transform.h"

namespace Engine::Scene {

enum class RectAxis { Horizontal, Vertical };
enum class RectEdge { Left, Right, Top, Bottom };

// A transform laid out inside its parent's rectangle. The anchors are fractions of the
// parent rectangle; the pivot is a fraction of this rectangle and the point the anchored
// position places (relative to the anchors' reference point). Under a parent that is not
// a rect transform the parent rectangle is empty at the parent's origin.
//
// The local position is derived: its x and y come from the anchored position and follow
// the parent's rectangle when that changes; setting it sets the anchored position.
class RectTransform : public Transform {
public:
    RectTransform();

    Vec3 LocalPosition() const override;
    void SetLocalPosition(Vec3 position) override;

    Vec2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vec2 anchor);
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vec2 anchor);
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 size);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);
    // Lower-left and upper-right corners relative to the anchors.
    Vec2 OffsetMin() const { return _anchoredPosition - Vec2::Scale(_sizeDelta, _pivot); }
    void SetOffsetMin(Vec2 offset);
    Vec2 OffsetMax() const { return _anchoredPosition + Vec2::Scale(_sizeDelta, Vec2::One() - _pivot); }
    void SetOffsetMax(Vec2 offset);

    // The rectangle in local space (the pivot at the origin).
    Rect GetRect() const;
    float Width() const { return GetRect().width; }
    float Height() const { return GetRect().height; }
    Vec2 Size() const { return GetRect().Size(); }
    // The parent's rectangle in the parent's local space.
    Rect ParentRect() const;

    // Corners in order bottom-left, top-left, top-right, bottom-right.
    void GetLocalCorners(std::array<Vec3, 4>& corners) const;
    void GetWorldCorners(std::array<Vec3, 4>& corners) const;
    std::array<Vec3, 4> WorldCorners() const {
        std::array<Vec3, 4> corners;
        GetWorldCorners(corners);
        return corners;
    }

    // Size along one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    // Anchors to one parent edge, `inset` from it, with that size along the edge's axis.
    void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);

private:
    void DimensionsChanged();

    Vec2 _anchorMin = Vec2::Half();
    Vec2 _anchorMax = Vec2::Half();
    Vec2 _anchoredPosition;
    Vec2 _sizeDelta{100.f, 100.f};
    Vec2 _pivot = Vec2::Half();
    float _z = 0.f;
};

}  // namespace Engine::Scene
