// The HUDs' counters over the shipped content: the level's coins counter says what coins are
// for when tapped, and gems, which no counter shows, land on the shop buttons.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Apps/Game/Composition/Tests/ComposedGame.h"
#include "Apps/Game/Composition/Tests/LevelInGame.h"
#include "Core/Interface/Localization/ILocalizationManager.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/Transaction.h"
#include "Core/Items/UI/ItemWidgetWithNotice.h"
#include "Core/UI/AnchorManager.h"
#include "Core/UI/TextNotice.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Button.h"
#include "Game/HUD/HUDCounters.h"
#include "Game/Interface/GameFlow/IGameStateGateway.h"
#include "Game/Interface/Progression/IProgressionManager.h"
#include "Game/Lives/LivesManager.h"
#include "Game/Meta/MetaHUD.h"

namespace {

using Apps::Game::Composition::Testing::ComposedGame;
using Apps::Game::Composition::Testing::Level;
using Apps::Game::Composition::Testing::LevelHUD;
using ::Game::HUD::HUDCounters;

// Where a flight of the item lands now, or null.
std::shared_ptr<Engine::Scene::Transform> LandingOf(const Core::Interface::Items::ItemReference& item) {
    Core::UI::AnchorManager::TransformPtr found;
    return Core::UI::AnchorManager::TryGetAnchor(item.AssetGUID(), found) ? found : nullptr;
}

// The texts of the notices on screen.
std::vector<std::string> Notices() {
    std::vector<std::string> texts;
    for (auto& notice : Engine::Scene::SceneManager::Instance().FindObjectsOfType<Core::UI::TextNotice>())
        if (notice->Model() && notice->Locale()) texts.push_back(notice->Locale()->Target()->GetText());
    return texts;
}

TEST(HUDCountersTest, TheLevelsCoinsCounterSaysWhatCoinsAreForAndGemsLandOnItsShopButton) {
    ComposedGame play("hud-counters-level");
    ASSERT_TRUE(play.loop.StepUntil(
        [&] { return play.game->Started() && Level(*play.game) && Level(*play.game)->IsStarted(); }));
    // Level 8: no tutorial holds its HUD.
    auto progression = play.Get<::Game::Interface::Progression::IProgressionManager>();
    for (int won = 0; won < 7; ++won) progression->LevelWin(false);
    play.Get<::Game::Lives::LivesManager>()->RecoverLives();  // as the wins would
    std::weak_ptr<::Game::Quillon::QuillonGameplayManager> first = Level(*play.game);
    Apps::Game::Composition::Testing::EnterLevel(*play.game, progression->GroupLevelID());
    ASSERT_TRUE(play.loop.StepUntil([&] {
        auto now = Level(*play.game);
        return !play.game->InTransition() && now && now != first.lock() && now->IsStarted();
    }));
    auto hud = LevelHUD(*play.game);
    ASSERT_NE(hud, nullptr);
    auto counter = hud->GetGameObject()->GetComponentInChildren<Core::Items::UI::ItemWidgetWithNotice>(true);
    ASSERT_NE(counter, nullptr);
    ASSERT_EQ(counter->Item(), HUDCounters::Coins());
    auto texts = play.Get<Core::Interface::Localization::ILocalizationManager>();

    // A new player holds coins; then none.
    auto tap = counter->GetGameObject()->GetComponent<Engine::UI::Button>();
    ASSERT_NE(tap, nullptr);
    tap->OnClick().Invoke();
    const std::string held = texts->Localize(HUDCounters::CoinsNotice, {});
    EXPECT_TRUE(play.loop.StepUntil([&] { return Notices() == std::vector<std::string>{held}; }))
        << "no notice reads \"" << held << "\"";
    EXPECT_TRUE(play.loop.StepUntil([&] { return Notices().empty(); }));
    auto items = play.Get<Core::Items::ItemManager>();
    const int coins = items->Get<Core::Items::ConsumablePack>(HUDCounters::Coins())->Amount();
    ASSERT_GT(coins, 0);
    ASSERT_TRUE(items->Apply(std::make_shared<Core::Items::Transaction>(
        Core::Interface::Items::TransactionType::Free,
        std::make_shared<Core::Items::ConsumablePack>(HUDCounters::Coins(), -coins), "test")));
    tap->OnClick().Invoke();
    const std::string none = texts->Localize(HUDCounters::CoinsNoticeEmpty, {});
    EXPECT_TRUE(play.loop.StepUntil([&] { return Notices() == std::vector<std::string>{none}; }))
        << "no notice reads \"" << none << "\"";

    auto shop = hud->GetGameObject()->FindChild("TopBar")->FindChild("ShopButton");
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(LandingOf(HUDCounters::Gems()), shop->GetTransform());
}

TEST(HUDCountersTest, GemsLandOnTheHomeShopButton) {
    ComposedGame play("hud-counters-home");
    ASSERT_TRUE(play.loop.StepUntil([&] { return play.game->Started(); }));
    auto progression = play.Get<::Game::Interface::Progression::IProgressionManager>();
    for (int level = 0; level < 10; ++level) progression->LevelWin(true);
    play.Get<::Game::Lives::LivesManager>()->RecoverLives();
    play.Get<::Game::Interface::GameFlow::IGameStateGateway>()->EnterMeta();
    ASSERT_TRUE(play.loop.StepUntil(
        [&] { return play.game->StateName() == "MetaState" && !play.game->InTransition(); }));
    std::shared_ptr<Engine::Scene::GameObject> shop;
    for (auto& hud : Engine::Scene::SceneManager::Instance().FindObjectsOfType<::Game::Meta::MetaHUD>())
        for (auto& button : hud->GetGameObject()->GetComponentsInChildren<Engine::UI::Button>())
            if (button->GetGameObject()->Name() == "ShopButton") shop = button->GetGameObject();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(LandingOf(HUDCounters::Gems()), shop->GetTransform());
    EXPECT_NE(LandingOf(HUDCounters::Coins()), shop->GetTransform()) << "coins keep their counter";
}

}  // namespace
