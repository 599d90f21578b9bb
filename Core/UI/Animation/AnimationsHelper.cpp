/*
 * Turns both path segments into rotations about z and blends them by the incoming segment's share
 * of the length.
 */
#include "Core/UI/Animation/AnimationsHelper.h"

#include <cmath>

namespace Core::UI {

using Engine::Scene::Quaternion;
using Engine::Scene::Vec3;

namespace {

Quaternion Heading(Vec3 from, Vec3 to) {
    const Vec3 unit = (to - from).Normalized();
    // Radians to degrees, less a quarter turn: straight up gives 90 - 90 = 0, to the right 0 - 90
    // = -90.
    return Quaternion::Euler(0.f, 0.f, std::atan2(unit.y, unit.x) * 57.29578f - 90.f);
}

}  // namespace

Quaternion AnimationsHelper::GetMiddleRotation(Vec3 a, Vec3 b, Vec3 c) {
    float weight = 0.f;
    return GetMiddleRotation(a, b, c, weight);
}

Quaternion AnimationsHelper::GetMiddleRotation(Vec3 a, Vec3 b, Vec3 c, float& weight) {
    const float d1 = (b - a).Length();
    const float d2 = (c - b).Length();
    // Three points in one place have no segment to weigh: halfway.
    weight = d1 + d2 > 0.f ? d1 / (d1 + d2) : 0.5f;
    return Quaternion::Slerp(Heading(a, b), Heading(b, c), weight);
}

}  // namespace Core::UI
