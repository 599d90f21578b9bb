#pragma once

#include <memory>
#include <string>

#include "Engine/Render/Font.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Math.h"

namespace Game::JourneyMeta::View {

// A short line of text drawn in the world with one sprite per glyph, centred on its object:
// the map's cells live in the gameplay camera's world, where the UI's texts do not draw.
class CellNumberText : public Engine::Scene::Component {
public:
    // Rebuilds the glyph sprites; without the font the text is kept and nothing is drawn.
    void SetText(std::string text);
    const std::string& Text() const { return _text; }

    // Glyphs of this pixel size drawn this many world units tall per pixel.
    void SetStyle(Engine::Render::FontStyle style, int pixelSize, float unitsPerPixel,
                  Engine::Scene::Color color, int sortingOrder);

private:
    std::string _text;
    // Held so that the face and its rendered glyphs stay open while the cell lives.
    std::shared_ptr<Engine::Render::Font> _font;
    Engine::Render::FontStyle _style = Engine::Render::FontStyle::Bold;
    int _pixelSize = 48;
    float _unitsPerPixel = 0.01f;
    Engine::Scene::Color _color = Engine::Scene::Color::White();
    int _sortingOrder = 0;
};

}  // namespace Game::JourneyMeta::View
