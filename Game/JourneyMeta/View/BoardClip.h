#pragma once

#include <memory>
#include <optional>

namespace Engine::Render {
class Camera;
}
namespace Engine::Scene {
class GameObject;
}

namespace Game::JourneyMeta::View {

// Keeps the map's pieces out from under the home HUD's bars: the map is world sprites drawn
// under the interface, so a cell scrolled up would slide beneath the counters. The band is
// marked by two anchors of the HUD (ClipTopAnchor under the counters, ClipBottomAnchor above
// the play button); a piece (a cell or a track, a child of the field root) that reaches past
// either edge is not drawn at all, so no number shows half under a bar. Without an anchor
// that side is open. Main thread only.
struct BoardClip {
    static constexpr const char* ClipTopAnchor = "map_clip_top";
    static constexpr const char* ClipBottomAnchor = "map_clip_bottom";

    // The band's edges in the map's world (the gameplay camera's), from the anchors' places
    // on the screen; a missing anchor, canvas or camera leaves that edge open.
    struct Band {
        std::optional<float> top;
        std::optional<float> bottom;
    };
    static Band Edges(const std::shared_ptr<Engine::Render::Camera>& map);

    // Each child of the field root is drawn only while all of its renderers lie in the band.
    static void Apply(const Engine::Scene::GameObject& fieldRoot, const Band& band);
};

}  // namespace Game::JourneyMeta::View
