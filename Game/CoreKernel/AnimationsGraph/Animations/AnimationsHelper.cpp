/*
 * Moves scene objects between the named engine layers and computes the curves and in-between
 * rotations that animations use. The layer numbers come from lookups kept in function statics, and
 * SwitchLayer compares against them to decide both the move and the change of sorting order. The
 * rest is pure arithmetic without shared state.
 */
#include "Game/CoreKernel/AnimationsGraph/Animations/AnimationsHelper.h"

#include <cmath>

#include "Engine/Render/Renderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/ObjectLayers.h"
#include "Game/CoreKernel/AnimationsGraph/Extensions/SceneObjectExtensions.h"

namespace Game::CoreKernel::AnimationsGraph::Animations {

using Engine::Scene::Mathf;
using Engine::Scene::Quaternion;
using Engine::Scene::Vec2;
using Engine::Scene::Vec3;

namespace {

// Takes 90 degrees off the atan2 angle so that up is the zero rotation: (0, 1) gives 90 - 90 = 0,
// and (1, 0) gives -90.
Quaternion Heading(Vec2 direction) {
    Vec2 n = direction.Normalized();
    return Quaternion::Euler(0.f, 0.f, std::atan2(n.y, n.x) * Mathf::Rad2Deg - 90.f);
}

}  // namespace

int AnimationsHelper::LAYER_GAMEPLAY() {
    static const int layer = Engine::Scene::ObjectLayers::NameToLayer("Gameplay");
    return layer;
}

int AnimationsHelper::LAYER_UI_CAMERA() {
    static const int layer = Engine::Scene::ObjectLayers::NameToLayer("UI");
    return layer;
}

int AnimationsHelper::LAYER_OVERLAY() {
    static const int layer = Engine::Scene::ObjectLayers::NameToLayer("Overlay");
    return layer;
}

void AnimationsHelper::SwitchLayer(Engine::Scene::GameObject& object, Layer layer) {
    const int target = layer == Layer::Gameplay  ? LAYER_GAMEPLAY()
                       : layer == Layer::Overlay ? LAYER_OVERLAY()
                                                 : LAYER_UI_CAMERA();
    if (object.Layer() == target) return;
    int shift = 0;
    if (layer == Layer::Gameplay) {
        // The shift has to be settled before SetLayer runs, because the branch below still reads
        // the old layer. A move between UI and overlay leaves it at 0.
        shift = -5;
    } else if (object.Layer() == LAYER_GAMEPLAY()) {
        shift = 5;
    }
    Extensions::SceneObjectExtensions::SetLayer(object, target, true);
    if (shift == 0) return;
    if (auto group = object.GetComponent<Engine::Render::SortingGroup>()) {
        group->SetSortingOrder(group->SortingOrder() + shift);
    }
}

float AnimationsHelper::InOutCubic(float t) {
    if (t < 0.f) return 0.f;
    // Both halves meet at 0.5: 0.25 gives 4 * 0.015625 = 0.0625, and 0.75 gives f = -0.5 and so
    // 0.9375.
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
    // With |ab| = 3 and |bc| = 1 the weight is 0.75, so the result lies closer to the heading of
    // b->c.
    weight = l1 + l2 > 0.f ? l1 / (l1 + l2) : 0.f;
    return Quaternion::Slerp(Heading(d1), Heading(d2), weight);
}

Quaternion AnimationsHelper::GetMiddleRotation(Vec3 a, Vec3 b, Vec3 c) {
    float weight = 0.f;
    return GetMiddleRotation(a, b, c, weight);
}

}  // namespace Game::CoreKernel::AnimationsGraph::Animations
