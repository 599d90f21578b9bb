/*
 * Draws the rectangle as one quad of two triangles, with the colours set on its corners so that
 * the shading between them comes from interpolation.
 */
#include "Core/Transitions/GradientImage.h"

#include "Engine/Scene/RectTransform.h"

namespace Core::Transitions {

void GradientImage::Populate(Engine::Render::DrawList& list, float alpha, float) {
    auto rect = GetRectTransform();
    if (!rect) return;
    const Engine::Scene::Rect r = rect->GetRect();
    if (r.width <= 0.f || r.height <= 0.f) return;
    // The graphic's own colour contributes its alpha and not its tint: 0.5 here, 0.5 passed in and
    // 0.8 on the top colour give 0.2.
    const float a = _color.a * alpha;
    if (a <= 0.f) return;
    const auto top = Engine::Render::ToRgba8(_top.WithAlpha(_top.a * a));
    const auto bottom = Engine::Render::ToRgba8(_bottom.WithAlpha(_bottom.a * a));
    const Engine::Render::WorldVertex vertices[4] = {
        {{r.x, r.y, 0.f}, bottom, 0.f, 0.f},
        {{r.XMax(), r.y, 0.f}, bottom, 1.f, 0.f},
        {{r.XMax(), r.YMax(), 0.f}, top, 1.f, 1.f},
        {{r.x, r.YMax(), 0.f}, top, 0.f, 1.f},
    };
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    list.Add(nullptr, vertices, 4, indices, 6);
}

}  // namespace Core::Transitions
