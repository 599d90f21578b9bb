/*
 * Bends a label's characters along an animation curve: each box is lifted by the curve's value at
 * its place in the label and turned to the curve's slope. OnEnable registers a vertex modifier
 * that copies the current curve and scale, reads the label's rectangle and calls Bend, which also
 * works alone on given corners. Update watches Scale only; a changed Curve is picked up the next
 * time the modifier runs.
 */
#include "Core/UI/Layout/TextCurve.h"

#include <cmath>

#include "Core/UI/Base/FloatCompare.h"
#include "Engine/Scene/RectTransform.h"

namespace Core::UI {

using Engine::Scene::Matrix4x4;
using Engine::Scene::Quaternion;
using Engine::Scene::Vec3;
using Engine::UI::Text;

void TextCurve::Bend(std::vector<Text::CharVertices>& vertices,
                     const Engine::Animation::AnimationCurve& curve, float scale, float minX, float maxX) {
    const float width = maxX - minX;
    // A label without width has nothing to sample the curve over.
    if (!(width > 0.f)) return;
    for (auto& quad : vertices) {
        // The box turns around the middle of its bottom edge, so height 0 stays on the curve.
        const Vec3 mid{(quad[0].x + quad[2].x) * 0.5f, quad[0].y, 0.f};
        const float x0 = (mid.x - minX) / width;
        const float x1 = x0 + 0.0001f;
        const float y0 = curve.Evaluate(x0) * scale;
        const float y1 = curve.Evaluate(x1) * scale;
        const Vec3 tangent{minX + x1 * width - mid.x, y1 - y0, 0.f};
        const float length = tangent.Length();
        const Vec3 unit = length > 1e-5f ? tangent / length : Vec3{};
        // The clamp keeps a rounding error above 1 from making acos return NaN. The angle carries
        // no sign, so the next line picks the direction: a slope of 45 degrees turns by 45 when
        // rising and by 315 when falling.
        const float a = std::acos(std::clamp(unit.x, -1.f, 1.f)) * 57.29578f;
        const float turn = y1 - y0 > 0.f ? a : 360.f - a;
        const Matrix4x4 matrix =
            Matrix4x4::TRS({0.f, y0, 0.f}, Quaternion::Euler(0.f, 0.f, turn), Vec3::One());
        for (auto& v : quad) {
            const Vec3 moved = matrix.MultiplyPoint3x4(Vec3{v.x - mid.x, v.y - mid.y, v.z});
            v = {moved.x + mid.x, moved.y + mid.y, v.z};
        }
    }
}

void TextCurve::Awake() {
    if (!Text) Text = GetComponent<Engine::UI::Text>();
    // Characters that stick out of the rectangle sample the curve outside 0 to 1, where these
    // modes decide the value.
    Curve.SetPreWrapMode(Engine::Animation::WrapMode::Once);
    Curve.SetPostWrapMode(Engine::Animation::WrapMode::Once);
    // Starting from the current value keeps the first Update from reporting a change.
    _lastScale = Scale;
}

void TextCurve::OnEnable() {
    if (!Text) return;
    std::weak_ptr<TextCurve> weak = SharedFromThis<TextCurve>();
    Text->SetVertexModifier([weak](const std::vector<Engine::Render::GlyphQuad>&,
                                   std::vector<Engine::UI::Text::CharVertices>& v) {
        auto self = weak.lock();
        if (!self || !self->Text) return;
        self->_dirty = false;
        self->_curveCache = self->Curve;
        self->_scaleCache = self->Scale;
        // Read on each run, so a resized label is bent over its new width.
        const auto rect = self->Text->GetRectTransform();
        if (!rect) return;
        const auto bounds = rect->GetRect();
        Bend(v, self->_curveCache, self->_scaleCache, bounds.x, bounds.x + bounds.width);
    });
}

void TextCurve::Update() {
    if (FloatCompare::Approximately(Scale, _lastScale)) return;
    _lastScale = Scale;
    SetDirty();
}

void TextCurve::OnDisable() {
    if (Text) Text->SetVertexModifier(nullptr);
}

void TextCurve::OnDestroy() {
    Text.reset();
}

}  // namespace Core::UI
