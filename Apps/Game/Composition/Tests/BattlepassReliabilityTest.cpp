// The game's season pass when the store, the ads or the content server misbehave: a tier is
// granted only when paid and then once, an ad cell pays once and only for an ad watched to its
// end, every screen still closes, and a stalled content server costs the pass, never the game.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Apps/Game/Composition/Tests/ComposedGame.h"
#include "Apps/Game/Composition/Tests/DevServerRun.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemConfig.h"
#include "Core/Items/ItemManager.h"
#include "Core/Rewards/RewardScreen.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Sdk/AdMediation.h"
#include "Engine/Sdk/Store.h"
#include "Engine/UI/Button.h"
#include "Game/Battlepass/BattlepassConfig.h"
#include "Game/Battlepass/BattlepassGlobalConfig.h"
#include "Game/Battlepass/BattlepassGlobalModel.h"
#include "Game/Battlepass/BattlepassOffer.h"
#include "Game/Battlepass/UI/BattlepassMainScreen.h"
#include "Game/Battlepass/UI/BattlepassOfferViews.h"
#include "Game/Battlepass/UI/BattlepassWidget.h"
#include "Game/LoadableContent/LCLoader.h"
#include "Game/Offers/OfferManager.h"
#include "Game/Offers/OfferProductIAPView.h"
#include "Game/Offers/OfferProfile.h"
#include "Game/Offers/OfferWindow.h"

namespace {

using Apps::Game::Composition::Testing::ComposedGame;
using Apps::Game::Composition::Testing::OpenWindow;
using namespace ::Game::Battlepass;

constexpr const char* PassGuid = "ba770000000040000000000000000041";
constexpr const char* Tier = "ba77a550000040000000000000000043";

// Levels 0 and 100: an ad cell of 5 gems and 11 coins on the free line, 7 and 8 coins on the
// paid line that the tier, sold with 5 lives for the shop's "coins_small", opens. %SCREEN% is the offer's
// reward screen setting, or nothing.
std::string PassJson(bool rewardScreen) {
    std::string json = R"({"Reference":"ba770000000040000000000000000041","Retention":20,
 "Timing":{"__type":"DurationBattlepassTiming","Duration":3600},
 "Settings":{"__type":"TriggerBattlepassSettings","AutoDisplay":false},
 "Balance":{"PassItems":["ba77a550000040000000000000000043"],"AdPlacementId":"rewarded_battlepass",
  "ScoreConfigs":[{"__type":"GameplayScoreConfig","_id":"bp_reliable","_scoreReference":"ba775c00000040000000000000000042"}],
  "Segmentation":[{"__type":"BattlepassSegment","GUID":"seg-all","ID":"all","Config":{"__type":"BattlepassRewardConfig",
   "OfferConfig":{"__type":"BattlepassOfferConfig","Reference":"ba770ffe000040000000000000000044",
    "Timing":{"Duration":3600},"Settings":{"__type":"BattlepassOfferSettings"},
    "Balance":{"Products":[{"ProductId":"coins_small","View":"Battlepass/BasicOffer","Reward":{"Entries":[
      {"Item":{"Pack":{"__type":"PermanentPack","Reference":"ba77a550000040000000000000000043","Status":2}}},
      {"Item":{"Pack":{"__type":"ConsumablePack","Reference":"11fe5000000040000000000000000003","Amount":5}}}]}}]},
    "Visual":{"Window":"Battlepass/Offer"%SCREEN%}},
   "Levels":[0,100],
   "Lines":[{"Levels":[
     {"Rewards":[{"Ads":true,"Reward":{"Entries":[{"Item":{"Pack":{"__type":"ConsumablePack","Reference":"9e350000000040000000000000000002","Amount":5}}}]}}]},
     {"Rewards":[{"Reward":{"Entries":[{"Item":{"Pack":{"__type":"ConsumablePack","Reference":"c01e5000000040000000000000000001","Amount":11}}}]}}]}]},
    {"Requirement":{"__type":"RequirementItemHeld","Item":"ba77a550000040000000000000000043","Value":true},"Levels":[
     {"Rewards":[{"Reward":{"Entries":[{"Item":{"Pack":{"__type":"ConsumablePack","Reference":"c01e5000000040000000000000000001","Amount":7}}}]}}]},
     {"Rewards":[{"Reward":{"Entries":[{"Item":{"Pack":{"__type":"ConsumablePack","Reference":"c01e5000000040000000000000000001","Amount":8}}}]}}]}]}]}}]},
 "Visual":{"__type":"BattlepassGlobalVisual","Main":"Battlepass/Main","Widget":"Battlepass/Widget","WidgetRoot":"widgets",
  "ResultState":"None","LevelsToUnlock":0}})";
    const std::string screen =
        rewardScreen ? R"(,"RewardScreen":{"Header":"battlepass.reward.header"})" : std::string();
    json.replace(json.find("%SCREEN%"), 8, screen);
    return json;
}

// A live object of the type that is active in the scene.
template <class T>
std::shared_ptr<T> FirstOf() {
    for (auto& each : Engine::Scene::SceneManager::Instance().FindObjectsOfType<T>())
        if (Engine::Scene::IsAlive(each) && each->GetGameObject()->ActiveInHierarchy()) return each;
    return nullptr;
}

// A reward screen that has opened and is neither taken nor hidden.
std::shared_ptr<::Core::Rewards::RewardScreen> OpenRewardScreen() {
    for (auto& each :
         Engine::Scene::SceneManager::Instance().FindObjectsOfType<::Core::Rewards::RewardScreen>())
        if (Engine::Scene::IsAlive(each) && each->Shown() && !each->Taken() &&
            each->GetGameObject()->ActiveInHierarchy())
            return each;
    return nullptr;
}

// The game with the pass in its catalog, at home with the pass's screen open.
struct PassAtHome {
    explicit PassAtHome(const std::string& data, bool rewardScreen = true) : play(data) {
        auto config = BattlepassGlobalConfig::FromJson(PassJson(rewardScreen));
        if (!config) return;
        config->SetReference(BattlepassReference(PassGuid, "ReliableSeason"));
        play.Get<BattlepassCatalog>()->Battlepass().push_back(config);
        auto manager = play.Get<BattlepassGlobalManager>();
        if (!play.loop.StepUntil(
                [&] { return (model = manager->Model()) && model->Status() == BattlepassStatus::Active; }))
            return;
        auto offers = play.Get<::Game::Offers::OfferManager>();
        if (!play.loop.StepUntil(
                [&] { return (offer = offers->TryGet<BattlepassGlobalOfferModel>(model->ID())) != nullptr; }))
            return;
        if (!play.EnterHomeAndCloseTheDaysWindows()) return;
        ready = OpenScreen();
    }
    ~PassAtHome() {
        screen.reset();
        window.reset();
        offer.reset();
        model.reset();
        Core::Common::TimeMachine::SetTimelapse(0);
    }
    bool OpenScreen() {
        model->Show("test");
        return play.loop.StepUntil([&] {
            screen = OpenWindow<BattlepassMainScreen>();
            return screen && screen->Playing().IsCompleted();
        });
    }
    bool OpenOffer() {
        screen->OnPassClick();
        return play.loop.StepUntil([&] { return (window = OpenWindow<BattlepassOfferWindow>()) != nullptr; });
    }
    // Closes the window as the player would; false when it stays.
    template <class W>
    bool Close(std::shared_ptr<W>& open) {
        open->OnCloseClick();
        open.reset();
        return play.loop.StepUntil([] { return OpenWindow<W>() == nullptr; });
    }
    int Amount(bool gems) const {
        const auto config = play.Get<::Core::Items::ItemConfig>();
        return play.Get<::Core::Items::ItemManager>()
            ->Get<::Core::Items::ConsumablePack>(gems ? config->Hard : config->Soft)
            ->Amount();
    }

    ComposedGame play;
    std::shared_ptr<BattlepassGlobalModel> model;
    std::shared_ptr<BattlepassGlobalOfferModel> offer;
    std::shared_ptr<BattlepassMainScreen> screen;
    std::shared_ptr<BattlepassOfferWindow> window;
    bool ready = false;
};

// A refused and a cancelled payment leave the tier unsold, show no reward and keep the offer
// buyable; the paid one, tapped twice, is sold and granted once; every window still closes.
TEST(BattlepassReliabilityTest, TheStoreRefusingOrCancellingSellsNothingAndASaleGrantsTheTierOnce) {
    PassAtHome pass("battlepass-store");
    ASSERT_TRUE(pass.ready);
    auto& play = pass.play;
    auto store = play.Get<Engine::Sdk::Store>();
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(pass.OpenOffer());
    for (const auto reason :
         {Engine::Sdk::PurchaseFailure::PaymentDeclined, Engine::Sdk::PurchaseFailure::Cancelled}) {
        SCOPED_TRACE(Engine::Sdk::ToString(reason));
        store->ScriptPurchase(Engine::Sdk::PurchaseScript::Fail, reason);
        const auto before = store->ConfirmedPurchases().size();
        pass.window->BuyButton("coins_small")->OnClick().Invoke();
        ASSERT_TRUE(play.loop.StepUntil([&] { return store->PurchaseInProgress(); }, 30))
            << "the store was not asked";
        ASSERT_TRUE(play.loop.StepUntil([&] { return !store->PurchaseInProgress(); }));
        play.loop.StepFrames(30);
        EXPECT_EQ(OpenRewardScreen(), nullptr) << "nothing was sold";
        EXPECT_FALSE(pass.model->IsPartlyActivated());
        EXPECT_TRUE(pass.offer->Record()->Purchases().empty());
        EXPECT_EQ(store->ConfirmedPurchases().size(), before);
        EXPECT_EQ(OpenWindow<BattlepassOfferWindow>(), pass.window) << "the offer stays for another try";
        EXPECT_EQ(pass.window->State(), BattlepassOfferWindow::ACTIVE_STATE);
    }

    // Paid: a second tap while the store works buys nothing more.
    pass.window->BuyButton("coins_small")->OnClick().Invoke();
    pass.window->BuyButton("coins_small")->OnClick().Invoke();
    std::shared_ptr<::Core::Rewards::RewardScreen> reward;
    ASSERT_TRUE(play.loop.StepUntil([&] { return (reward = OpenRewardScreen()) != nullptr; }))
        << "the sale showed no reward";
    reward->Take();
    reward.reset();
    ASSERT_TRUE(play.loop.StepUntil([&] {
        return pass.model->IsPartlyActivated() && pass.model->Data()->PaidVisual() && !OpenRewardScreen();
    })) << "the tier was not granted, or the screen under the offer did not unlock its paid column";
    play.loop.StepFrames(30);
    EXPECT_EQ(store->ConfirmedPurchases().size(), 1u) << "one payment";
    EXPECT_EQ(pass.offer->Record()->Purchases(), (std::vector<std::string>{"coins_small"}));
    EXPECT_FALSE(store->PurchaseInProgress());
    const int coins = pass.Amount(false);
    EXPECT_TRUE(pass.screen->Cells()[1]->OnClick()) << "the paid cell opened with the tier";
    EXPECT_FALSE(pass.screen->Cells()[1]->OnClick());
    EXPECT_EQ(pass.Amount(false), coins + 7) << "the paid cell, once";
    EXPECT_TRUE(pass.Close(pass.window)) << "the offer stayed open";
    EXPECT_TRUE(pass.Close(pass.screen)) << "the pass's screen stayed open";
}

// A purchase whose offer names no reward screen of its own is granted on the game's common
// one, once, and the screen under the offer unlocks its paid column and still closes.
TEST(BattlepassReliabilityTest, APurchaseWithoutTheOffersRewardScreenIsGrantedOnceOnTheCommonOne) {
    PassAtHome pass("battlepass-no-reward-screen", false);
    ASSERT_TRUE(pass.ready);
    auto& play = pass.play;
    ASSERT_TRUE(pass.OpenOffer());
    pass.window->BuyButton("coins_small")->OnClick().Invoke();
    std::shared_ptr<::Core::Rewards::RewardScreen> reward;
    ASSERT_TRUE(play.loop.StepUntil([&] { return (reward = OpenRewardScreen()) != nullptr; }))
        << "the sale showed no reward";
    EXPECT_NE(reward->Model()->ViewAddress(), "Battlepass/RewardScreen");
    EXPECT_FALSE(pass.model->IsPartlyActivated()) << "granted when taken";
    reward->Take();
    reward.reset();
    ASSERT_TRUE(play.loop.StepUntil([&] {
        return pass.model->IsPartlyActivated() && pass.model->Data()->PaidVisual() && !OpenRewardScreen();
    })) << "the tier was not granted, or the paid column stayed locked";
    play.loop.StepFrames(30);
    EXPECT_EQ(pass.offer->Record()->Purchases(), (std::vector<std::string>{"coins_small"}));
    EXPECT_NE(pass.screen->Cells()[1]->State(), BattlepassCellView::NOT_BOUGHT);
    EXPECT_TRUE(pass.Close(pass.window)) << "the offer stayed open";
    EXPECT_TRUE(pass.Close(pass.screen)) << "the pass's screen stayed open";
}

// The offer closed while its rows still load their goods: the loads end with the rows, and the
// offer opened again shows them.
TEST(BattlepassReliabilityTest, AnOfferClosedWhileItsRowsLoadTheirGoodsOpensAgainWhole) {
    PassAtHome pass("battlepass-offer-closed-early");
    ASSERT_TRUE(pass.ready);
    auto& play = pass.play;
    pass.model->ShowOffer("test");
    ASSERT_TRUE(play.loop.StepUntil([&] { return FirstOf<BattlepassBasicOfferView>() != nullptr; }))
        << "the offer's rows were never made";
    auto window = Apps::Game::Composition::Testing::FirstOfType<BattlepassOfferWindow>();
    ASSERT_NE(window, nullptr);
    window->OnCloseClick();
    window.reset();
    ASSERT_TRUE(play.loop.StepUntil(
        [] { return !Apps::Game::Composition::Testing::FirstOfType<BattlepassOfferWindow>(); }));
    ASSERT_TRUE(pass.OpenOffer());
    std::shared_ptr<BattlepassLivesCapBundleItemView> lives;
    ASSERT_TRUE(play.loop.StepUntil([&] {
        lives = FirstOf<BattlepassLivesCapBundleItemView>();
        return lives && !lives->FinalLives().empty();
    }));
    lives.reset();
    EXPECT_TRUE(pass.Close(pass.window));
    EXPECT_TRUE(pass.Close(pass.screen));
}

// An ad that fails to show or is closed early pays nothing and leaves the cell to try again; a
// tap while an ad plays starts nothing, and a second ad watched to its end for a claimed cell
// (a view left behind) pays nothing more.
TEST(BattlepassReliabilityTest, FailedOrDismissedAdsPayNothingAndTwoWatchedAdsPayTheCellOnce) {
    PassAtHome pass("battlepass-ads");
    ASSERT_TRUE(pass.ready);
    auto& play = pass.play;
    auto mediation = play.Get<Engine::Sdk::AdMediation>();
    mediation->SetAdDuration(0.3);
    std::string unit;
    ASSERT_TRUE(play.loop.StepUntil([&] {
        for (const char* each : {"rewarded_main", "rewarded_battlepass"})
            if (mediation->IsAdReady(each)) unit = each;
        return !unit.empty();
    })) << "no rewarded ad loaded";
    const int gems = pass.Amount(true);
    auto cell = pass.screen->Cells()[0];
    ASSERT_EQ(cell->State(), BattlepassCellView::ADS);
    const auto watch = [&](Engine::Sdk::AdShowOutcome outcome) {
        EXPECT_TRUE(play.loop.StepUntil([&] { return mediation->IsAdReady(unit); })) << "no ad loaded again";
        mediation->ScriptShow(unit, outcome);
        auto watched = cell->ClaimAds();
        EXPECT_TRUE(play.loop.StepUntil([&] { return watched.IsCompleted(); })) << "the watch never ended";
        play.loop.StepFrames(10);
        return watched.IsCompleted() && watched.Result();
    };
    for (const auto outcome : {Engine::Sdk::AdShowOutcome::Fail, Engine::Sdk::AdShowOutcome::Dismiss}) {
        SCOPED_TRACE(outcome == Engine::Sdk::AdShowOutcome::Fail ? "failed" : "dismissed");
        const auto shown = mediation->ShownAds().size();
        EXPECT_FALSE(watch(outcome));
        EXPECT_EQ(pass.Amount(true), gems);
        EXPECT_EQ(cell->State(), BattlepassCellView::ADS) << "the cell can be tried again";
        if (outcome == Engine::Sdk::AdShowOutcome::Dismiss)
            EXPECT_EQ(mediation->ShownAds().size(), shown + 1);
    }

    ASSERT_TRUE(play.loop.StepUntil([&] { return mediation->IsAdReady(unit); }));
    auto first = cell->ClaimAds();
    ASSERT_TRUE(play.loop.StepUntil([&] { return mediation->IsShowing(); }));
    auto during = cell->ClaimAds();
    ASSERT_TRUE(play.loop.StepUntil([&] { return first.IsCompleted() && during.IsCompleted(); }));
    EXPECT_TRUE(first.Result()) << "the ad watched to its end pays the cell";
    EXPECT_FALSE(during.Result()) << "no second ad while one plays";
    play.loop.StepFrames(10);
    EXPECT_EQ(pass.Amount(true), gems + 5);
    EXPECT_EQ(cell->State(), BattlepassCellView::CLAIMED);
    EXPECT_FALSE(watch(Engine::Sdk::AdShowOutcome::Complete)) << "a second watched ad claims nothing";
    EXPECT_EQ(pass.Amount(true), gems + 5) << "the cell paid once";
    EXPECT_EQ(cell->State(), BattlepassCellView::CLAIMED);
    EXPECT_EQ(pass.model->GetStatus(*pass.model->Rewards().front()), BattlepassRewardItemStatus::Claimed);
    EXPECT_FALSE(cell->OnClick());
    cell.reset();
    EXPECT_TRUE(pass.Close(pass.screen)) << "the pass's screen stayed open";
}

// Under staging with the content server holding every answer, the game comes home without the
// pass, and the content client gives up on its wall-clock limit rather than waiting on.
TEST(BattlepassReliabilityTest, AStalledContentServerLeavesTheGameWithoutThePassAndNeverBlocked) {
    Apps::Game::Composition::Testing::ServerRun run("battlepass-stalled");
    const int port = run.server->Port();
    httplib::Client faults("127.0.0.1", port);
    // Every attempt at the pass's catalog is held; the other campaigns load as usual.
    const auto armed = faults.Post("/dev/faults", R"({"kind":"never","path":"/cdn/LC/SeasonPass","count":8})",
                                   "application/json");
    ASSERT_TRUE(armed);
    ASSERT_EQ(armed->status, 200) << armed->body;
    ComposedGame play("battlepass-stalled", nullptr,
                      [&] { return Apps::Game::Composition::Testing::ShippedServersOn(port, true); });
    auto loader = play.Get<::Game::LoadableContent::LCLoader>();
    ASSERT_NE(loader, nullptr);
    loader->SetTimeout(2);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(play.EnterHomeAndCloseTheDaysWindows()) << "the stalled server held the game";
    EXPECT_EQ(play.Get<BattlepassGlobalManager>()->Model(), nullptr);
    // The campaign's catalog was asked for, held, and given up on its limit, attempt after attempt.
    EXPECT_TRUE(play.loop.StepUntil(
        [&] { return play.log.Count("season_pass_1 (v1) - Catalog loading failure") >= 1; },
        std::chrono::seconds(60)))
        << "the content client waited on";
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
    EXPECT_GE(play.log.Count("season_pass_1 (v1) - Catalog loading failure: Operation timed out"), 1)
        << "the held catalog was given up on the client's limit";
    play.loop.StepFrames(30);
    EXPECT_EQ(play.Get<BattlepassGlobalManager>()->Model(), nullptr) << "no pass without its content";
    EXPECT_EQ(OpenWindow<BattlepassMainScreen>(), nullptr);
}

}  // namespace
