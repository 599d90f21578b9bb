/*
 * Turns a decoration model into a sized, placed sprite and a shadow kind when the model is set.
 * The shadow is settled before the renderer check, so it is known even for a view without a
 * renderer.
 */
#include "Game/Quillon/View/Mechanics/DecorationMechanicView.h"

#include "Engine/Scene/Transform.h"

namespace Game::Quillon {

Engine::Scene::Vec3 DecorationMechanicView::SpriteOffset(Engine::Scene::Vec2Int size) {
    return {size.x >= 2 ? 0.5f : 0.f, size.y >= 2 ? 0.5f : 0.f, 0.f};
}

void DecorationMechanicView::OnModelSet() {
    const DecorationMechanic& model = *Model();
    // Reset first, so a type missing from the config does not keep the previous model's shadow.
    _shadowType = Game::Quillon::ShadowType::None;
    for (const ShadowData& entry : _shadowConfig) {
        if (entry.Type == model.Type()) {
            _shadowType = entry.Shadow;
            break;
        }
    }
    if (!_spriteRenderer) return;
    _spriteRenderer->GetTransform()->SetLocalPosition(SpriteOffset(model.Size()));
    _spriteRenderer->SetSize({static_cast<float>(model.Size().x), static_cast<float>(model.Size().y)});
    _spriteRenderer->SetSprite(_icons ? _icons(model.Type()) : nullptr);
}

}  // namespace Game::Quillon
