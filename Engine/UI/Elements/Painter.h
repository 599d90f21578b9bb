#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Render/Font.h"
#include "Engine/Render/Texture.h"
#include "Engine/Render/Vertex.h"
#include "Engine/Scene/Math.h"

namespace Engine::UI::Elements {

// One textured quad in panel coordinates (origin top left, y down), already clipped.
struct PaintQuad {
    const Engine::Render::Texture* texture = nullptr;
    Engine::Scene::Rect rect;
    Engine::Scene::Vec4 uv{0.f, 0.f, 1.f, 1.f};  // u0, v0 (top left), u1, v1
    Engine::Render::Rgba8 color;
};

// Collects what a panel draws as axis-aligned quads, clipped on the way in so that scroll
// views clip without a backend clip per view. Text and rounded boxes become quads here.
class Painter {
public:
    void Clear() {
        _quads.clear();
        _clips.clear();
        _opacity = {1.f};
        _textures.clear();
    }
    const std::vector<PaintQuad>& Quads() const { return _quads; }

    void PushClip(Engine::Scene::Rect clip);
    void PopClip();
    void PushOpacity(float opacity) { _opacity.push_back(_opacity.back() * opacity); }
    void PopOpacity() {
        if (_opacity.size() > 1) _opacity.pop_back();
    }

    void Quad(const Engine::Render::Texture* texture, Engine::Scene::Rect rect, Engine::Scene::Vec4 uv,
              Engine::Scene::Color color);
    void Fill(Engine::Scene::Rect rect, Engine::Scene::Color color) {
        Quad(nullptr, rect, {0.f, 0.f, 1.f, 1.f}, color);
    }
    // A box with rounded corners and a border of its own colour inside its edge.
    void Box(Engine::Scene::Rect rect, float radius, Engine::Scene::Color fill, float border,
             Engine::Scene::Color borderColor);
    // A line of text in the box, vertically centred; returns the x of each character's left
    // edge and the end (for a caret), or nothing when no face is at hand.
    std::vector<float> Text(const std::string& utf8, Engine::Scene::Rect box, float size, bool bold,
                            int align, Engine::Scene::Color color);
    // Keeps a texture alive until the next Clear (glyphs held by the font anyway).
    void Keep(std::shared_ptr<Engine::Render::Texture> texture) { _textures.push_back(std::move(texture)); }

    // The width of a line of text at that size; an estimate when no face is at hand.
    static float MeasureText(const std::string& utf8, float size, bool bold);
    static float LineHeight(float size, bool bold);

private:
    void RoundedNine(Engine::Scene::Rect rect, float radius, Engine::Scene::Color color, float rim);
    std::vector<PaintQuad> _quads;
    std::vector<Engine::Scene::Rect> _clips;
    std::vector<float> _opacity{1.f};
    std::vector<std::shared_ptr<Engine::Render::Texture>> _textures;
};

}  // namespace Engine::UI::Elements
