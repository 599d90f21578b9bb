/*
 * Gives renderers without bounds of their own a zero-size box at their position.
 */
#include "Engine/Render/Renderer.h"

#include "Engine/Scene/Transform.h"

namespace Engine::Render {

Engine::Scene::Bounds Renderer::WorldBounds() const {
    return {GetTransform()->Position(), {0.f, 0.f, 0.f}};
}

}  // namespace Engine::Render
