#pragma once

#include <memory>

#include "Core/Interface/Items/ItemReference.h"
#include "Engine/Scene/Math.h"

namespace Core::Items::UI {
class ItemWidget;
class ItemWidgetWithNotice;
class RechargeableWidget;
}  // namespace Core::Items::UI
namespace Engine::Scene {
class GameObject;
}

namespace Game::HUD {

// The coins and lives counters that the level and home HUDs show, over the items the game
// ships. Each is placed at `position` from `anchor` of its parent, pivoted at its centre, in
// the look of Core::Items::UI::ItemCounters.
class HUDCounters {
public:
    static constexpr const char* CoinsItem = "c01e5000000040000000000000000001";
    static constexpr const char* LivesItem = "11fe5000000040000000000000000003";
    static constexpr const char* GemsItem = "9e350000000040000000000000000002";
    // What a tap on the level's coins counter says, with coins held and without.
    static constexpr const char* CoinsNotice = "core.hud.coins.notice";
    static constexpr const char* CoinsNoticeEmpty = "core.hud.coins.notice.empty";

    HUDCounters() = delete;

    static Core::Interface::Items::ItemReference Coins();
    static Core::Interface::Items::ItemReference Lives();
    static Core::Interface::Items::ItemReference Gems();

    // With `hudButton` the HUD puts a round button of its own on the pill's right end (see
    // Core::Items::UI::CounterLook).
    static std::shared_ptr<Core::Items::UI::ItemWidget> AddCoins(
        const std::shared_ptr<Engine::Scene::GameObject>& parent, Engine::Scene::Vec2 anchor,
        Engine::Scene::Vec2 position, bool hudButton = false);
    // The coins counter whose tap says what coins are for.
    static std::shared_ptr<Core::Items::UI::ItemWidgetWithNotice> AddCoinsWithNotice(
        const std::shared_ptr<Engine::Scene::GameObject>& parent, Engine::Scene::Vec2 anchor,
        Engine::Scene::Vec2 position);
    static std::shared_ptr<Core::Items::UI::RechargeableWidget> AddLives(
        const std::shared_ptr<Engine::Scene::GameObject>& parent, Engine::Scene::Vec2 anchor,
        Engine::Scene::Vec2 position, bool hudButton = false);
    // Gems have no counter of their own: bought gems fly to the shop button that sells them.
    static void AddGemsTarget(const std::shared_ptr<Engine::Scene::GameObject>& shopButton);
};

}  // namespace Game::HUD
