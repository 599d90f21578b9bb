#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "Engine/Render/Sprite.h"

namespace Core::Common {

// A loaded sprite atlas: named sprites packed together. Stands in for the engine's atlas
// asset until the render layer has one; the asset kind "spriteatlas" loads as this.
class SpriteAtlas {
public:
    explicit SpriteAtlas(std::string name = {}) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    void Add(std::shared_ptr<Engine::Render::Sprite> sprite) {
        if (sprite) _sprites[sprite->Name()] = std::move(sprite);
    }
    // Null when the atlas has no sprite of that name.
    std::shared_ptr<Engine::Render::Sprite> GetSprite(std::string_view name) const {
        auto it = _sprites.find(name);
        return it == _sprites.end() ? nullptr : it->second;
    }
    std::size_t SpriteCount() const { return _sprites.size(); }

private:
    std::string _name;
    std::map<std::string, std::shared_ptr<Engine::Render::Sprite>, std::less<>> _sprites;
};

}  // namespace Core::Common
