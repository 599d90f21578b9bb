#pragma once

#include <memory>

namespace Engine::Scene {
class GameObject;
}
namespace Engine::Render {
class Camera;
}

namespace Game::CoreKernel::AnimationsGraph::Extensions {

struct SceneObjectExtensions {
    // The object's layer, and with `recursive` every descendant's, depth first.
    static void SetLayer(Engine::Scene::GameObject& object, int layer, bool recursive);
    // The world camera of the nearest canvas on the object or above it; else the first camera
    // whose culling mask holds the object's layer; else none, logging
    // "Failed to find camera for object name: {0} layer: {1}".
    static std::shared_ptr<Engine::Render::Camera> GetCamera(const Engine::Scene::GameObject& object);
};

}  // namespace Game::CoreKernel::AnimationsGraph::Extensions
