// Lives over the shipped content: the refill is always payable with what the shop sells, and
// the level's restart button asks before the life in play is lost.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>

#include "Apps/Game/Composition/GameComposition.h"
#include "Apps/Game/Composition/Tests/ComposedGame.h"
#include "Apps/Game/Composition/Tests/LevelInGame.h"
#include "Apps/Game/Composition/Tests/ShippedHost.h"
#include "Core/Interface/GameState/IHUDManager.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemConfig.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/Transaction.h"
#include "Core/Items/UI/ItemWidget.h"
#include "Core/Localization/LocalizationModule.h"
#include "Core/Rewards/RewardScreen.h"
#include "Core/UI/Hud/HUDManager.h"
#include "Core/UI/Hud/WidgetState.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Core/UI/Windows/AlertWindow.h"
#include "Core/UI/Windows/WindowManager.h"
#include "Engine/Container/Container.h"
#include "Engine/Device/DataFolder.h"
#include "Engine/Host/EngineHost.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Game/Bank/BankConfig.h"
#include "Game/Bank/BankWindow.h"
#include "Game/Core/CoreStateController.h"
#include "Game/Interface/GameFlow/IGameStateGateway.h"
#include "Game/Interface/Progression/IProgressionManager.h"
#include "Game/Lives/LivesConfig.h"
#include "Game/Lives/LivesManager.h"
#include "Game/Lives/LivesRestoreManager.h"
#include "Game/Lives/LivesRestoreWindow.h"
#include "Game/Meta/MetaHUD.h"
#include "Game/Quillon/Manager/QuillonGameplayManager.h"

namespace {

using Apps::Game::Composition::GameComposition;
using Apps::Game::Composition::Testing::Level;
using Apps::Game::Composition::Testing::LevelHUD;
using Apps::Game::Composition::Testing::OpenWindow;

// Takes every reward screen that has shown (a purchase and a refill each grant behind one).
void TakeRewards() {
    for (auto& screen :
         Engine::Scene::SceneManager::Instance().FindObjectsOfType<Core::Rewards::RewardScreen>())
        if (screen->Shown()) screen->Take();
}

std::string TitleOf(const ::Game::Lives::LivesRestoreWindow& window) {
    return window.Views().title ? window.Views().title->Target()->GetText() : "<no title>";
}

// The home HUD's counter of an item, or null.
std::shared_ptr<Core::Items::UI::ItemWidget> HomeCounter(
    const Apps::Game::Composition::Testing::ComposedGame& play,
    const Core::Interface::Items::ItemReference& item) {
    auto huds =
        std::dynamic_pointer_cast<Core::UI::HUDManager>(play.Get<Core::Interface::GameState::IHUDManager>());
    auto hud = huds ? std::dynamic_pointer_cast<::Game::Meta::MetaHUD>(huds->Current()) : nullptr;
    if (!hud) return nullptr;
    for (auto& widget : hud->GetGameObject()->GetComponentsInChildren<Core::Items::UI::ItemWidget>(true))
        if (widget->Item() == item) return widget;
    return nullptr;
}

struct Game : Apps::Game::Composition::Testing::ComposedGame {
    using ComposedGame::ComposedGame;

    // Home with the first ten levels won, once the queue has run what the game queued on
    // the way in.
    void GoHome() {
        ASSERT_TRUE(loop.StepUntil([&] { return game->Started(); }));
        auto progression = Get<::Game::Interface::Progression::IProgressionManager>();
        for (int level = 0; level < 10; ++level) progression->LevelWin(true);
        // The life in play comes back, as a win gives it back.
        Get<::Game::Lives::LivesManager>()->RecoverLives();
        Get<::Game::Interface::GameFlow::IGameStateGateway>()->EnterMeta();
        ASSERT_TRUE(
            loop.StepUntil([&] { return game->StateName() == "MetaState" && !game->InTransition(); }));
    }
};

// The refill's price is in gems and a new player holds none: the refill sends them to the shop,
// which sells gems, and one pack pays for the refill of every life.
TEST(LivesRefillTest, APlayerWithoutGemsBuysGemsInTheShopAndRefills) {
    Game play("refill-through-shop");
    play.GoHome();
    auto items = play.Get<Core::Items::ItemManager>();
    auto lives = play.Get<::Game::Lives::LivesManager>();
    const auto gems = play.Get<Core::Items::ItemConfig>()->Hard;
    ASSERT_EQ(lives->RestorePrice().Reference(), gems) << "the refill is priced in gems";

    // The smallest gem pack pays for the dearest refill, that of every life.
    int smallest = INT_MAX;
    for (const auto& pack : play.Get<::Game::Bank::BankConfig>()->Packs())
        for (const auto& reward : pack.Reward)
            if (auto currency = std::dynamic_pointer_cast<Core::Items::ConsumablePack>(reward);
                currency && currency->Reference() == gems)
                smallest = std::min(smallest, currency->Amount());
    ASSERT_NE(smallest, INT_MAX) << "the shop sells no gems";
    EXPECT_GE(smallest, play.Get<::Game::Lives::LivesConfig>()->Price.Amount() * lives->MaximumLives());

    // Two lives lost; no gems.
    for (int lost = 0; lost < 2; ++lost) {
        lives->ConsumeLives();
        lives->ForfeitLives();
    }
    ASSERT_EQ(lives->MissingLives(), 2);
    ASSERT_EQ(items->Get<Core::Items::ConsumablePack>(gems)->Amount(), 0);

    // The lives "+" of the home HUD offers the refill, with lives left.
    auto huds =
        std::dynamic_pointer_cast<Core::UI::HUDManager>(play.Get<Core::Interface::GameState::IHUDManager>());
    auto hud = std::dynamic_pointer_cast<::Game::Meta::MetaHUD>(huds->Current());
    ASSERT_NE(hud, nullptr);
    std::shared_ptr<Engine::UI::Button> plus;
    for (auto& widget : hud->GetGameObject()->GetComponentsInChildren<Core::Items::UI::ItemWidget>(true))
        if (widget->Item() == lives->Lives())
            if (auto button = widget->GetGameObject()->FindChild("LivesButton"))
                plus = button->GetComponent<Engine::UI::Button>();
    hud.reset();
    huds.reset();
    ASSERT_NE(plus, nullptr);
    plus->OnClick().Invoke();
    plus.reset();
    ASSERT_TRUE(
        play.loop.StepUntil([&] { return OpenWindow<::Game::Lives::LivesRestoreWindow>() != nullptr; }));
    auto offer = OpenWindow<::Game::Lives::LivesRestoreWindow>();
    EXPECT_EQ(TitleOf(*offer), "More lives?");
    EXPECT_EQ(offer->Views().restorePrice->GetText(), "40");

    // While it asks, the lives counter stands in front of the veil.
    auto counter = HomeCounter(play, lives->Lives());
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->State(), Core::UI::WidgetState::ForegroundFull);

    // Refill without gems: the shop opens on the refill's way.
    offer->RestoreLives();
    offer.reset();
    ASSERT_TRUE(play.loop.StepUntil([&] { return OpenWindow<::Game::Bank::BankWindow>() != nullptr; }))
        << "the failed refill opens the shop";
    auto shop = OpenWindow<::Game::Bank::BankWindow>();
    auto buy = shop->BuyButton("gems_small");
    ASSERT_NE(buy, nullptr) << "the shop sells gems";
    EXPECT_TRUE(buy->Interactable()) << "the sandbox store sells the gem pack";
    ASSERT_NE(buy->GetGameObject()->Parent()->FindChild("Gem"), nullptr) << "its row shows a gem";
    buy->OnClick().Invoke();
    buy.reset();
    ASSERT_TRUE(play.loop.StepUntil([&] {
        TakeRewards();
        return items->Get<Core::Items::ConsumablePack>(gems)->Amount() == smallest;
    })) << "the gem pack was granted";
    shop->OnCloseClick();
    shop.reset();

    // Back to the refill, which the gems now pay.
    ASSERT_TRUE(play.loop.StepUntil([&] {
        return OpenWindow<::Game::Lives::LivesRestoreWindow>() != nullptr;
    })) << "the refill is offered again after the shop";
    OpenWindow<::Game::Lives::LivesRestoreWindow>()->RestoreLives();
    ASSERT_TRUE(play.loop.StepUntil([&] {
        TakeRewards();
        return lives->MissingLives() == 0;
    })) << "the lives were refilled";
    EXPECT_EQ(items->Get<Core::Items::ConsumablePack>(gems)->Amount(), smallest - 40);
    auto windows = play.Get<Core::UI::WindowManager>();
    EXPECT_TRUE(play.loop.StepUntil([&] { return !windows->IsShowInitiated("LivesRestoreWindow"); }))
        << "the refill's flow ended with the lives full";
    EXPECT_TRUE(play.loop.StepUntil([&] {
        return counter->State() == Core::UI::WidgetState::BackgroundFull;
    })) << "the counter goes back behind once the refill is done";
}

// The refill's button reads the missing lives: green while some are missing, grey once none is;
// closing the offer puts the lives counter back behind at once.
TEST(LivesRefillTest, TheRefillButtonFollowsTheMissingLivesAndTheCounterGoesBackOnClose) {
    Game play("refill-button-states");
    play.GoHome();
    auto lives = play.Get<::Game::Lives::LivesManager>();
    lives->ConsumeLives();
    lives->ForfeitLives();
    ASSERT_EQ(lives->MissingLives(), 1);
    auto counter = HomeCounter(play, lives->Lives());
    ASSERT_NE(counter, nullptr);
    ASSERT_EQ(counter->State(), Core::UI::WidgetState::BackgroundFull);

    auto restore = play.Get<::Game::Lives::LivesRestoreManager>();
    restore->TryRestoreLivesAsync("widget", "restore_lives_meta").Forget();
    ASSERT_TRUE(
        play.loop.StepUntil([&] { return OpenWindow<::Game::Lives::LivesRestoreWindow>() != nullptr; }));
    auto offer = OpenWindow<::Game::Lives::LivesRestoreWindow>();
    EXPECT_EQ(offer->Views().button->State(), "Positive");
    EXPECT_EQ(counter->State(), Core::UI::WidgetState::ForegroundFull);

    // The life comes back while the offer is open: nothing is left to refill.
    ASSERT_TRUE(play.Get<Core::Items::ItemManager>()->Apply(std::make_shared<Core::Items::Transaction>(
        Core::Interface::Items::TransactionType::Free,
        std::make_shared<Core::Items::ConsumablePack>(lives->Lives(), 1), "test")));
    ASSERT_EQ(lives->MissingLives(), 0);
    EXPECT_EQ(offer->Views().button->State(), "Negative");
    EXPECT_EQ(offer->Views().restoreCount->GetText(), "+0");

    offer->OnCloseClick();
    offer.reset();
    auto windows = play.Get<Core::UI::WindowManager>();
    ASSERT_TRUE(play.loop.StepUntil([&] { return !windows->IsShowInitiated("LivesRestoreWindow"); }));
    EXPECT_EQ(counter->State(), Core::UI::WidgetState::BackgroundFull);
}

// The restart button costs the life in play as leaving through the lose screen does, and asks
// the same way: "Stay" keeps the level and the life, "Play again" starts the level anew.
TEST(LivesRefillTest, TheRestartButtonAsksBeforeTheLifeInPlayIsLost) {
    Game play("restart-asks");
    ASSERT_TRUE(play.loop.StepUntil(
        [&] { return play.game->Started() && Level(*play.game) && Level(*play.game)->IsStarted(); }));
    // Level 8: no tutorial holds its HUD.
    auto progression = play.Get<::Game::Interface::Progression::IProgressionManager>();
    for (int won = 0; won < 7; ++won) progression->LevelWin(false);
    auto lives = play.Get<::Game::Lives::LivesManager>();
    lives->RecoverLives();  // as the wins would
    std::weak_ptr<::Game::Quillon::QuillonGameplayManager> first = Level(*play.game);
    Apps::Game::Composition::Testing::EnterLevel(*play.game, progression->GroupLevelID());
    const int levelId = progression->GroupLevelID();
    progression.reset();
    auto inNewLevel = [&] {
        auto current = Level(*play.game);
        return !play.game->InTransition() && current && current != first.lock() && current->IsStarted();
    };
    ASSERT_TRUE(play.loop.StepUntil(inNewLevel));
    ASSERT_TRUE(lives->HasTransientLives()) << "a life is in play";
    const int held = lives->CurrentLives();

    auto restart = [&] {
        auto hud = LevelHUD(*play.game);
        ASSERT_NE(hud, nullptr);
        auto button = hud->GetGameObject()->FindChild("TopBar")->FindChild("RestartButton");
        ASSERT_NE(button, nullptr);
        button->GetComponent<Engine::UI::Button>()->OnClick().Invoke();
    };
    auto alert = [&] { return OpenWindow<Core::UI::AlertWindow>(); };

    first = Level(*play.game);
    restart();
    ASSERT_TRUE(play.loop.StepUntil([&] { return alert() != nullptr; })) << "the restart asks first";
    auto title = alert()->Views().title.lock();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Target()->GetText(), "Restart the level? You will lose a life.");
    EXPECT_EQ(lives->CurrentLives(), held) << "nothing is lost while it asks";
    alert()->Decline();  // "Stay"
    auto windows = play.Get<Core::UI::WindowManager>();
    ASSERT_TRUE(play.loop.StepUntil([&] { return !windows->IsShowInitiated("AlertWindow"); }));
    play.loop.StepFrames(30);
    EXPECT_EQ(Level(*play.game), first.lock()) << "the player stays in the level";
    EXPECT_EQ(lives->CurrentLives(), held);
    EXPECT_TRUE(lives->HasTransientLives());

    restart();
    ASSERT_TRUE(play.loop.StepUntil([&] { return alert() != nullptr; }));
    alert()->Confirm();  // "Play again"
    ASSERT_TRUE(play.loop.StepUntil(inNewLevel)) << "the level starts anew";
    EXPECT_EQ(Apps::Game::Composition::Testing::PlayedLevelId(*play.game), levelId) << "the same level again";
    EXPECT_EQ(lives->CurrentLives(), held - 1) << "the life in play was lost";
}

}  // namespace
