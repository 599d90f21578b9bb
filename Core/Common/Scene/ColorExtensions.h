#pragma once

#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Math.h"
#include "Engine/UI/Graphic.h"

namespace Core::Common {

// Colour alpha of values and of drawn elements.
class ColorExtensions {
public:
    ColorExtensions() = delete;

    static Engine::Scene::Color WithAlpha(Engine::Scene::Color color, float alpha) {
        return color.WithAlpha(alpha);
    }
    // The element's alpha becomes `fade`; red, green and blue stay.
    static void SetFade(Engine::Render::SpriteRenderer& renderer, float fade) {
        renderer.SetColor(renderer.GetColor().WithAlpha(fade));
    }
    static void SetFade(Engine::UI::Graphic& image, float fade) {
        image.SetColor(image.GetColor().WithAlpha(fade));
    }
};

}  // namespace Core::Common
