/*
 * Bends a label's character corners onto a circle by registering a vertex modifier on the label.
 * Start finds the label, derives a radius from the text width if none was set, and installs the
 * modifier; when the label runs it, Map rewrites the corners in place. The setters only store a
 * value and mark the component dirty, and the modifier clears that mark. Pivot, signed radius and
 * angle define the circle, and Center, AngleOf and Map must agree on their signs.
 */
#include "Core/UI/Layout/TextCircleCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "Engine/Render/DrawList.h"

namespace Core::UI {

using Engine::Scene::Vec2;
using Engine::Scene::Vec3;
using Engine::UI::Text;

namespace {
constexpr float Pi = std::numbers::pi_v<float>;
constexpr float Deg2Rad = Pi / 180.f;
}  // namespace

void TextCircleCurve::SetPivot(Vec2 pivot) {
    const Vec2 d = pivot - _pivot;
    // The squared distance is compared, so moves shorter than 0.00001 are ignored.
    if (d.x * d.x + d.y * d.y < 1e-10f) return;
    _pivot = pivot;
    SetDirty(DirtyMode::FullRebuild);
}

void TextCircleCurve::SetRadius(float radius) {
    if (radius == _radius) return;
    _radius = radius;
    SetDirty(DirtyMode::FullRebuild);
}

void TextCircleCurve::SetAngle(float angle) {
    if (angle == _angle) return;
    _angle = angle;
    SetDirty(DirtyMode::FullRebuild);
}

void TextCircleCurve::SetAllowDeformation(bool allow) {
    if (allow == _allowDeformation) return;
    _allowDeformation = allow;
    SetDirty(DirtyMode::FullRebuild);
}

Vec2 TextCircleCurve::Center() const {
    // At angle 0 the centre lies straight above the pivot for a positive radius and, through the
    // sign of _radius, below it for a negative one.
    const float theta = (_angle + 90.f) * Deg2Rad;
    return _pivot + Vec2{std::cos(theta), std::sin(theta)} * _radius;
}

void TextCircleCurve::SetCenter(Vec2 center) {
    const Vec2 d = center - _pivot;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // A centre on the pivot has no direction; skipping the division keeps NaN out of the angle,
    // and the radius becomes zero.
    const Vec2 u = length > 0.f ? Vec2{d.x / length, d.y / length} : d;
    const float sign = _radius >= 0.f ? 1.f : -1.f;
    float a = std::atan2(u.y, u.x) / Deg2Rad - 90.f;
    // A negative radius places the centre opposite to the angle's direction, so the angle needs a
    // half turn to reach the same point. The sum can then go up to 270, which the next step brings
    // to -90.
    if (sign < 0.f) a += 180.f;
    if (a > 180.f) a -= 360.f;
    SetAngle(a);
    SetRadius(sign * length);
}

void TextCircleCurve::SetDirty(DirtyMode mode) {
    // The label draws afresh every frame, so a change needs no further request.
    _dirty = mode;
}

float TextCircleCurve::AngleOf(float x) const {
    // This is the direction from the centre back to the pivot for a positive radius. The perimeter
    // keeps the radius' sign, so a negative radius runs the text the other way round.
    const float start = (_angle - 90.f) * Deg2Rad;
    const float perimeter = _radius * 2.f * Pi;
    // A zero radius would divide by zero below, so every x gets the start angle.
    if (std::fabs(perimeter) <= std::numeric_limits<float>::denorm_min()) return start;
    return start + (x - _pivot.x) / perimeter * 2.f * Pi;
}

Vec3 TextCircleCurve::RotatePoint(Vec3 point, float& angle) const {
    angle = AngleOf(point.x);
    const Vec2 c = Center();
    // Height above the baseline moves a point towards the centre of a bowl and away from that of
    // an arch: 100 - 20 = 80, but -100 - 20 = -120.
    const float r = _radius - point.y;
    return {c.x + std::cos(angle) * r, c.y + std::sin(angle) * r, 0.f};
}

void TextCircleCurve::Map(std::vector<Text::CharVertices>& vertices) const {
    const Vec2 c = Center();
    for (auto& quad : vertices) {
        if (_allowDeformation) {
            for (auto& v : quad) {
                float unused = 0.f;
                v = RotatePoint(v, unused);
            }
            continue;
        }
        const Vec3 m = (quad[0] + quad[1] + quad[2] + quad[3]) * 0.25f;
        const float phi = AngleOf(m.x);
        const float r = _radius - m.y;
        const Vec3 anchor{c.x + std::cos(phi) * r, c.y + std::sin(phi) * r, 0.f};
        // At the pivot with angle 0, phi is -90 degrees and the turn is 0, so the character stays
        // upright.
        const float turn = phi + Pi * 0.5f;
        const float cs = std::cos(turn), sn = std::sin(turn);
        for (auto& v : quad) {
            const Vec3 rel = v - m;
            v = {anchor.x + rel.x * cs - rel.y * sn, anchor.y + rel.x * sn + rel.y * cs, anchor.z + rel.z};
        }
    }
}

void TextCircleCurve::Install() {
    if (!_text) return;
    // The label keeps the modifier and this component keeps the label. A strong pointer in the
    // lambda would close that cycle and neither would be freed.
    std::weak_ptr<TextCircleCurve> weak = SharedFromThis<TextCircleCurve>();
    _text->SetVertexModifier(
        [weak](const std::vector<Engine::Render::GlyphQuad>&, std::vector<Text::CharVertices>& v) {
            auto self = weak.lock();
            if (!self) return;
            self->_dirty = DirtyMode::None;
            self->Map(v);
        });
}

void TextCircleCurve::Start() {
    if (_text) return;
    _text = GetComponent<Engine::UI::Text>();
    if (!_text) return;
    if (_radius == 0.f) {
        // A quarter circle over the text's width, as an arch.
        Engine::Render::DrawList scratch;
        // The width has to come from the unbent text, so no modifier may run while measuring.
        _text->SetVertexModifier(nullptr);
        _text->Populate(scratch, 1.f, 1.f);
        float low = std::numeric_limits<float>::max(), high = std::numeric_limits<float>::lowest();
        for (const auto& quad : _text->TextInfo()) {
            if (!quad.texture) continue;
            low = std::min(low, quad.x);
            high = std::max(high, quad.x + quad.width);
        }
        // Without a textured quad, low stays above high and the radius stays 0. A width of 100
        // gives about -63.7.
        if (low <= high) _radius = (low - high) * 2.f / Pi;
    }
    // An OnEnable that ran before the label was found installed nothing, so it is made up for
    // here.
    if (IsActiveAndEnabled()) Install();
}

void TextCircleCurve::OnEnable() {
    Install();
}

void TextCircleCurve::OnDisable() {
    if (_text) _text->SetVertexModifier(nullptr);
}

void TextCircleCurve::OnDestroy() {
    _text.reset();
}

}  // namespace Core::UI
