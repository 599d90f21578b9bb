/*
 * Answers target reads from a scene node or from a snapshot of it. The constructor takes the
 * snapshot, and each getter asks Live() which of the two to use.
 */
#include "Core/Lerp/AnimationTargetTransform.h"

#include "Engine/Scene/Object.h"

namespace Core::Lerp {

using Engine::Scene::Vec2;
using Engine::Scene::Vec3;

AnimationTargetTransform::AnimationTargetTransform(std::shared_ptr<Engine::Scene::Transform> node,
                                                   bool realPosition)
    : _transform(std::move(node)), _realPosition(realPosition), _localScale{} {
    // The snapshot is taken even with realPosition, since it is the fallback once the node is
    // gone.
    if (!Engine::Scene::IsAlive(_transform)) return;
    _position = _transform->Position();
    _localPosition = _transform->LocalPosition();
    _eulerAngle = _transform->EulerAngles();
    _localEulerAngle = _transform->LocalEulerAngles();
    _localScale = _transform->LocalScale();
}

// Tested anew on each read. If the node dies mid-flight, reads return to the pose at construction,
// not to the last live one.
bool AnimationTargetTransform::Live() const {
    return _realPosition && Engine::Scene::IsAlive(_transform);
}

Vec2 AnimationTargetTransform::LocalPosition() const {
    Vec3 p = Live() ? _transform->LocalPosition() : _localPosition;
    return {p.x, p.y};
}

Vec2 AnimationTargetTransform::Position() const {
    Vec3 p = Live() ? _transform->Position() : _position;
    return {p.x, p.y};
}

Vec3 AnimationTargetTransform::LocalEulerAngles() const {
    return Live() ? _transform->LocalEulerAngles() : _localEulerAngle;
}

Vec3 AnimationTargetTransform::EulerAngles() const {
    return Live() ? _transform->EulerAngles() : _eulerAngle;
}

Vec3 AnimationTargetTransform::LocalScale() const {
    return Live() ? _transform->LocalScale() : _localScale;
}

}  // namespace Core::Lerp
