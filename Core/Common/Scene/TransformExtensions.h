#pragma once

#include <array>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Math.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/Transform.h"

namespace Core::Common {

// Small stateless operations on vectors and transforms that views, windows, tooltips and
// the board view share. Main thread only (the bounds operations share one corner buffer).
class TransformExtensions {
public:
    TransformExtensions() = delete;

    // ---- Vector copies (the argument is unchanged) -------------------------------------
    static Engine::Scene::Vec2 WithX(Engine::Scene::Vec2 v, float x) { return {x, v.y}; }
    static Engine::Scene::Vec2 WithY(Engine::Scene::Vec2 v, float y) { return {v.x, y}; }
    static Engine::Scene::Vec2 WithInvertedX(Engine::Scene::Vec2 v) { return {-v.x, v.y}; }
    static Engine::Scene::Vec2 WithInvertedY(Engine::Scene::Vec2 v) { return {v.x, -v.y}; }
    static Engine::Scene::Vec2Int WithInvertedX(Engine::Scene::Vec2Int v) { return {-v.x, v.y}; }
    static Engine::Scene::Vec2Int WithInvertedY(Engine::Scene::Vec2Int v) { return {v.x, -v.y}; }
    static Engine::Scene::Vec3 WithX(Engine::Scene::Vec3 v, float x) { return {x, v.y, v.z}; }
    static Engine::Scene::Vec3 WithY(Engine::Scene::Vec3 v, float y) { return {v.x, y, v.z}; }
    static Engine::Scene::Vec3 WithZ(Engine::Scene::Vec3 v, float z) { return {v.x, v.y, z}; }
    static Engine::Scene::Vec3 AddX(Engine::Scene::Vec3 v, float x) { return {v.x + x, v.y, v.z}; }
    static Engine::Scene::Vec3 AddY(Engine::Scene::Vec3 v, float y) { return {v.x, v.y + y, v.z}; }
    static Engine::Scene::Vec3 AddZ(Engine::Scene::Vec3 v, float z) { return {v.x, v.y, v.z + z}; }

    // ---- Placement -----------------------------------------------------------------------
    // One component of the world position.
    static void SetY(Engine::Scene::Transform& transform, float y);
    static void SetZ(Engine::Scene::Transform& transform, float z);
    // World (or local) rotation with the z angle replaced, in degrees.
    static void SetRotationZ(Engine::Scene::Transform& transform, float z);
    static void SetLocalRotationZ(Engine::Scene::Transform& transform, float z);
    // Local position zero, scale one, rotation identity.
    static Engine::Scene::Transform& Reset(Engine::Scene::Transform& transform);
    // Re-parents keeping the world placement, then resets.
    static Engine::Scene::Transform& SetParentAndReset(
        Engine::Scene::Transform& transform, const std::shared_ptr<Engine::Scene::Transform>& parent);

    // ---- Hierarchy -----------------------------------------------------------------------
    static std::shared_ptr<Engine::Scene::RectTransform> GetRectTransform(
        const Engine::Scene::GameObject& object);
    static std::shared_ptr<Engine::Scene::RectTransform> GetRectTransform(
        const Engine::Scene::Component& component);
    // True when `parent` is the transform itself or one of its ancestors; a null
    // transform throws ArgumentNullException naming "transform".
    static bool HasParent(const Engine::Scene::Transform* transform, const Engine::Scene::Transform* parent);
    // The direct children in sibling order (a snapshot).
    static std::vector<std::shared_ptr<Engine::Scene::Transform>> GetAllChildren(
        const Engine::Scene::Transform& transform);
    // Children whose own active flag is set; with `recursive` their active descendants
    // too. An inactive child hides everything below it.
    static int GetActiveChildCount(const Engine::Scene::Transform& transform, bool recursive = false);
    // Depth first in sibling order, by exact name; `self` is never a candidate.
    static std::shared_ptr<Engine::Scene::Transform> FindChildren(const Engine::Scene::Transform& self,
                                                                  std::string_view name);
    // Requests destruction of every direct child not in `excludeList`, then, with
    // `updateCanvases`, lays every canvas out at once.
    static void DestroyChildren(const Engine::Scene::Transform& holder,
                                std::span<const std::shared_ptr<Engine::Scene::GameObject>> excludeList = {},
                                bool updateCanvases = true);

    // ---- Bounds and cameras ----------------------------------------------------------------
    // The axis-aligned world bounds of the rectangle.
    static Engine::Scene::Bounds GetBounds(const Engine::Scene::RectTransform& rect);
    static Engine::Scene::Rect GetWorldRect(const Engine::Scene::RectTransform& rect);
    // Whether a screen point, seen by the rectangle's camera, lies inside its bounds.
    static bool ContainsScreenPoint(const Engine::Scene::RectTransform& rect,
                                    Engine::Scene::Vec2 screenPoint);
    // The bounds of the source's corners in the target's local space; zero bounds for a
    // missing or destroyed source.
    static Engine::Scene::Bounds TransformBoundsTo(const Engine::Scene::RectTransform* source,
                                                   const Engine::Scene::Transform& target);
    static Engine::Scene::Vec3 GetViewportPosition(const Engine::Scene::Transform& transform);

    // A horizontal fill of the parent: size delta x becomes (v - 1) times the parent's
    // width, v the value clamped to [0, 1]. Throws std::runtime_error "Parent of <name> is
    // null." when the parent is no rect transform.
    static void SetHorizontalProgress(Engine::Scene::RectTransform& self, float value);

private:
    static std::array<Engine::Scene::Vec3, 4>& WORLD_CORNERS();
};

}  // namespace Core::Common
