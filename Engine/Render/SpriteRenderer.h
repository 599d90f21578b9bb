#pragma once

#include <memory>
#include <optional>

#include "Engine/Render/Renderer.h"
#include "Engine/Render/Sprite.h"

namespace Engine::Render {

class SpriteRenderer : public Renderer {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
    Engine::Scene::Color GetColor() const { return _color; }
    void SetColor(Engine::Scene::Color color) { _color = color; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }
    // Drawn size in local units; the sprite's own size unless set. Without a sprite a
    // sized renderer draws a plain coloured rectangle.
    Engine::Scene::Vec2 Size() const;
    void SetSize(Engine::Scene::Vec2 size) { _size = size; }

    void Emit(DrawList& list, const Camera& camera) override;
    Engine::Scene::Bounds WorldBounds() const override;

private:
    void Corners(Engine::Scene::Vec3 out[4]) const;

    std::shared_ptr<Sprite> _sprite;
    Engine::Scene::Color _color = Engine::Scene::Color::White();
    bool _flipX = false;
    bool _flipY = false;
    std::optional<Engine::Scene::Vec2> _size;
};

}  // namespace Engine::Render
