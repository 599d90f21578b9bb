/*
 * Turns a string into glyph quads inside the object's rectangle and adds them to a draw list.
 * Populate picks a font size with FitSize, gets the glyphs from Layout in whole pixels, scales
 * them back to canvas units, lets the modifiers change them and draws outlines and then glyphs.
 * Measure repeats the same placement without drawing, so a change to the alignment or rounding in
 * one has to be made in the other. Layout keeps its last few results, and a reference it returns
 * holds good only until a later call adds or drops an entry.
 */
#include "Engine/UI/Text.h"

#include <cmath>

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"

namespace Engine::UI {

using Engine::Render::GlyphQuad;
using Engine::Render::TextAlign;
using Engine::Scene::Rect;
using Engine::Scene::Vec2;
using Engine::Scene::Vec3;

void Text::SetText(std::string text) {
    // Setting the same text again neither marks the graphic as changed nor raises the event.
    // Otherwise the event comes last, so a listener already reads the new text.
    if (text == _text) return;
    _text = std::move(text);
    MarkChanged();
    TextChanged.Invoke();
}

Engine::Render::TextStyle Text::StyleAt(int size) const {
    Engine::Render::TextStyle style;
    style.style = _style;
    style.size = size;
    // Alpha is left at full here and multiplied in by Populate, so fading a text does not need a
    // new layout.
    style.color = Engine::Render::ToRgba8(_color.WithAlpha(1.f));
    style.wrap = _wrap;
    style.richText = _rich;
    style.lineSpacing = _lineSpacing;
    // The alignment counts row by row, three to a row: value 5 is column 5 % 3 = 2, right, and row
    // 5 / 3 = 1, middle.
    int column = static_cast<int>(_alignment) % 3;
    style.align = column == 0 ? TextAlign::Left : column == 1 ? TextAlign::Center : TextAlign::Right;
    return style;
}

const Engine::Render::TextLayoutResult& Text::Layout(int pixels, float maxWidth) const {
    auto style = StyleAt(pixels);
    // Packs the style into separate bit ranges: style from 0, align from 4, wrap at 8, rich text
    // at 9, colour from 16 to 39 and line spacing from 40. A spacing of 1.25 is stored as 1250, so
    // spacings that round to the same thousandth share a layout.
    std::uint64_t key =
        static_cast<std::uint64_t>(style.style) | (static_cast<std::uint64_t>(style.align) << 4) |
        (static_cast<std::uint64_t>(style.wrap) << 8) | (static_cast<std::uint64_t>(style.richText) << 9) |
        (static_cast<std::uint64_t>(style.color.r) << 16) |
        (static_cast<std::uint64_t>(style.color.g) << 24) |
        (static_cast<std::uint64_t>(style.color.b) << 32) |
        (static_cast<std::uint64_t>(std::lround(style.lineSpacing * 1000.f)) << 40);
    for (auto& cached : _layouts)
        if (cached.pixels == pixels && cached.maxWidth == maxWidth && cached.styleKey == key &&
            cached.text == _text)
            return cached.result;
    // Keeps four layouts and drops the one added first. A hit does not move an entry back, so this
    // is not least recently used.
    if (_layouts.size() >= 4) _layouts.erase(_layouts.begin());
    _layouts.push_back({_text, pixels, maxWidth, key, Engine::Render::LayoutText(_text, style, maxWidth)});
    return _layouts.back().result;
}

int Text::FitSize(Rect rect, float pixelScale) const {
    if (!_autoSize) return _size;
    // Cleans up the limits: the minimum is at least 1 and the maximum at least the minimum. As
    // best starts at the minimum, a text that fits at no size gets that one and overflows.
    int lo = std::max(1, _minSize), hi = std::max(lo, _maxSize), best = lo;
    // Binary search, which relies on larger sizes not fitting once a smaller one does not. With
    // limits 10 and 40 and 30 the largest that fits, it tries 25, 33, 29, 31 and 30.
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        int pixels = std::max(1, static_cast<int>(std::lround(mid * pixelScale)));
        const auto& layout = Layout(pixels, _wrap ? rect.width * pixelScale : 0.f);
        // Half a pixel of slack, so rounding does not reject a size that fits exactly.
        bool fits = layout.width <= rect.width * pixelScale + 0.5f &&
                    layout.height <= rect.height * pixelScale + 0.5f;
        if (fits) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

Text::Extent Text::Measure(float pixelScale) const {
    Extent extent;
    auto rectTransform = GetRectTransform();
    if (!rectTransform || _text.empty()) return extent;
    Rect rect = rectTransform->GetRect();
    pixelScale = pixelScale > 0.f ? pixelScale : 1.f;
    extent.size = FitSize(rect, pixelScale);
    int pixels = std::max(1, static_cast<int>(std::lround(extent.size * pixelScale)));
    const auto& layout = Layout(pixels, _wrap ? rect.width * pixelScale : 0.f);
    float inv = 1.f / pixelScale;
    float width = layout.width * inv, height = layout.height * inv;
    int column = static_cast<int>(_alignment) % 3, row = static_cast<int>(_alignment) / 3;
    // Places the box by its measured width even when wrapping, where the glyphs are already
    // aligned inside the layout's own width.
    float left = rect.x + (column == 0   ? 0.f
                           : column == 1 ? (rect.width - width) * 0.5f
                                         : rect.width - width);
    // y grows upwards, so this is the upper edge. In a rectangle from 0 to 100, a text 40 high and
    // centred has its top at (100 + 40) / 2 = 70 and its bottom at 30.
    float top = row == 0 ? rect.YMax() : row == 1 ? rect.y + (rect.height + height) * 0.5f : rect.y + height;
    extent.box = Rect{left, top - height, width, height};
    extent.lines = layout.lineCount;
    extent.brokeWord = layout.brokeWord;
    extent.fits = width <= rect.width + 0.5f && height <= rect.height + 0.5f;
    return extent;
}

void Text::Populate(Engine::Render::DrawList& list, float alpha, float pixelScale) {
    auto rectTransform = GetRectTransform();
    if (!rectTransform || _text.empty()) {
        // Gives up the glyph textures of the previous text, which these quads hold.
        _lastQuads.clear();
        return;
    }
    Rect rect = rectTransform->GetRect();
    pixelScale = pixelScale > 0.f ? pixelScale : 1.f;
    _resolvedSize = FitSize(rect, pixelScale);
    // Glyphs are rendered at the size they are shown at, then scaled back to canvas units.
    int pixels = std::max(1, static_cast<int>(std::lround(_resolvedSize * pixelScale)));
    const auto& layout = Layout(pixels, _wrap ? rect.width * pixelScale : 0.f);
    float inv = 1.f / pixelScale;
    float width = layout.width * inv, height = layout.height * inv;
    int column = static_cast<int>(_alignment) % 3, row = static_cast<int>(_alignment) / 3;
    // Without wrapping the layout has no box, so the horizontal alignment is applied here.
    float offsetX = 0.f;
    if (!_wrap) offsetX = column == 0 ? 0.f : column == 1 ? (rect.width - width) * 0.5f : rect.width - width;
    float top = row == 0 ? rect.YMax() : row == 1 ? rect.y + (rect.height + height) * 0.5f : rect.y + height;

    // A copy, because the scaling and the modifiers below would otherwise change the cached layout
    // that later calls reuse.
    std::vector<GlyphQuad> quads = layout.quads;
    for (auto& quad : quads) {
        // From layout pixels (top left, y down) to local space (lower left corner of the quad).
        quad.x = rect.x + offsetX + quad.x * inv;
        quad.width *= inv;
        quad.height *= inv;
        // Needs the height already scaled above. With top 70, inv 0.5 and a glyph 10 px down and
        // 20 px high, this gives 70 - 5 - 10 = 55.
        quad.y = top - quad.y * inv - quad.height;
    }
    if (_modifier) _modifier(quads);
    // Also holds the glyph textures of what was drawn, which the UI system keeps by pointer.
    _lastQuads = quads;
    // Corners run from lower left through upper left and upper right to lower right, the order a
    // vertex modifier sees.
    const auto plainCorners = [](const GlyphQuad& quad) -> CharVertices {
        return {Vec3{quad.x, quad.y, 0.f}, Vec3{quad.x, quad.y + quad.height, 0.f},
                Vec3{quad.x + quad.width, quad.y + quad.height, 0.f}, Vec3{quad.x + quad.width, quad.y, 0.f}};
    };
    std::vector<CharVertices> vertices;
    vertices.reserve(quads.size());
    for (const auto& quad : quads) vertices.push_back(plainCorners(quad));
    if (_vertexModifier) {
        _vertexModifier(quads, vertices);
        // A modifier that drops or adds entries gets the plain corners drawn instead.
        if (vertices.size() != quads.size()) {
            vertices.clear();
            for (const auto& quad : quads) vertices.push_back(plainCorners(quad));
        }
    }
    float a = _color.a * alpha;
    if (_outlineWidth > 0.f) {
        // The glyph drawn in the outline colour at eight offsets, under the glyph itself.
        auto outline = Engine::Render::ToRgba8(_outlineColor.WithAlpha(_outlineColor.a * a));
        // The diagonals use d times the sine of 45 degrees, so all eight copies lie equally far
        // out: a width of 2 gives 1.414 on each axis.
        const float d = _outlineWidth, k = _outlineWidth * 0.7071f;
        const Vec2 offsets[8] = {{d, 0.f}, {-d, 0.f}, {0.f, d}, {0.f, -d},
                                 {k, k},   {k, -k},   {-k, k},  {-k, -k}};
        // All outlines are added before the first glyph, so the outline of one letter cannot cover
        // the letter next to it.
        for (std::size_t i = 0; i < quads.size(); ++i) {
            const auto& quad = quads[i];
            if (!quad.texture || outline.a == 0) continue;
            for (auto offset : offsets) {
                const Vec3 shift{offset.x, offset.y, 0.f};
                const auto& v = vertices[i];
                // AddQuad takes the corners the other way round, starting at the lower left and
                // going to the lower right, hence 0, 3, 2, 1.
                Vec3 corners[4] = {v[0] + shift, v[3] + shift, v[2] + shift, v[1] + shift};
                list.AddQuad(quad.texture.get(), corners, outline, {0.f, 0.f, 1.f, 1.f});
            }
        }
    }
    for (std::size_t i = 0; i < quads.size(); ++i) {
        const auto& quad = quads[i];
        if (!quad.texture) continue;
        auto color = quad.color;
        // Works from the glyph's own alpha, so a glyph may be fainter than the rest of the text.
        // The product is cut to a whole number: 255 * 0.5 gives 127.
        color.a = static_cast<std::uint8_t>(std::clamp(color.a * a, 0.f, 255.f));
        if (color.a == 0) continue;
        const auto& v = vertices[i];
        Vec3 corners[4] = {v[0], v[3], v[2], v[1]};
        list.AddQuad(quad.texture.get(), corners, color, {0.f, 0.f, 1.f, 1.f});
    }
}

// Measures at the set size with no width limit and at a pixel scale of 1, leaving automatic sizing
// out of it.
Vec2 Text::PreferredSize() const {
    const auto& layout = Layout(_size, 0.f);
    return {layout.width, layout.height};
}

float Text::PreferredHeightFor(float width) const {
    return Layout(_size, _wrap ? width : 0.f).height;
}

}  // namespace Engine::UI
