/*
 * Fills the fixed target either from given values or from a node's current placement; nothing is
 * read again later.
 */
#include "Core/Lerp/AnimationTargetPoint.h"

namespace Core::Lerp {

using Engine::Scene::Vec3;

// Local and world values are the same here, so the local flag of a play makes no difference.
AnimationTargetPoint::AnimationTargetPoint(Vec3 position, Vec3 eulerAngle, Vec3 scale)
    : _position(position),
      _localPosition(position),
      _eulerAngle(eulerAngle),
      _localEulerAngle(eulerAngle),
      _localScale(scale) {}

AnimationTargetPoint::AnimationTargetPoint(Vec3 position)
    : AnimationTargetPoint(position, Vec3{}, Vec3::One()) {}

AnimationTargetPoint::AnimationTargetPoint(const Engine::Scene::Transform& node)
    : _position(node.Position()),
      _localPosition(node.LocalPosition()),
      _eulerAngle(node.EulerAngles()),
      _localEulerAngle(node.LocalEulerAngles()),
      _localScale(node.LocalScale()) {}

}  // namespace Core::Lerp
