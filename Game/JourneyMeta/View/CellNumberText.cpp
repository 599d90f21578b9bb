/*
 * Turns a string into child sprite objects, one per textured glyph, in two passes: the first sums
 * the advances, the second places the glyphs from the left edge.
 */
#include "Game/JourneyMeta/View/CellNumberText.h"

#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"

namespace Game::JourneyMeta::View {

// Only stores the values: glyphs already built keep their look until SetText runs again.
void CellNumberText::SetStyle(Engine::Render::FontStyle style, int pixelSize, float unitsPerPixel,
                              Engine::Scene::Color color, int sortingOrder) {
    _style = style;
    _pixelSize = pixelSize;
    _unitsPerPixel = unitsPerPixel;
    _color = color;
    _sortingOrder = sortingOrder;
}

void CellNumberText::SetText(std::string text) {
    _text = std::move(text);
    auto owner = GetGameObject();
    for (auto& child : owner->Children()) Engine::Scene::DestroyImmediate(child);
    if (!_font || _font->PixelSize() != _pixelSize) _font = Engine::Render::Font::Get(_style, _pixelSize);
    auto font = _font;
    // The old glyphs are gone by now, so a missing font leaves the object blank.
    if (!font) return;
    const auto codes = Engine::Render::DecodeUtf8(_text);
    float width = 0.f;
    for (char32_t code : codes) width += static_cast<float>(font->GetGlyph(code).advance);
    // Half the width to the left centres the line: advances of 20 and 30 start x at -25, then -5.
    float x = -width * 0.5f;
    for (char32_t code : codes) {
        const auto& glyph = font->GetGlyph(code);
        if (glyph.texture) {
            auto object = Engine::Scene::GameObject::Create("Glyph", owner);
            object->GetTransform()->SetLocalPosition(
                {(x + static_cast<float>(glyph.width) * 0.5f) * _unitsPerPixel, 0.f, -0.05f});
            auto sprite = object->AddComponent<Engine::Render::SpriteRenderer>();
            sprite->SetSprite(Engine::Render::Sprite::Create(glyph.texture, 1.f / _unitsPerPixel));
            sprite->SetColor(_color);
            sprite->SetSortingOrder(_sortingOrder);
        }
        // A glyph without a texture gets no object but still takes up its advance.
        x += static_cast<float>(glyph.advance);
    }
}

}  // namespace Game::JourneyMeta::View
