#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Engine/Render/Sprite.h"

namespace Core::Common {

// How an item describes a sprite for the UI: an id, the sprite, a scale and whether the
// image takes the sprite's native size. A sprite converts to one with the empty id,
// scale 1 and no native size.
class SpriteData {
public:
    SpriteData() = default;
    SpriteData(std::shared_ptr<Engine::Render::Sprite> sprite) : _sprite(std::move(sprite)) {}
    SpriteData(std::string id, std::shared_ptr<Engine::Render::Sprite> sprite, float scale,
               bool setNativeSize)
        : _id(std::move(id)), _sprite(std::move(sprite)), _scale(scale), _setNativeSize(setNativeSize) {}

    const std::string& ID() const { return _id; }
    const std::shared_ptr<Engine::Render::Sprite>& Sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Engine::Render::Sprite> sprite) { _sprite = std::move(sprite); }
    float Scale() const { return _scale; }
    bool SetNativeSize() const { return _setNativeSize; }

private:
    std::string _id;
    std::shared_ptr<Engine::Render::Sprite> _sprite;
    float _scale = 1.f;
    bool _setNativeSize = false;
};

}  // namespace Core::Common
