/*
 * Turns an icon's shape name and colours into a sprite, drawing it on the first request and
 * keeping it in a static cache for later calls.
 */
#include "Game/Quillon/LevelEditor/Mechanics/EditorIcon.h"

#include <map>
#include <stdexcept>
#include <tuple>

#include "Engine/Render/ShapeTextures.h"

namespace Game::Quillon::LevelEditor {

namespace {

constexpr int Pixels = 96;
// Icons sit inside a cell with a margin, as the board's silhouettes do.
constexpr float WorldSize = 0.8f;

}  // namespace

std::shared_ptr<Engine::Render::Sprite> EditorIcon::GetSprite() const {
    using Engine::Render::Rgba8;
    using Engine::Render::ShapeTextures;
    if (IsEmpty()) return nullptr;
    static std::map<std::tuple<std::string, std::string, std::string>,
                    std::shared_ptr<Engine::Render::Sprite>>
        drawn;
    // An unknown shape throws after this has added an empty entry; the null check below makes the
    // next call try again and fail the same way.
    auto& sprite = drawn[{Shape, Fill, Rim}];
    if (sprite) return sprite;
    const Rgba8 fill = Rgba8::FromHex(Fill.c_str()), rim = Rgba8::FromHex(Rim.c_str());
    std::shared_ptr<Engine::Render::Texture> texture;
    // Ring passes Fill as the rim colour around a clear middle, so Rim changes the cache key but
    // not the picture.
    if (Shape == "Circle")
        texture = ShapeTextures::Circle(Pixels, fill, rim, 8.f);
    else if (Shape == "Ring")
        texture = ShapeTextures::Circle(Pixels, Rgba8{0, 0, 0, 0}, fill, 14.f);
    else if (Shape == "Rounded")
        texture = ShapeTextures::RoundedRect(Pixels, Pixels, Pixels * 0.12f, fill, rim, 6.f);
    else if (Shape == "Diamond")
        texture = ShapeTextures::Diamond(Pixels, fill, rim, 6.f);
    else if (Shape == "Star")
        texture = ShapeTextures::Star(Pixels, fill, rim, 6.f);
    else
        throw std::invalid_argument("[LevelEditor] unknown icon shape: " + Shape);
    // 96 pixels over 0.8 units gives 120 pixels per unit.
    sprite = Engine::Render::Sprite::Create(texture, static_cast<float>(Pixels) / WorldSize);
    return sprite;
}

}  // namespace Game::Quillon::LevelEditor
