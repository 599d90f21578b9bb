#pragma once

#include <memory>

#include "Engine/Scene/Math.h"

namespace Engine::Scene {
class GameObject;
}

namespace Game::Leaderboards {

// The leaderboard view's rows and the view itself, drawn from shapes; the tournament screens
// place the view with Build.
class LeaderboardViewTemplates {
public:
    static constexpr const char* RowAddress = "Leaderboards/Row";
    static constexpr const char* PlayerRowAddress = "Leaderboards/PlayerRow";
    static constexpr const char* ViewAddress = "Leaderboards/View";
    // The sound of the floating row reaching its new place.
    static constexpr const char* PlaceChangeSound = "b7a10000000040000000000000000104";
    static constexpr float RowHeight = 150.f;

    static void Register();
    // A view of that size under the parent, centred.
    static std::shared_ptr<Engine::Scene::GameObject> Build(
        const std::shared_ptr<Engine::Scene::GameObject>& parent, Engine::Scene::Vec2 size);
};

}  // namespace Game::Leaderboards
