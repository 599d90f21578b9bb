/*
 * Hands the chosen look's sprite, null included, to the sprite renderer.
 */
#include "Core/UI/StateViews/StateViewSprite.h"

namespace Core::UI {

void StateViewSprite::Apply(Engine::Render::SpriteRenderer& target, const StateViewSpriteData& data) {
    target.SetSprite(data.Sprite);
}

}  // namespace Core::UI
