/*
 * Turns a UI rectangle's place on screen into a world position for the targets that share its id.
 * Each layout call goes through the registered targets, moves the matching ones, syncs physics if
 * they ask for it and really moved, and may set the gameplay camera's size. That size is set once
 * per manager, so later calls only move objects.
 */
#include "Game/Quillon/View/WorldLayout/WorldLayoutManager.h"

#include <algorithm>

namespace Game::Quillon {

using Engine::Scene::Vec3;

void WorldLayoutManager::Register(const std::shared_ptr<IWorldLayoutTarget>& target) {
    if (target) _targets.push_back(Entry{target, target.get()});
}

void WorldLayoutManager::Unregister(const IWorldLayoutTarget* target) {
    // Compares the stored raw pointer and never dereferences it, so an entry is found even when
    // its weak pointer has expired. One call removes one entry, the earliest.
    auto it = std::find_if(_targets.begin(), _targets.end(),
                           [&](const Entry& held) { return held.Identity == target; });
    if (it != _targets.end()) _targets.erase(it);
}

void WorldLayoutManager::LayoutElement(std::string_view elementId, const WorldLayoutRectInfo& rect) {
    // A copy: moving a target or syncing physics may register or unregister others.
    const auto targets = _targets;
    for (const Entry& entry : targets) {
        auto target = entry.Target.lock();
        if (!target || target->ElementId() != elementId) continue;
        Layout(*target, rect);
    }
}

void WorldLayoutManager::Layout(IWorldLayoutTarget& target, const WorldLayoutRectInfo& rect) {
    const Vec3 old = target.Position();
    Vec3 point = rect.WorldCenter;
    // The two cameras see different worlds, so the point passes through viewport coordinates,
    // which both share. Without both cameras the UI position is used as it is.
    if (_cameraUI && _cameraGameplay)
        point = _cameraGameplay->ViewportToWorldPoint(_cameraUI->WorldToViewportPoint(rect.WorldCenter));
    // The rectangle decides only x and y; the target keeps its own depth.
    point.z = old.z;
    const Engine::Scene::Vec2 size = target.Size();
    const Engine::Scene::Vec2 offset = target.Offset();
    // Half the size is taken off because the position set is the object's lower left corner:
    // centre x 5, offset 0 and size 4 give x 3.
    const Vec3 position{point.x + offset.x - size.x / 2.f, point.y + offset.y - size.y / 2.f, point.z};
    target.SetPosition(position);
    const float dx = position.x - old.x;
    const float dy = position.y - old.y;
    const float dz = position.z - old.z;
    // The limit is on the squared distance, so moves under about 0.00001 units do not sync physics
    // every frame.
    if (dx * dx + dy * dy + dz * dz >= 1e-10f && target.UpdatePhysics() && SyncPhysics) SyncPhysics();
    if (target.UpdateCameraOrthographicSize() && !_sizeSet) {
        _sizeSet = true;
        if (_cameraGameplay)
            _cameraGameplay->SetOrthographicSize(
                OrthographicSizeFor(target.Bounds().extents, target.Padding(), rect));
    }
}

float WorldLayoutManager::OrthographicSizeFor(Vec3 extents, const LayoutPadding& padding,
                                              const WorldLayoutRectInfo& rect) {
    const float h = rect.CanvasHeight;
    const float w = rect.CanvasWidth;
    const float s = rect.ScaleFactor;
    const float rectHeight = h * (rect.AnchorMax.y - rect.AnchorMin.y) + s * rect.SizeDelta.y;
    const float rectWidth = w * (rect.AnchorMax.x - rect.AnchorMin.x) + s * rect.SizeDelta.x;
    // A collapsed rectangle fits nothing: keep the closest zoom rather than divide by 0.
    if (rectHeight <= 0.f || rectWidth <= 0.f) return MinOrthographicSize;
    const float neededHeight = (2.f * extents.y + padding.Top + padding.Bottom) * h / rectHeight;
    // Width is also scaled by the canvas height, as an orthographic size is half the view's
    // height. On a canvas 1000 high, 8 units across a rectangle 500 wide need a view 16 high, so
    // size 8.
    const float neededWidth = (2.f * extents.x + padding.Left + padding.Right) * h / rectWidth;
    return std::max(MinOrthographicSize, std::max(neededHeight, neededWidth) / 2.f);
}

}  // namespace Game::Quillon
