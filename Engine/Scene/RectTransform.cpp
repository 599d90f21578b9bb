#include "Engine/Scene/RectTransform.h"

#include "Engine/Scene/GameObject.h"

namespace Engine::Scene {

RectTransform::RectTransform() = default;

Rect RectTransform::ParentRect() const {
    auto* parent = dynamic_cast<RectTransform*>(ParentTransform());
    return parent ? parent->GetRect() : Rect{};
}

Rect RectTransform::GetRect() const {
    Vec2 parentSize = ParentRect().Size();
    Vec2 size = Vec2::Scale(parentSize, _anchorMax - _anchorMin) + _sizeDelta;
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Vec3 RectTransform::LocalPosition() const {
    Rect parent = ParentRect();
    // The point of the anchor box that lines up with this rectangle's pivot.
    Vec2 anchor = _anchorMin + Vec2::Scale(_anchorMax - _anchorMin, _pivot);
    Vec2 reference = parent.Min() + Vec2::Scale(parent.Size(), anchor);
    Vec2 p = reference + _anchoredPosition;
    return {p.x, p.y, _z};
}

void RectTransform::SetLocalPosition(Vec3 position) {
    Vec3 current = LocalPosition();
    Vec2 anchored = _anchoredPosition + Vec2{position.x - current.x, position.y - current.y};
    if (anchored == _anchoredPosition && _z == position.z) return;
    _anchoredPosition = anchored;
    _z = position.z;
    PlacementChanged();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    // Layout sets the same values every frame; only a change reaches the caches.
    if (_anchoredPosition == position) return;
    _anchoredPosition = position;
    PlacementChanged();
}

void RectTransform::SetAnchorMin(Vec2 anchor) {
    // Layout sets the same values every frame; only a change reaches the components.
    if (_anchorMin == anchor) return;
    _anchorMin = anchor;
    DimensionsChanged();
}

void RectTransform::SetAnchorMax(Vec2 anchor) {
    // Layout sets the same values every frame; only a change reaches the components.
    if (_anchorMax == anchor) return;
    _anchorMax = anchor;
    DimensionsChanged();
}

void RectTransform::SetSizeDelta(Vec2 size) {
    // Layout sets the same values every frame; only a change reaches the components.
    if (_sizeDelta == size) return;
    _sizeDelta = size;
    DimensionsChanged();
}

void RectTransform::SetPivot(Vec2 pivot) {
    // Layout sets the same values every frame; only a change reaches the components.
    if (_pivot == pivot) return;
    _pivot = pivot;
    DimensionsChanged();
}

void RectTransform::SetOffsetMin(Vec2 offset) {
    Vec2 change = offset - OffsetMin();
    _sizeDelta -= change;
    _anchoredPosition += Vec2::Scale(change, Vec2::One() - _pivot);
    DimensionsChanged();
}

void RectTransform::SetOffsetMax(Vec2 offset) {
    Vec2 change = offset - OffsetMax();
    _sizeDelta += change;
    _anchoredPosition += Vec2::Scale(change, _pivot);
    DimensionsChanged();
}

void RectTransform::GetLocalCorners(std::array<Vec3, 4>& corners) const {
    Rect r = GetRect();
    corners[0] = {r.XMin(), r.YMin(), 0.f};
    corners[1] = {r.XMin(), r.YMax(), 0.f};
    corners[2] = {r.XMax(), r.YMax(), 0.f};
    corners[3] = {r.XMax(), r.YMin(), 0.f};
}

void RectTransform::GetWorldCorners(std::array<Vec3, 4>& corners) const {
    GetLocalCorners(corners);
    Matrix4x4 world = LocalToWorldMatrix();
    for (auto& corner : corners) corner = world.MultiplyPoint3x4(corner);
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    int i = axis == RectAxis::Horizontal ? 0 : 1;
    Vec2 parentSize = ParentRect().Size();
    Vec2 delta = _sizeDelta;
    delta[i] = size - parentSize[i] * (_anchorMax[i] - _anchorMin[i]);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    int i = edge == RectEdge::Top || edge == RectEdge::Bottom ? 1 : 0;
    bool fromEnd = edge == RectEdge::Top || edge == RectEdge::Right;
    float anchor = fromEnd ? 1.f : 0.f;
    _anchorMin[i] = anchor;
    _anchorMax[i] = anchor;
    _sizeDelta[i] = size;
    _anchoredPosition[i] = fromEnd ? -inset - size * (1.f - _pivot[i]) : inset + size * _pivot[i];
    DimensionsChanged();
}

void RectTransform::DimensionsChanged() {
    GameObject& owner = Owner();
    PlacementChanged();
    if (owner.IsDestroyed()) return;
    auto keep = owner.Self();
    std::vector<Component*> components;
    for (auto& component : owner._components) components.push_back(component.get());
    for (auto* component : components) {
        if (!component->IsDestroyed()) {
            Component::Call(*component, &Component::OnRectTransformDimensionsChange,
                            "OnRectTransformDimensionsChange");
        }
    }
    // Children laid out in this rectangle may change with it.
    for (auto& child : owner.Children()) {
        if (auto* rect = dynamic_cast<RectTransform*>(&child->TransformRef())) rect->DimensionsChanged();
    }
}

}  // namespace Engine::Scene
