/*
 * Multiplies the local scales of the ancestors and negates its own on each axis where the product
 * is negative, so the signs cancel; two mirrored ancestors already cancel each other.
 */
#include "Core/UI/Layout/NonMirrored.h"

#include "Engine/Scene/Transform.h"

namespace Core::UI {

void NonMirrored::Refresh() {
    auto transform = GetTransform();
    Engine::Scene::Vec3 product{1.f, 1.f, 1.f};
    for (auto parent = transform->Parent(); parent; parent = parent->Parent())
        product = Engine::Scene::Vec3::Scale(product, parent->LocalScale());
    transform->SetLocalScale(
        {product.x < 0.f ? -_scale.x : _scale.x, product.y < 0.f ? -_scale.y : _scale.y, 1.f});
}

void NonMirrored::Start() {
    Refresh();
}

void NonMirrored::OnTransformParentChanged() {
    Refresh();
}

}  // namespace Core::UI
