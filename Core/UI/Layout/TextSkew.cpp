/*
 * Shears each character's quad horizontally about the middle of its own baseline, through a vertex
 * modifier that sits on the label while the component is enabled. Update copies a changed public
 * angle into the private one, and the modifier reads only that copy.
 */
#include "Core/UI/Layout/TextSkew.h"

#include <cmath>
#include <numbers>

#include "Core/UI/Base/FloatCompare.h"

namespace Core::UI {

using Engine::UI::Text;

void TextSkew::Skew(std::vector<Text::CharVertices>& vertices, float degrees) {
    // At 45 degrees the slope is 1: a corner 10 above the baseline moves 10 right, one on it
    // stays.
    const float slope = std::tan(degrees * std::numbers::pi_v<float> / 180.f);
    for (auto& quad : vertices) {
        // Around the middle of the character's baseline.
        const float midX = (quad[0].x + quad[2].x) * 0.5f;
        const float baseline = quad[0].y;
        for (auto& v : quad) {
            const float x = v.x - midX, y = v.y - baseline;
            v.x = x + y * slope + midX;
        }
    }
}

void TextSkew::SetDirty() {
    _dirty = true;
    _angle = Angle;
}

void TextSkew::Awake() {
    if (!Text) Text = GetComponent<Engine::UI::Text>();
    _angle = Angle;
}

void TextSkew::OnEnable() {
    if (!Text) return;
    // The component holds the label and the label holds this closure, so a strong capture would
    // close an ownership cycle.
    std::weak_ptr<TextSkew> weak = SharedFromThis<TextSkew>();
    Text->SetVertexModifier(
        [weak](const std::vector<Engine::Render::GlyphQuad>&, std::vector<Text::CharVertices>& v) {
            auto self = weak.lock();
            if (!self) return;
            self->_dirty = false;
            Skew(v, self->_angle);
        });
}

void TextSkew::Update() {
    if (!FloatCompare::Approximately(Angle, _angle)) SetDirty();
}

void TextSkew::OnDisable() {
    if (Text) Text->SetVertexModifier(nullptr);
}

void TextSkew::OnDestroy() {
    Text.reset();
}

}  // namespace Core::UI
