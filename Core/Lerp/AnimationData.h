/*
 * Gathers a pose from either a scene node or an animation target, in local or world space, so that
 * sampling code can treat both alike.
 */
#pragma once

#include "Core/Lerp/IAnimationTarget.h"
#include "Engine/Scene/Math.h"
#include "Engine/Scene/Transform.h"

namespace Core::Lerp {

// One pose of an animated node: position, rotation (degrees), scale and alpha.
struct AnimationData {
    Engine::Scene::Vec3 Position;
    Engine::Scene::Vec3 Rotation;
    Engine::Scene::Vec3 Scale = Engine::Scene::Vec3::One();
    float Alpha = 0.f;

    // Keeps the node's z. Scale is local in both modes, and alpha starts at 0.
    static AnimationData FromNode(const Engine::Scene::Transform& node, bool local) {
        return {local ? node.LocalPosition() : node.Position(),
                local ? node.LocalEulerAngles() : node.EulerAngles(), node.LocalScale(), 0.f};
    }
    // Targets have no z, so the pose lies at z = 0.
    static AnimationData FromTarget(const IAnimationTarget& target, bool local) {
        Engine::Scene::Vec2 p = local ? target.LocalPosition() : target.Position();
        return {{p.x, p.y, 0.f},
                local ? target.LocalEulerAngles() : target.EulerAngles(),
                target.LocalScale(),
                0.f};
    }
};

}  // namespace Core::Lerp
