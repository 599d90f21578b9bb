/*
 * Writes the chosen look's colour to the sprite renderer and sets no sprite.
 */
#include "Core/UI/StateViews/StateViewSpriteColor.h"

namespace Core::UI {

void StateViewSpriteColor::Apply(Engine::Render::SpriteRenderer& target,
                                 const StateViewSpriteColorData& data) {
    target.SetColor(data.Color);
}

}  // namespace Core::UI
