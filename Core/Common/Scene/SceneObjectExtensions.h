#pragma once

#include <memory>

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Math.h"

namespace Engine::Render {
class Camera;
}

namespace Core::Common {

// Component look-ups, the template test and the camera that renders an object.
class SceneObjectExtensions {
public:
    SceneObjectExtensions() = delete;

    // The object's T, or a new one added to it.
    template <class T>
    static std::shared_ptr<T> GetOrAddComponent(Engine::Scene::GameObject& object) {
        return object.GetOrAddComponent<T>();
    }

    // Leaves a live `component` as it is; otherwise fills it with the object's T, or a
    // new one.
    template <class T>
    static void GetOrAddComponent(Engine::Scene::GameObject& object, std::shared_ptr<T>& component) {
        if (Engine::Scene::IsAlive(component)) return;
        component = object.GetOrAddComponent<T>();
    }

    // The object and its descendants (inactive ones only with includeInactive).
    template <class T>
    static bool TryGetComponentInChildren(const Engine::Scene::GameObject& self,
                                          std::shared_ptr<T>& component, bool includeInactive = false) {
        component = self.GetComponentInChildren<T>(includeInactive);
        return component != nullptr;
    }

    // The object and its ancestors.
    template <class T>
    static bool TryGetComponentInParent(const Engine::Scene::GameObject& self,
                                        std::shared_ptr<T>& component) {
        component = self.GetComponentInParent<T>();
        return component != nullptr;
    }

    // True for an object in no valid scene: a template, not an instance in a loaded scene.
    static bool IsTemplate(const Engine::Scene::GameObject& self);

    // The camera of the nearest canvas that has one, else the first enabled camera that
    // draws the object's layer. Throws std::logic_error "Failed to find camera for object
    // name: {0} layer: {1}" when none does.
    static std::shared_ptr<Engine::Render::Camera> GetCamera(const Engine::Scene::GameObject& target);

    // The world position at the same viewport place for the target's camera as `position`
    // has for the source's; z passes through.
    static Engine::Scene::Vec3 ConvertWorldPosition(Engine::Scene::Vec3 position,
                                                    const Engine::Scene::GameObject& source,
                                                    const Engine::Scene::GameObject& target);
};

}  // namespace Core::Common
