#pragma once

#include "Engine/Scene/Math.h"

// Curve and rotation utilities shared by the kit's animations.
namespace Game::CoreKernel::AnimationsGraph::Animations {

struct AnimationsHelper {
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
