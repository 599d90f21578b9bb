#pragma once

#include <memory>
#include <string>

#include "Engine/Render/Texture.h"
#include "Engine/Scene/Math.h"

namespace Engine::Render {

// A region of a texture with a pivot; its world size is the region's pixels divided by
// pixelsPerUnit.
class Sprite {
public:
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Engine::Scene::Rect region,
                                          Engine::Scene::Vec2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.f, std::string name = {}) {
        auto sprite = std::make_shared<Sprite>();
        sprite->_texture = std::move(texture);
        sprite->_region = region;
        sprite->_pivot = pivot;
        sprite->_pixelsPerUnit = pixelsPerUnit > 0.f ? pixelsPerUnit : 100.f;
        sprite->_name = std::move(name);
        return sprite;
    }
    // The whole texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100.f,
                                          std::string name = {}) {
        Engine::Scene::Rect region{0.f, 0.f, static_cast<float>(texture ? texture->Width() : 0),
                                   static_cast<float>(texture ? texture->Height() : 0)};
        return Create(std::move(texture), region, {0.5f, 0.5f}, pixelsPerUnit, std::move(name));
    }

    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    // Pixel region, y from the top of the texture.
    Engine::Scene::Rect Region() const { return _region; }
    Engine::Scene::Vec2 Pivot() const { return _pivot; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // Size in world units.
    Engine::Scene::Vec2 WorldSize() const {
        return {_region.width / _pixelsPerUnit, _region.height / _pixelsPerUnit};
    }
    // Texture coordinates of the region: u0, v0 (top left), u1, v1.
    Engine::Scene::Vec4 Uv() const {
        float w = _texture && _texture->Width() > 0 ? static_cast<float>(_texture->Width()) : 1.f;
        float h = _texture && _texture->Height() > 0 ? static_cast<float>(_texture->Height()) : 1.f;
        return {_region.x / w, _region.y / h, (_region.x + _region.width) / w,
                (_region.y + _region.height) / h};
    }

private:
    std::shared_ptr<Texture> _texture;
    Engine::Scene::Rect _region{};
    Engine::Scene::Vec2 _pivot{0.5f, 0.5f};
    float _pixelsPerUnit = 100.f;
    std::string _name;
};

}  // namespace Engine::Render
