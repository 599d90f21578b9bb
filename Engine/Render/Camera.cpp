/*
 * Converts points between world, viewport and screen space for an orthographic camera and keeps
 * the list of enabled cameras. Conversions between screen and world go by way of viewport space,
 * where the camera's size, aspect and transform come in. OnEnable and OnDisable maintain the
 * shared list, which AllCameras filters and sorts and from which Main picks.
 */
#include "Engine/Render/Camera.h"

#include <algorithm>

#include "Engine/Render/Screen.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"

namespace Engine::Render {

using Engine::Scene::Vec3;

namespace {
std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

void Camera::OnEnable() {
    EnabledCameras().push_back(this);
}

void Camera::OnDisable() {
    std::erase(EnabledCameras(), this);
}

float Camera::PixelWidth() const {
    return static_cast<float>(Screen::Width()) * _viewport.width;
}
float Camera::PixelHeight() const {
    return static_cast<float>(Screen::Height()) * _viewport.height;
}

float Camera::Aspect() const {
    // Zero or less means no override, which is what ResetAspect stores. A zero pixel height gives
    // 1 instead of a division by zero.
    if (_aspect > 0.f) return _aspect;
    float h = PixelHeight();
    return h > 0.f ? PixelWidth() / h : 1.f;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    Vec3 local = GetTransform()->InverseTransformPoint(world);
    float halfH = _orthographicSize;
    float halfW = _orthographicSize * Aspect();
    // With size 5 and aspect 2, halfW is 10, so local x 5 maps to 5 / 20 + 0.5 = 0.75. z stays the
    // depth in camera space.
    return {local.x / (2.f * halfW) + 0.5f, local.y / (2.f * halfH) + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    float halfH = _orthographicSize;
    float halfW = _orthographicSize * Aspect();
    Vec3 local{(viewport.x - 0.5f) * 2.f * halfW, (viewport.y - 0.5f) * 2.f * halfH, viewport.z};
    return GetTransform()->TransformPoint(local);
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
    float left = _viewport.x * static_cast<float>(Screen::Width());
    float bottom = _viewport.y * static_cast<float>(Screen::Height());
    return {(screen.x - left) / PixelWidth(), (screen.y - bottom) / PixelHeight(), screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec3 v = WorldToViewportPoint(world);
    float left = _viewport.x * static_cast<float>(Screen::Width());
    float bottom = _viewport.y * static_cast<float>(Screen::Height());
    return {left + v.x * PixelWidth(), bottom + v.y * PixelHeight(), v.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

// Members initialise in declaration order, so distance uses the normalised normal: (0, 2, 0)
// through point (0, 3, 0) gives normal (0, 1, 0) and distance -3.
Plane::Plane(Vec3 inNormal, Vec3 point)
    : normal(inNormal.Normalized()), distance(-Vec3::Dot(normal, point)) {}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float along = Vec3::Dot(ray.direction, normal);
    const float toPlane = -Vec3::Dot(ray.origin, normal) - distance;
    if (Engine::Scene::Mathf::NearlyEqual(along, 0.f)) {
        enter = 0.f;
        return false;
    }
    // enter counts in lengths of direction: normal (0, 1, 0), distance -3, origin y 10 and
    // direction y -2 give -7 / -2 = 3.5. A plane behind the origin leaves a negative enter and
    // returns false.
    enter = toPlane / along;
    return enter > 0.f;
}

Ray Camera::ScreenPointToRay(Vec3 screen) const {
    Vec3 origin = ScreenToWorldPoint({screen.x, screen.y, 0.f});
    return {origin, GetTransform()->Forward()};
}

Engine::Scene::Rect Camera::WorldRect() const {
    Vec3 a = ViewportToWorldPoint({0.f, 0.f, 0.f});
    Vec3 b = ViewportToWorldPoint({1.f, 1.f, 0.f});
    // A turned camera can swap the two corners, so the lower and upper edge are chosen per axis.
    return Engine::Scene::Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                                       std::max(a.y, b.y));
}

bool Camera::IsVisible(const Engine::Scene::Bounds& bounds) const {
    auto view = WorldRect();
    Vec3 lo = bounds.Min(), hi = bounds.Max();
    // Touching edges count as visible; depth is not tested.
    return hi.x >= view.x && lo.x <= view.XMax() && hi.y >= view.y && lo.y <= view.YMax();
}

std::vector<std::shared_ptr<Camera>> Camera::AllCameras() {
    std::vector<std::shared_ptr<Camera>> result;
    for (Camera* camera : EnabledCameras())
        if (Engine::Scene::IsAlive(camera)) result.push_back(camera->SharedFromThis<Camera>());
    // Stable, so cameras of equal depth keep the order in which they were enabled, which also
    // settles ties for Main.
    std::stable_sort(result.begin(), result.end(),
                     [](const auto& a, const auto& b) { return a->Depth() < b->Depth(); });
    return result;
}

std::shared_ptr<Camera> Camera::Main() {
    auto cameras = AllCameras();
    for (auto& camera : cameras)
        if (camera->Owner().CompareTag("MainCamera")) return camera;
    return cameras.empty() ? nullptr : cameras.front();
}

}  // namespace Engine::Render
