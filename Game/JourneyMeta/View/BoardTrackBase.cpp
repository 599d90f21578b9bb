/*
 * Names the track states and places a track piece, mirroring it for even levels.
 */
#include "Game/JourneyMeta/View/BoardTrackBase.h"

#include "Engine/Scene/Transform.h"

namespace Game::JourneyMeta::View {

const char* ToString(TrackViewState state) {
    switch (state) {
        case TrackViewState::Inactive:
            return "Inactive";
        case TrackViewState::Active:
            return "Active";
        case TrackViewState::Hide:
            return "Hide";
    }
    return "Inactive";
}

void BoardTrackBase::Place(bool even, Engine::Scene::Vec3 position) {
    auto transform = GetTransform();
    // Flips the current sign rather than setting one, so placing the same piece twice as even
    // would turn it back: 1 becomes -1, then 1.
    if (even) {
        auto scale = transform->LocalScale();
        scale.x = -scale.x;
        transform->SetLocalScale(scale);
    }
    transform->SetLocalPosition(position);
}

}  // namespace Game::JourneyMeta::View
