/*
 * Tells whether an object belongs to a loaded scene, finds the camera that draws it, and carries a
 * world point from one object's camera to another's. The conversion calls GetCamera for both
 * objects, so it throws when either has no camera.
 */
#include "Core/Common/Scene/SceneObjectExtensions.h"

#include <fmt/format.h>

#include <stdexcept>

#include "Engine/Render/Camera.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Canvas.h"

namespace Core::Common {

bool SceneObjectExtensions::IsTemplate(const Engine::Scene::GameObject& self) {
    auto scene = self.GetScene();
    return !scene || scene->IsUnloaded();
}

std::shared_ptr<Engine::Render::Camera> SceneObjectExtensions::GetCamera(
    const Engine::Scene::GameObject& target) {
    if (auto canvas = target.GetComponentInParent<Engine::UI::Canvas>()) {
        // A canvas whose world camera is not alive does not end the search: the object's layer
        // then decides, and the first matching camera in list order wins.
        if (Engine::Scene::IsAlive(canvas->WorldCamera())) return canvas->WorldCamera();
    }
    for (const auto& camera : Engine::Render::Camera::AllCameras()) {
        if (camera && camera->DrawsLayer(target.Layer())) return camera;
    }
    throw std::logic_error(
        fmt::format("Failed to find camera for object name: {} layer: {}", target.Name(), target.Layer()));
}

Engine::Scene::Vec3 SceneObjectExtensions::ConvertWorldPosition(Engine::Scene::Vec3 position,
                                                                const Engine::Scene::GameObject& source,
                                                                const Engine::Scene::GameObject& target) {
    Engine::Scene::Vec3 viewport = GetCamera(source)->WorldToViewportPoint(position);
    return GetCamera(target)->ViewportToWorldPoint(viewport);
}

}  // namespace Core::Common
