#pragma once

#include <memory>
#include <string>

#include "Engine/Scene/Math.h"

namespace Engine::Scene {
class GameObject;
}

namespace Game::Tournaments::Leagues {

// The league views drawn from shapes: podium, marker and global rows, the league board, the
// leaders block and the league ladder's row.
class LeaguesViewTemplates {
public:
    LeaguesViewTemplates() = delete;

    static constexpr const char* LeaderRowAddress = "Leagues/LeaderRow";
    static constexpr const char* ChangeRowAddress = "Leagues/ChangeRow";
    static constexpr const char* GlobalRowAddress = "Leagues/GlobalRow";
    static constexpr const char* GlobalPlayerRowAddress = "Leagues/GlobalPlayerRow";
    static constexpr const char* LeagueRowAddress = "Leagues/LeagueRow";
    // A rising chime as the player takes a podium place.
    static constexpr const char* PromotionSound = "b7a10000000040000000000000000105";
    static constexpr int TopAmount = 3;
    static constexpr int Leagues = 5;

    static void Register();
    static void Unregister();

    // The league board of that size under the parent, centred.
    static std::shared_ptr<Engine::Scene::GameObject> BuildBoard(
        const std::shared_ptr<Engine::Scene::GameObject>& parent, Engine::Scene::Vec2 size);
    // The global board, its rows marked by their place.
    static std::shared_ptr<Engine::Scene::GameObject> BuildGlobalBoard(
        const std::shared_ptr<Engine::Scene::GameObject>& parent, Engine::Scene::Vec2 size);
    // Three podium rows side by side, first in the middle, with a LeaderboardLeaderView.
    static std::shared_ptr<Engine::Scene::GameObject> BuildLeaders(
        const std::shared_ptr<Engine::Scene::GameObject>& parent, Engine::Scene::Vec2 position);
    // A podium row of its own (the leaders block and the leaders window place them).
    static std::shared_ptr<Engine::Scene::GameObject> BuildLeaderRow();
    // A league badge: a shield tinted by the league, its number in the middle and, when
    // `named`, the league's name below; its container takes the league number as state.
    static std::shared_ptr<Engine::Scene::GameObject> BuildBadge(
        const std::shared_ptr<Engine::Scene::GameObject>& parent, Engine::Scene::Vec2 position, float side,
        bool named = false);
    // A leader's card: place disc, picture, name and score, with a LeaderboardLeagueLeaderView.
    static std::shared_ptr<Engine::Scene::GameObject> BuildLeaderCard(
        const std::shared_ptr<Engine::Scene::GameObject>& parent, const std::string& name,
        Engine::Scene::Vec2 position);
    // The player's golden row with a LeaderboardUserView.
    static std::shared_ptr<Engine::Scene::GameObject> BuildPlayerRow(
        const std::shared_ptr<Engine::Scene::GameObject>& parent, const std::string& name);
};

}  // namespace Game::Tournaments::Leagues
