#pragma once

#include <memory>

#include "Engine/Scene/Math.h"

namespace Engine::Scene {
class GameObject;
}

// Curve and rotation utilities shared by the kit's animations.
namespace Game::CoreKernel::AnimationsGraph::Animations {

struct AnimationsHelper {
    enum class Layer { Gameplay = 0, UI = 1, Overlay = 2 };

    // The engine's object layers named "Gameplay", "UI" and "Overlay", looked up once.
    static int LAYER_GAMEPLAY();
    static int LAYER_UI_CAMERA();
    static int LAYER_OVERLAY();

    // Moves the object and its subtree to the layer. Leaving the gameplay layer for UI or the
    // overlay raises the object's sorting group by 5, coming back lowers it by 5; nothing
    // happens when the object is on that layer already.
    static void SwitchLayer(Engine::Scene::GameObject& object, Layer layer);

    // 0 before 0; 4t³ below 0.5; then (2t - 2)³ / 2 + 1 with t at most 1.
    static float InOutCubic(float t);
    // v²(3 - 2v) with v the clamped position of value in [min, max]; a range of no width is a
    // step at max.
    static float SmoothStep(float min, float max, float value);
    // In the x-y plane: the heading at b between the directions a->b and b->c, blended by how
    // far b is along the path (weight = |ab| / (|ab| + |bc|), 0 for a path of no length). A
    // direction along +y is the identity.
    static Engine::Scene::Quaternion GetMiddleRotation(Engine::Scene::Vec3 a, Engine::Scene::Vec3 b,
                                                       Engine::Scene::Vec3 c, float& weight);
    static Engine::Scene::Quaternion GetMiddleRotation(Engine::Scene::Vec3 a, Engine::Scene::Vec3 b,
                                                       Engine::Scene::Vec3 c);
};

}  // namespace Game::CoreKernel::AnimationsGraph::Animations
