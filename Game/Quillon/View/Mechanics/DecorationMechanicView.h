#pragma once

#include <memory>
#include <vector>

#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Game/Quillon/Mechanics/Decoration/DecorationMechanic.h"
#include "Game/Quillon/View/Mechanics/MechanicView.h"
#include "Game/Quillon/View/Mechanics/ShadowType.h"

namespace Game::Quillon {

// Draws a decoration's sprite over the cells it covers and tells the board view its shadow.
class DecorationMechanicView final : public MechanicView<DecorationMechanic> {
public:
    struct ShadowData {
        DecorationType Type;
        Game::Quillon::ShadowType Shadow;
    };
    // The icon of a decoration type (the decoration rendering config); null for none.
    using IconLookup = std::function<std::shared_ptr<Engine::Render::Sprite>(DecorationType)>;

    void SetSpriteRenderer(std::shared_ptr<Engine::Render::SpriteRenderer> renderer) {
        _spriteRenderer = std::move(renderer);
    }
    void SetShadowConfig(std::vector<ShadowData> config) { _shadowConfig = std::move(config); }
    void SetIcons(IconLookup icons) { _icons = std::move(icons); }

    Game::Quillon::ShadowType ShadowType() const { return _shadowType; }
    // Half a cell along each axis the decoration spans two cells or more.
    static Engine::Scene::Vec3 SpriteOffset(Engine::Scene::Vec2Int size);

protected:
    void OnModelSet() override;

private:
    std::shared_ptr<Engine::Render::SpriteRenderer> _spriteRenderer;
    std::vector<ShadowData> _shadowConfig;
    IconLookup _icons;
    Game::Quillon::ShadowType _shadowType = Game::Quillon::ShadowType::None;
};

}  // namespace Game::Quillon
