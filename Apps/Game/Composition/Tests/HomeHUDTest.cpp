// The home HUD over the shipped content: its coins and lives counters show what the player
// holds, follow every change and are where the items' flights land.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Apps/Game/Composition/GameComposition.h"
#include "Apps/Game/Composition/Tests/ShippedHost.h"
#include "Core/Common/Time/Time.h"
#include "Core/Interface/GameState/IHUDManager.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemConfig.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/PositionTransactionContext.h"
#include "Core/Items/Transaction.h"
#include "Core/Items/UI/ItemWidget.h"
#include "Core/Items/UI/RechargeableWidget.h"
#include "Core/UI/Base/Timer.h"
#include "Core/UI/Base/UIManager.h"
#include "Core/UI/Hud/HUDManager.h"
#include "Core/UI/Hud/WidgetState.h"
#include "Core/UI/Layout/AnchorManager.h"
#include "Core/UI/Windows/WindowManager.h"
#include "Engine/Container/Container.h"
#include "Engine/Device/DataFolder.h"
#include "Engine/Host/EngineHost.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Testing/ScratchFolder.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Interface/GameFlow/IGameStateGateway.h"
#include "Game/Interface/Progression/IProgressionManager.h"
#include "Game/Lives/LivesManager.h"
#include "Game/Lives/LivesRestoreWindow.h"
#include "Game/Meta/MetaHUD.h"

namespace {

namespace fs = std::filesystem;
using Apps::Game::Composition::GameComposition;
using Core::Items::UI::ItemWidget;

// Null both when the manager is not of the expected type and when the current HUD is not the home
// one, so the caller's single null check covers either.
std::shared_ptr<::Game::Meta::MetaHUD> HomeHUD(const GameComposition& game) {
    auto huds = std::dynamic_pointer_cast<Core::UI::HUDManager>(
        game.Project()->Resolve<Core::Interface::GameState::IHUDManager>());
    return huds ? std::dynamic_pointer_cast<::Game::Meta::MetaHUD>(huds->Current()) : nullptr;
}

// Matches on the asset GUID and gives the first counter found, or null when the HUD has none for
// the item.
std::shared_ptr<ItemWidget> CounterOf(const ::Game::Meta::MetaHUD& hud,
                                      const Core::Interface::Items::ItemReference& item) {
    for (auto& widget : hud.GetGameObject()->GetComponentsInChildren<ItemWidget>(true))
        if (widget->Item().AssetGUID() == item.AssetGUID()) return widget;
    return nullptr;
}

// A counter without an amount text reads as empty, which matches no expected number, so a check
// fails instead of following a null pointer.
std::string Shown(const ItemWidget& counter) {
    auto amount = counter.Amount();
    return amount ? amount->GetText() : std::string();
}

// Builds the game by hand and steps it with a test loop. The steps build on one another: the
// starting 500 coins become 600, and the life lost in the middle is what gives the refill offer a
// countdown to show.
TEST(HomeHUDTest, TheCountersFollowThePlayersCoinsAndLives) {
    fs::path data = Engine::Testing::ScratchFolder() / "home-hud";
    // A profile left by an earlier run would change the starting coins, so the folder is emptied
    // and set as the data folder before the game is built.
    fs::remove_all(data);
    fs::create_directories(data);
    Engine::Device::DataFolder::SetPath(data);
    Engine::Runtime::TestLoop loop;
    // Clears what earlier tests in the same process may have left in the shared scene manager.
    Engine::Scene::SceneManager::Instance().Reset();
    auto host = Apps::Game::Composition::Testing::ShippedHost();
    auto game = GameComposition::Build(nullptr, host->Audio());
    game->Start();
    ASSERT_TRUE(loop.StepUntil([&] { return game->Started(); }));
    auto& project = *game->Project();
    auto progression = project.Resolve<::Game::Interface::Progression::IProgressionManager>();
    // The wins come before the home screen is entered.
    for (int level = 0; level < 10; ++level) progression->LevelWin(true);
    progression.reset();
    project.Resolve<::Game::Interface::GameFlow::IGameStateGateway>()->EnterMeta();
    ASSERT_TRUE(loop.StepUntil([&] { return game->StateName() == "MetaState" && !game->InTransition(); }));

    auto items = project.Resolve<Core::Items::ItemManager>();
    auto lives = project.Resolve<::Game::Lives::LivesManager>();
    const auto coins = project.Resolve<Core::Items::ItemConfig>()->Soft;
    auto hud = HomeHUD(*game);
    ASSERT_NE(hud, nullptr);
    auto coinsCounter = CounterOf(*hud, coins);
    // The cast gives null both when there is no lives counter and when it is a plain one without a
    // refill timer; the assertion below catches either.
    auto livesCounter =
        std::dynamic_pointer_cast<Core::Items::UI::RechargeableWidget>(CounterOf(*hud, lives->Lives()));
    ASSERT_NE(coinsCounter, nullptr) << "a coins counter of the player's coins";
    ASSERT_NE(livesCounter, nullptr) << "a lives counter with its refill";
    hud.reset();

    // A new player's coins and lives, as the profile holds them.
    ASSERT_EQ(items->Get<Core::Items::ConsumablePack>(coins)->Amount(), 500);
    EXPECT_EQ(Shown(*coinsCounter), "500");
    // The lives are compared with the manager's own number rather than a fixed one, so a change of
    // the maximum does not break this.
    EXPECT_EQ(Shown(*livesCounter), std::to_string(lives->CurrentLives()));
    EXPECT_EQ(lives->CurrentLives(), lives->MaximumLives());
    // Full lives count nothing down: the line under the number says they are full.
    ASSERT_NE(livesCounter->Timer(), nullptr);
    EXPECT_EQ(livesCounter->Timer()->Target()->GetText(), "Full");

    // Both items' flights aim at their counters' icons.
    EXPECT_EQ(Core::UI::AnchorManager::GetAnchor(coins.AssetGUID()), coinsCounter->Icon()->GetTransform());
    EXPECT_EQ(Core::UI::AnchorManager::GetAnchor(lives->Lives().AssetGUID()),
              livesCounter->Icon()->GetTransform());

    // Coins earned from the middle of the screen fly to the counter, which counts once they land.
    const auto middle = project.Resolve<Core::UI::UIManager>()
                            ->GetCanvasTransform(Core::Interface::UI::UILayer::UI)
                            ->Position();
    // The context is kept because it tells afterwards which flights the transaction started.
    auto context = std::make_shared<Core::Items::PositionTransactionContext>(middle);
    ASSERT_TRUE(items->Apply(std::make_shared<Core::Items::Transaction>(
        Core::Interface::Items::TransactionType::Free,
        std::make_shared<Core::Items::ConsumablePack>(coins, 100), "test", context)));
    EXPECT_FALSE(context->GetAnimationSources(coins).empty()) << "the coins fly";
    // Read straight after the transaction with no frame stepped in between, so the counter has to
    // hold its old number while the coins are in the air.
    EXPECT_EQ(Shown(*coinsCounter), "500") << "until they land";
    // 500 held and 100 earned make 600.
    EXPECT_TRUE(loop.StepUntil([&] { return Shown(*coinsCounter) == "600"; })) << Shown(*coinsCounter);

    // A life lost: the counter counts down and the countdown to the next life runs.
    const int before = lives->CurrentLives();
    // A life goes in two calls: it is consumed first and then forfeited. The assertion that
    // follows makes sure that the number really fell before the counter is asked to follow it.
    lives->ConsumeLives();
    lives->ForfeitLives();
    ASSERT_LT(lives->CurrentLives(), before);
    // The manager's number is read again on each check, so the counter is held to the current
    // value and not to one noted earlier.
    EXPECT_TRUE(loop.StepUntil([&] { return Shown(*livesCounter) == std::to_string(lives->CurrentLives()); }))
        << Shown(*livesCounter);
    ASSERT_NE(livesCounter->Timer(), nullptr);
    EXPECT_TRUE(livesCounter->Timer()->IsCounting());
    EXPECT_GT(livesCounter->Timer()->Seconds(), 0);
    EXPECT_NE(livesCounter->Timer()->Target()->GetText(), "Full") << "the time to the next life";

    // The lives "+" offers the refill; the lives counter stands in front of the offer while it
    // is open, and its countdown to the next life runs.
    auto windows = project.Resolve<Core::UI::WindowManager>();
    // Taps the button through its click event, so the window opens by the same handler that a
    // player's tap would reach.
    livesCounter->GetGameObject()
        ->FindChild("LivesButton")
        ->GetComponent<Engine::UI::Button>()
        ->OnClick()
        .Invoke();
    // Waits for the showing to be complete and not merely begun, so the counter's state is read
    // when the window is fully open.
    ASSERT_TRUE(loop.StepUntil([&] { return windows->IsShowCompleted("LivesRestoreWindow"); }));
    auto offers =
        Engine::Scene::SceneManager::Instance().FindObjectsOfType<::Game::Lives::LivesRestoreWindow>();
    ASSERT_EQ(offers.size(), 1u);
    auto offer = offers.front();
    // The list holds the window too, so it is emptied to leave a single pointer in the test to let
    // go of later.
    offers.clear();
    EXPECT_EQ(livesCounter->State(), Core::UI::WidgetState::ForegroundFull);
    const auto countdown = offer->Views().timer;
    ASSERT_NE(countdown, nullptr);
    // The seconds are read once and the text is compared with no frame in between, so the
    // countdown cannot move on between the two.
    const auto first = countdown->Seconds();
    EXPECT_GT(first, 0);
    EXPECT_EQ(countdown->Target()->GetText(),
              Core::Common::Time::Format(first, Core::Common::TimeFormat::timer_mm_ss, ":"));
    offer->OnCloseClick();
    // The test gives up its pointer before it waits for the window to go.
    offer.reset();
    ASSERT_TRUE(loop.StepUntil([&] { return !windows->IsShowInitiated("LivesRestoreWindow"); }));
    // Leaves frames for the counter to return from in front of the window to its place in the
    // background.
    loop.StepFrames(2);
    EXPECT_EQ(livesCounter->State(), Core::UI::WidgetState::BackgroundFull);
    windows.reset();

    // The test's pointers into the game are released before the shutdown, so they do not keep
    // counters and managers alive past it.
    coinsCounter.reset();
    livesCounter.reset();
    items.reset();
    lives.reset();
    loop.Loop().Events().Quit.Invoke();
    game->Shutdown();
    // Comes last, so anything written during the shutdown still goes to the scratch folder and not
    // to the default one.
    Engine::Device::DataFolder::ResetPath();
}

}  // namespace
