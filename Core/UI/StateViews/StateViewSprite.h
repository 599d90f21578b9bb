/*
 * Defines a look that holds a sprite and the view that gives it to a sprite renderer.
 */
#pragma once

#include <memory>
#include "Core/UI/StateViews/StateView.h"

#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"

namespace Core::UI {

class StateViewSpriteData : public StateViewData {
public:
    // Null until set, and a null is applied like any other value.
    std::shared_ptr<Engine::Render::Sprite> Sprite;
};

// Sets a sprite renderer's sprite.
class StateViewSprite final : public StateView<Engine::Render::SpriteRenderer, StateViewSpriteData> {
protected:
    void Apply(Engine::Render::SpriteRenderer& target, const StateViewSpriteData& data) override;
};

}  // namespace Core::UI
