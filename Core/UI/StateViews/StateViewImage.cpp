/*
 * Applies one image look; the sprite goes first because the native size follows it.
 */
#include "Core/UI/StateViews/StateViewImage.h"

namespace Core::UI {

void StateViewImage::Apply(Engine::UI::Image& target, const StateViewImageData& data) {
    target.SetSprite(data.Sprite);
    if (_setNativeSize) target.SetNativeSize();
}

}  // namespace Core::UI
