#pragma once

#include "Engine/Scene/Math.h"

namespace Core::UI {

// Headings along a path in the x-y plane.
class AnimationsHelper {
public:
    AnimationsHelper() = delete;

    // The heading at b of the path a -> b -> c: between the incoming and the outgoing
    // direction, the closer to the outgoing one the longer the incoming segment is. A
    // rotation by a heading minus 90 degrees turns an object's up axis onto that heading.
    static Engine::Scene::Quaternion GetMiddleRotation(Engine::Scene::Vec3 a, Engine::Scene::Vec3 b,
                                                       Engine::Scene::Vec3 c);
    static Engine::Scene::Quaternion GetMiddleRotation(Engine::Scene::Vec3 a, Engine::Scene::Vec3 b,
                                                       Engine::Scene::Vec3 c, float& weight);
};

}  // namespace Core::UI
