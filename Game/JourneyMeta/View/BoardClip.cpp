/*
 * Hides map pieces that cross the HUD's bars. Edges turns two HUD anchors into heights in the
 * map's world, and Apply compares each piece's combined bounds with them.
 */
#include "Game/JourneyMeta/View/BoardClip.h"

#include "Core/UI/Layout/AnchorManager.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Canvas.h"

namespace Game::JourneyMeta::View {

namespace {

std::optional<float> EdgeOf(const char* id, const std::shared_ptr<Engine::Render::Camera>& map) {
    std::shared_ptr<Engine::Scene::Transform> anchor;
    if (!map || !Core::UI::AnchorManager::TryGetAnchor(id, anchor) || !anchor) return std::nullopt;
    auto canvas = anchor->GetComponentInParent<Engine::UI::Canvas>();
    if (!canvas) return std::nullopt;
    // The anchor lives in the canvas's space, so it goes through screen coordinates to reach the
    // map camera's world.
    const auto screen = canvas->CanvasWorldToScreen(anchor->Position());
    return map->ScreenToWorldPoint({screen.x, screen.y, 0.f}).y;
}

}  // namespace

BoardClip::Band BoardClip::Edges(const std::shared_ptr<Engine::Render::Camera>& map) {
    return {EdgeOf(ClipTopAnchor, map), EdgeOf(ClipBottomAnchor, map)};
}

void BoardClip::Apply(const Engine::Scene::GameObject& fieldRoot, const Band& band) {
    for (const auto& piece : fieldRoot.Children()) {
        const auto renderers = piece->GetComponentsInChildren<Engine::Render::Renderer>(true);
        if (renderers.empty()) continue;
        // Starts from a real renderer's box, since an empty default box could pull the origin into
        // the bounds.
        auto bounds = renderers.front()->WorldBounds();
        for (const auto& renderer : renderers) bounds.Encapsulate(renderer->WorldBounds());
        // Touching an edge counts as inside: with top at 4, a piece reaching 4 is drawn and one
        // reaching 4.1 is hidden.
        const bool inside =
            (!band.top || bounds.Max().y <= *band.top) && (!band.bottom || bounds.Min().y >= *band.bottom);
        for (const auto& renderer : renderers) renderer->SetVisible(inside);
    }
}

}  // namespace Game::JourneyMeta::View
