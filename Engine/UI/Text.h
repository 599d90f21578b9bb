#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Render/Font.h"
#include "Engine/Runtime/Signal.h"
#include "Engine/UI/Graphic.h"

namespace Engine::UI {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// A rich text label laid out in its rect. Every character is its own quad; a geometry
// modifier may move, tint or hide them before they are drawn (and sees the positions
// the label drew last, in TextInfo).
class Text : public Graphic {
public:
    using GlyphModifier = std::function<void(std::vector<Engine::Render::GlyphQuad>& quads)>;
    // The corners of one drawn character in local space: bottom left, top left, top right,
    // bottom right.
    using CharVertices = std::array<Engine::Scene::Vec3, 4>;
    // Moves the corners of the characters (bends, slants) after the glyph modifier; one
    // entry per quad, in the order of the quads.
    using VertexModifier = std::function<void(const std::vector<Engine::Render::GlyphQuad>& quads,
                                              std::vector<CharVertices>& vertices)>;

    const std::string& GetText() const { return _text; }
    // Announces TextChanged when the text differs.
    void SetText(std::string text);
    Engine::Render::FontStyle GetFontStyle() const { return _style; }
    void SetFontStyle(Engine::Render::FontStyle style) {
        _style = style;
        MarkChanged();
    }
    int FontSize() const { return _size; }
    void SetFontSize(int size) {
        size = size < 1 ? 1 : size;
        if (_size == size) return;
        _size = size;
        MarkChanged();
    }
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor anchor) {
        _alignment = anchor;
        MarkChanged();
    }
    bool Wrap() const { return _wrap; }
    void SetWrap(bool wrap) {
        _wrap = wrap;
        MarkChanged();
    }
    bool RichText() const { return _rich; }
    void SetRichText(bool rich) {
        _rich = rich;
        MarkChanged();
    }
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing) {
        _lineSpacing = spacing;
        MarkChanged();
    }
    // Picks the largest size between min and max at which the text fits its rect.
    bool AutoSize() const { return _autoSize; }
    void SetAutoSize(bool on, int minSize = 10, int maxSize = 72) {
        _autoSize = on;
        _minSize = minSize;
        _maxSize = maxSize;
        MarkChanged();
    }
    int AutoSizeMin() const { return _minSize; }
    int AutoSizeMax() const { return _maxSize; }
    // The size used by the last layout (the auto size, or FontSize).
    int ResolvedFontSize() const { return _resolvedSize; }

    // A dark edge around every glyph (titles), in canvas pixels; 0 for none.
    void SetOutline(Engine::Scene::Color color, float width) {
        _outlineColor = color;
        _outlineWidth = width < 0.f ? 0.f : width;
        MarkChanged(false);
    }
    float OutlineWidth() const { return _outlineWidth; }

    void SetGlyphModifier(GlyphModifier modifier) {
        _modifier = std::move(modifier);
        MarkChanged(false);
    }
    void SetVertexModifier(VertexModifier modifier) {
        _vertexModifier = std::move(modifier);
        MarkChanged(false);
    }
    // Positions of the last layout, in local space (lower left origin per quad).
    const std::vector<Engine::Render::GlyphQuad>& TextInfo() const { return _lastQuads; }
    Engine::Runtime::Signal<> TextChanged;

    void Populate(Engine::Render::DrawList& list, float alpha, float pixelScale) override;
    // A modifier may animate the characters, so a modified label is drawn afresh.
    bool KeepsGeometry() const override { return !_modifier && !_vertexModifier; }
    Engine::Scene::Vec2 PreferredSize() const override;
    float PreferredHeightFor(float width) const;

    // Where the text lands in its rect as the next draw lays it out at that pixel scale: the
    // box of its lines in local space, the size picked, the line count, and whether it fits
    // the rect (what does not is cut or runs past its box on screen).
    struct Extent {
        Engine::Scene::Rect box;
        int size = 0;
        int lines = 0;
        bool fits = true;
        bool brokeWord = false;
    };
    Extent Measure(float pixelScale = 1.f) const;

private:
    Engine::Render::TextStyle StyleAt(int size) const;
    // The layout of the current text at a pixel size and width; the last few are kept,
    // since layout, sizing and drawing all ask for the same ones every frame.
    const Engine::Render::TextLayoutResult& Layout(int pixels, float maxWidth) const;
    int FitSize(Engine::Scene::Rect rect, float pixelScale) const;

    std::string _text;
    Engine::Render::FontStyle _style = Engine::Render::FontStyle::Regular;
    int _size = 44;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _wrap = true;
    bool _rich = true;
    float _lineSpacing = 1.f;
    bool _autoSize = false;
    int _minSize = 10;
    int _maxSize = 72;
    int _resolvedSize = 44;
    GlyphModifier _modifier;
    VertexModifier _vertexModifier;
    Engine::Scene::Color _outlineColor{0.1f, 0.1f, 0.2f, 1.f};
    float _outlineWidth = 0.f;
    std::vector<Engine::Render::GlyphQuad> _lastQuads;
    struct CachedLayout {
        std::string text;
        int pixels = 0;
        float maxWidth = 0.f;
        std::uint64_t styleKey = 0;
        Engine::Render::TextLayoutResult result;
    };
    mutable std::vector<CachedLayout> _layouts;
};

}  // namespace Engine::UI
