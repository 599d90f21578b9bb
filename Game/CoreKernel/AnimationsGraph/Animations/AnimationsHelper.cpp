#include "Game/CoreKernel/AnimationsGraph/Animations/AnimationsHelper.h"

#include <cmath>

namespace Game::CoreKernel::AnimationsGraph::Animations {

using Engine::Scene::Mathf;
using Engine::Scene::Quaternion;
using Engine::Scene::Vec2;
using Engine::Scene::Vec3;

namespace {

Quaternion Heading(Vec2 direction) {
    Vec2 n = direction.Normalized();
    return Quaternion::Euler(0.f, 0.f, std::atan2(n.y, n.x) * Mathf::Rad2Deg - 90.f);
}

}  // namespace

float AnimationsHelper::InOutCubic(float t) {
    if (t < 0.f) return 0.f;
    if (t < 0.5f) return 4.f * t * t * t;
    if (t > 1.f) t = 1.f;
    float f = 2.f * t - 2.f;
    return 0.5f * f * f * f + 1.f;
}

float AnimationsHelper::SmoothStep(float min, float max, float value) {
    // Without the guard an empty range divides 0 by 0.
    float v = max == min ? (value >= max ? 1.f : 0.f) : Mathf::Clamp01((value - min) / (max - min));
    return v * v * (3.f - 2.f * v);
}

Quaternion AnimationsHelper::GetMiddleRotation(Vec3 a, Vec3 b, Vec3 c, float& weight) {
    Vec2 d1{b.x - a.x, b.y - a.y};
    Vec2 d2{c.x - b.x, c.y - b.y};
    float l1 = d1.Length();
    float l2 = d2.Length();
    weight = l1 + l2 > 0.f ? l1 / (l1 + l2) : 0.f;
    return Quaternion::Slerp(Heading(d1), Heading(d2), weight);
}

Quaternion AnimationsHelper::GetMiddleRotation(Vec3 a, Vec3 b, Vec3 c) {
    float weight = 0.f;
    return GetMiddleRotation(a, b, c, weight);
}

}  // namespace Game::CoreKernel::AnimationsGraph::Animations
