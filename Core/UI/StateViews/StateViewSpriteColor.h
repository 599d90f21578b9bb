/*
 * Pairs a colour per look with the view that writes it to a sprite renderer.
 */
#pragma once

#include "Core/UI/StateViews/StateView.h"
#include "Engine/Render/SpriteRenderer.h"

namespace Core::UI {

class StateViewSpriteColorData : public StateViewData {
public:
    // Transparent black until set, so a look must be given a colour to be visible.
    Engine::Scene::Color Color{0.f, 0.f, 0.f, 0.f};
};

// Sets a sprite renderer's colour.
class StateViewSpriteColor final
    : public StateView<Engine::Render::SpriteRenderer, StateViewSpriteColorData> {
protected:
    void Apply(Engine::Render::SpriteRenderer& target, const StateViewSpriteColorData& data) override;
};

}  // namespace Core::UI
