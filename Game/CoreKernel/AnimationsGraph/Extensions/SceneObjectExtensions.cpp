/*
 * Works with the layers of scene objects: it writes a layer to one object or its subtree, and
 * finds the camera that shows an object, asking a canvas first and the cameras' culling masks
 * second.
 */
#include "Game/CoreKernel/AnimationsGraph/Extensions/SceneObjectExtensions.h"

#include <fmt/format.h>

#include "Engine/Log/Log.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Canvas.h"

namespace Game::CoreKernel::AnimationsGraph::Extensions {

void SceneObjectExtensions::SetLayer(Engine::Scene::GameObject& object, int layer, bool recursive) {
    if (recursive) {
        object.SetLayerRecursively(layer);
    } else {
        object.SetLayer(layer);
    }
}

std::shared_ptr<Engine::Render::Camera> SceneObjectExtensions::GetCamera(
    const Engine::Scene::GameObject& object) {
    if (auto canvas = object.GetComponentInParent<Engine::UI::Canvas>(true)) {
        if (canvas->WorldCamera()) return canvas->WorldCamera();
    }
    // Folds the layer into 0..31 so the shift below is defined. C++ remainders keep the sign: -1
    // stays -1, then becomes 31; 33 becomes 1.
    const unsigned bit = static_cast<unsigned>(((object.Layer() % 32) + 32) % 32);
    for (const auto& camera : Engine::Render::Camera::AllCameras()) {
        if ((camera->CullingMask() >> bit) & 1u) return camera;
    }
    Engine::Log::Error(
        fmt::format("Failed to find camera for object name: {} layer: {}", object.Name(), object.Layer()));
    return nullptr;
}

}  // namespace Game::CoreKernel::AnimationsGraph::Extensions
