/*
 * Turns boxes, borders and text into a flat list of tinted, textured quads. Every shape ends in
 * Quad, which applies the current opacity, drops what cannot be seen and cuts the rest to the
 * current clip. Clips and opacities are stacks whose top already combines all the levels below it,
 * so pushes and pops must pair up around the content they affect. Order in the list is the order
 * of the calls.
 */
#include "Engine/UI/Elements/Painter.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "Engine/Render/DrawList.h"
#include "Engine/Render/ShapeTextures.h"

namespace Engine::UI::Elements {

using Engine::Scene::Color;
using Engine::Scene::Rect;
using Engine::Scene::Vec4;

namespace {

// Rectangles that do not meet give a width or height of 0, never a negative one, and Quad then
// discards everything under such a clip.
Rect Intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// A white rounded square of that corner radius, drawn as nine slices and tinted; with a
// rim width, only its rim (a border around a transparent middle).
const Engine::Render::Texture* Corner(int radius, int rim = 0) {
    // Entries are never removed, so the raw texture pointers stored in the quads stay valid.
    // Whole-pixel keys let boxes of many sizes share one texture.
    static std::map<std::pair<int, int>, std::shared_ptr<Engine::Render::Texture>> cache;
    auto& texture = cache[{radius, rim}];
    if (!texture) {
        // Two corners plus two texels of middle to stretch: radius 8 gives an 18x18 texture. A rim
        // wider than the radius sets the corner size instead, so that the whole rim fits in the
        // outer slices.
        int size = std::max(radius, rim) * 2 + 2;
        Engine::Render::Rgba8 white{255, 255, 255, 255};
        texture = rim > 0 ? Engine::Render::ShapeTextures::RoundedRect(size, size, static_cast<float>(radius),
                                                                       {255, 255, 255, 0}, white,
                                                                       static_cast<float>(rim))
                          : Engine::Render::ShapeTextures::RoundedRect(size, size, static_cast<float>(radius),
                                                                       white);
    }
    return texture.get();
}

// Faces are requested in whole pixels and at least 1, so 13.6 uses the 14-pixel face.
std::shared_ptr<Engine::Render::Font> FaceFor(float size, bool bold) {
    int pixels = std::max(1, static_cast<int>(std::lround(size)));
    return Engine::Render::Font::Get(
        bold ? Engine::Render::FontStyle::Bold : Engine::Render::FontStyle::Regular, pixels);
}

}  // namespace

// Stores the intersection with the enclosing clip, so a nested clip can only narrow the area and
// Quad need look at the top entry alone.
void Painter::PushClip(Rect clip) {
    _clips.push_back(_clips.empty() ? clip : Intersect(_clips.back(), clip));
}

void Painter::PopClip() {
    if (!_clips.empty()) _clips.pop_back();
}

void Painter::Quad(const Engine::Render::Texture* texture, Rect rect, Vec4 uv, Color color) {
    // The top of the stack is the product of all pushed opacities. The stack keeps its first entry
    // of 1, so back() always has something to read.
    color.a *= _opacity.back();
    // Rejecting empty rectangles here also keeps the divisions by width and height below from
    // dividing by zero.
    if (color.a <= 0.f || rect.width <= 0.f || rect.height <= 0.f) return;
    if (!_clips.empty()) {
        Rect clipped = Intersect(rect, _clips.back());
        if (clipped.width <= 0.f || clipped.height <= 0.f) return;
        // Keeps the texture where it was: the uvs shrink with the rectangle.
        float du = (uv.z - uv.x) / rect.width, dv = (uv.w - uv.y) / rect.height;
        // A quad from x 0 to 100 with u from 0 to 1, clipped to start at 25, gets u from 0.25 to
        // 1, so the image is cut and not squeezed.
        uv = {uv.x + (clipped.x - rect.x) * du, uv.y + (clipped.y - rect.y) * dv,
              uv.x + (clipped.XMax() - rect.x) * du, uv.y + (clipped.YMax() - rect.y) * dv};
        rect = clipped;
    }
    _quads.push_back({texture, rect, uv, Engine::Render::ToRgba8(color)});
}

// Draws the corners at their own size and stretches the edges and the middle. A rim of 0 means a
// filled shape.
void Painter::RoundedNine(Rect rect, float radius, Color color, float rim) {
    // A radius beyond half the shorter side becomes that half: 999 on a 40x20 box gives 10, a pill
    // shape.
    radius = std::min({radius, rect.width * 0.5f, rect.height * 0.5f});
    int r = static_cast<int>(std::ceil(std::max(0.f, radius)));
    // A thin border still shows, as any positive rim becomes at least 1 pixel.
    int b = rim > 0.f ? std::max(1, static_cast<int>(std::lround(rim))) : 0;
    if (r == 0 && b == 0) {
        Fill(rect, color);
        return;
    }
    const auto* texture = Corner(r, b);
    // slice is the corner's size on screen and edge its share of the texture. On a box too small
    // for two corners, slice falls to half the side, so the corners are squeezed instead of
    // overlapping, and Quad drops the empty middle.
    float slice = static_cast<float>(std::max(r, b));
    slice = std::min({slice, rect.width * 0.5f, rect.height * 0.5f});
    float size = static_cast<float>(texture->Width());
    float edge = static_cast<float>(std::max(r, b)) / size, middle = 1.f - edge;
    float xs[4] = {rect.x, rect.x + slice, rect.XMax() - slice, rect.XMax()};
    float ys[4] = {rect.y, rect.y + slice, rect.YMax() - slice, rect.YMax()};
    float us[4] = {0.f, edge, middle, 1.f};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            Quad(texture, Rect::MinMax(xs[i], ys[j], xs[i + 1], ys[j + 1]),
                 {us[i], us[j], us[i + 1], us[j + 1]}, color);
}

// The fill goes in before the border. A border of no width or with a transparent colour takes no
// room, and the fill then covers the whole rectangle.
void Painter::Box(Rect rect, float radius, Color fill, float border, Color borderColor) {
    bool bordered = border > 0.f && borderColor.a > 0.f;
    if (fill.a > 0.f) {
        // The fill inside the border, so that a translucent border does not darken it.
        Rect inner = bordered
                         ? Rect{rect.x + border, rect.y + border, std::max(0.f, rect.width - 2.f * border),
                                std::max(0.f, rect.height - 2.f * border)}
                         : rect;
        // Reducing the radius by the border keeps both curves concentric: radius 8 with border 2
        // fills with radius 6.
        RoundedNine(inner, bordered ? std::max(0.f, radius - border) : radius, fill, 0.f);
    }
    if (bordered) RoundedNine(rect, radius, borderColor, border);
}

// Returns one edge more than there are characters. Clipping may drop glyph quads but not edges, so
// a caret position is known even for text scrolled out of view.
std::vector<float> Painter::Text(const std::string& utf8, Rect box, float size, bool bold, int align,
                                 Color color) {
    std::vector<float> edges;
    auto face = FaceFor(size, bold);
    if (!face) return edges;
    auto text = Engine::Render::DecodeUtf8(utf8);
    // The full width is needed before the first glyph can be placed for centred or right-aligned
    // text.
    float width = 0.f;
    std::vector<float> advances;
    advances.reserve(text.size());
    for (char32_t c : text) {
        advances.push_back(static_cast<float>(face->GetGlyph(c).advance));
        width += advances.back();
    }
    float x = box.x;
    // Text of width 60 in a box of 100 starts 20 in. Text wider than the box sticks out equally on
    // both sides. Values other than 1 and 2 align left.
    if (align == 1) x = box.x + (box.width - width) * 0.5f;
    if (align == 2) x = box.XMax() - width;
    float y = box.y + (box.height - static_cast<float>(face->LineHeight())) * 0.5f;
    for (std::size_t i = 0; i < text.size(); ++i) {
        edges.push_back(x);
        const auto& glyph = face->GetGlyph(text[i]);
        if (glyph.texture)
            Quad(glyph.texture.get(),
                 {x, y, static_cast<float>(glyph.width), static_cast<float>(glyph.height)},
                 {0.f, 0.f, 1.f, 1.f}, color);
        x += advances[i];
    }
    edges.push_back(x);
    return edges;
}

// Without a face, ten characters at size 20 are estimated at 110 pixels.
float Painter::MeasureText(const std::string& utf8, float size, bool bold) {
    if (auto face = FaceFor(size, bold)) return static_cast<float>(face->MeasureWidth(utf8));
    return static_cast<float>(Engine::Render::DecodeUtf8(utf8).size()) * size * 0.55f;
}

float Painter::LineHeight(float size, bool bold) {
    if (auto face = FaceFor(size, bold)) return static_cast<float>(face->LineHeight());
    return std::ceil(size * 1.17f);
}

}  // namespace Engine::UI::Elements
