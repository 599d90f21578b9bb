/*
 * Moves, resets, searches and measures engine transforms. The placement setters read the current
 * value, replace one component and write the whole back. GetWorldRect and ContainsScreenPoint are
 * built on GetBounds, which boxes the four world corners, while TransformBoundsTo boxes the same
 * corners after taking them into another space. The operations that involve a view ask
 * SceneObjectExtensions for the camera of the owner and inherit its exception when there is none.
 */
#include "Core/Common/Scene/TransformExtensions.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include "Core/Common/Base/ArgumentNullException.h"
#include "Core/Common/Scene/SceneObjectExtensions.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/UISystem.h"

namespace Core::Common {

using Engine::Scene::Bounds;
using Engine::Scene::Component;
using Engine::Scene::GameObject;
using Engine::Scene::Quaternion;
using Engine::Scene::Rect;
using Engine::Scene::RectTransform;
using Engine::Scene::Transform;
using Engine::Scene::Vec2;
using Engine::Scene::Vec3;

// The contents last only until the next GetBounds or TransformBoundsTo call, so both fill the
// buffer themselves and return a Bounds by value instead of exposing it.
std::array<Vec3, 4>& TransformExtensions::WORLD_CORNERS() {
    static std::array<Vec3, 4> corners;
    return corners;
}

void TransformExtensions::SetY(Transform& transform, float y) {
    transform.SetPosition(WithY(transform.Position(), y));
}

void TransformExtensions::SetZ(Transform& transform, float z) {
    transform.SetPosition(WithZ(transform.Position(), z));
}

void TransformExtensions::SetRotationZ(Transform& transform, float z) {
    Vec3 angles = transform.EulerAngles();
    transform.SetEulerAngles({angles.x, angles.y, z});
}

void TransformExtensions::SetLocalRotationZ(Transform& transform, float z) {
    Vec3 angles = transform.LocalEulerAngles();
    transform.SetLocalRotation(Quaternion::Euler(angles.x, angles.y, z));
}

Transform& TransformExtensions::Reset(Transform& transform) {
    transform.SetLocalPosition(Vec3::Zero());
    transform.SetLocalScale(Vec3::One());
    transform.SetLocalRotation(Quaternion::Identity());
    return transform;
}

Transform& TransformExtensions::SetParentAndReset(Transform& transform,
                                                  const std::shared_ptr<Transform>& parent) {
    // This must come before Reset. Re-parenting rewrites the local values to hold the world
    // placement: an object at {1, 7, -1} under an unrotated, unscaled parent at {5, 0, 0} gets
    // local {-4, 7, -1}. Reset then replaces them.
    transform.SetParent(parent);
    return Reset(transform);
}

std::shared_ptr<RectTransform> TransformExtensions::GetRectTransform(const GameObject& object) {
    return object.GetRectTransform();
}

std::shared_ptr<RectTransform> TransformExtensions::GetRectTransform(const Component& component) {
    return component.GetRectTransform();
}

bool TransformExtensions::HasParent(const Transform* transform, const Transform* parent) {
    // Checked first, so a null transform throws even when the parent is null too.
    if (transform == nullptr) throw ArgumentNullException("transform");
    if (parent == nullptr) return false;
    return transform->IsChildOf(*parent);
}

std::vector<std::shared_ptr<Transform>> TransformExtensions::GetAllChildren(const Transform& transform) {
    std::vector<std::shared_ptr<Transform>> children;
    // Inactive children are included.
    for (const auto& child : transform.Owner().Children()) children.push_back(child->GetTransform());
    return children;
}

int TransformExtensions::GetActiveChildCount(const Transform& transform, bool recursive) {
    int count = 0;
    for (const auto& child : transform.Owner().Children()) {
        // Tests the child's own flag only, so the count is the same when the holder itself is
        // inactive.
        if (!child->ActiveSelf()) continue;
        ++count;
        // The argument must be passed on explicitly; with the default of false the count would
        // stop one level down.
        if (recursive) count += GetActiveChildCount(child->TransformRef(), true);
    }
    return count;
}

std::shared_ptr<Transform> TransformExtensions::FindChildren(const Transform& self, std::string_view name) {
    for (const auto& child : self.Owner().Children()) {
        if (child->Name() == name) return child->GetTransform();
        // A child's whole subtree is searched before its next sibling, so a deep match under the
        // first child wins over a direct second child. Inactive objects are found too.
        if (auto found = FindChildren(child->TransformRef(), name)) return found;
    }
    return nullptr;
}

void TransformExtensions::DestroyChildren(const Transform& holder,
                                          std::span<const std::shared_ptr<GameObject>> excludeList,
                                          bool updateCanvases) {
    for (const auto& child : holder.Owner().Children()) {
        // Compares object identity, not names. Entries that are not children of the holder have no
        // effect, and an empty list spares nobody.
        if (std::find(excludeList.begin(), excludeList.end(), child) != excludeList.end()) continue;
        // Only a request: children leave the holder at the end of the frame, so the list being
        // walked does not shrink here.
        Engine::Scene::Destroy(child);
    }
    if (updateCanvases) Engine::UI::UISystem::Instance().UpdateLayout();
}

Bounds TransformExtensions::GetBounds(const RectTransform& rect) {
    auto& corners = WORLD_CORNERS();
    rect.GetWorldCorners(corners);
    // Starts from a real corner with no size. Starting from default bounds would pull the origin
    // into the box. A turned rectangle gets a larger box: a 2 by 2 square at 45 degrees has
    // extents of about 1.41.
    Bounds bounds{corners[0], Vec3::Zero()};
    for (std::size_t i = 1; i < corners.size(); ++i) bounds.Encapsulate(corners[i]);
    return bounds;
}

Rect TransformExtensions::GetWorldRect(const RectTransform& rect) {
    Bounds bounds = GetBounds(rect);
    return {bounds.center.x - bounds.extents.x, bounds.center.y - bounds.extents.y, 2.f * bounds.extents.x,
            2.f * bounds.extents.y};
}

bool TransformExtensions::ContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint) {
    auto camera = SceneObjectExtensions::GetCamera(rect.Owner());
    Vec3 world = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.f});
    Bounds bounds = GetBounds(rect);
    // The converted point lies at the camera's depth, while a flat rectangle's box has no
    // thickness in z. Taking over the box's z leaves the decision to x and y.
    world.z = bounds.center.z;
    return bounds.Contains(world);
}

Bounds TransformExtensions::TransformBoundsTo(const RectTransform* source, const Transform& target) {
    if (!Engine::Scene::IsAlive(source)) return Bounds{};
    auto& corners = WORLD_CORNERS();
    source->GetWorldCorners(corners);
    const auto toLocal = target.WorldToLocalMatrix();
    constexpr float largest = std::numeric_limits<float>::max();
    // Inverted limits, so the first corner replaces both. The final corners {-10, -5} and {30,
    // 15}, for example, give centre {10, 5} and extents {20, 10}.
    Vec3 min{largest, largest, largest};
    Vec3 max{-largest, -largest, -largest};
    for (const auto& corner : corners) {
        Vec3 local = toLocal.MultiplyPoint3x4(corner);
        min = Vec3::Min(min, local);
        max = Vec3::Max(max, local);
    }
    return Bounds{(min + max) * 0.5f, (max - min) * 0.5f};
}

Vec3 TransformExtensions::GetViewportPosition(const Transform& transform) {
    return SceneObjectExtensions::GetCamera(transform.Owner())->WorldToViewportPoint(transform.Position());
}

void TransformExtensions::SetHorizontalProgress(RectTransform& self, float value) {
    // Null both without a parent and with a parent that has a plain transform.
    auto parent = std::dynamic_pointer_cast<RectTransform>(self.Parent());
    if (!parent) throw std::runtime_error("Parent of " + self.Name() + " is null.");
    // NaN counts as empty, as a negative value does.
    float v = value > 0.f ? std::min(value, 1.f) : 0.f;
    Vec2 size = self.SizeDelta();
    // Yields a width of v times the parent's only if the anchors span the parent horizontally. The
    // parent's width is read now, so call this again after the parent is resized.
    self.SetSizeDelta({(v - 1.f) * parent->Width(), size.y});
}

}  // namespace Core::Common
