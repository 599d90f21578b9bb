/*
 * Puts one battlepass config into the composed game's catalog and drives it through a whole season
 * by stepping the game loop: activation, score, season end, stored rewards, reward screen, grant
 * and disposal. The manager's model, the record it shares with the profile, the reward records and
 * the item balances are checked against each other at each stage. The order matters: the config
 * goes in before the first step, and the balances are saved before the season ends. Waits are
 * fatal assertions, because the lines after them use what they waited for.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Apps/Game/Composition/Tests/ComposedGame.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemConfig.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/Transaction.h"
#include "Core/Rewards/RewardManager.h"
#include "Core/Rewards/RewardProfile.h"
#include "Core/Rewards/RewardRecord.h"
#include "Core/Rewards/RewardScreen.h"
#include "Core/Rewards/RewardScreenModel.h"
#include "Engine/Scene/SceneManager.h"
#include "Game/Battlepass/BattlepassConfig.h"
#include "Game/Battlepass/BattlepassManager.h"
#include "Game/Battlepass/BattlepassModel.h"
#include "Game/Interface/GameFlow/IGameStateGateway.h"

// No pass ships in the catalog (a pass comes from a campaign): a test pass of one segment, with
// a free line of the game's coins and gems, runs through its season in the composed game.
namespace {

using Apps::Game::Composition::Testing::ComposedGame;
using namespace ::Game::Battlepass;

// Must equal the Reference in PassJson; the test also looks the run up in the manager by this
// text.
constexpr const char* Guid = "ba770000000040000000000000000001";
// Must equal _scoreReference in PassJson: that link is what turns a consumable of this reference
// into pass score.
constexpr const char* ScoreGuid = "ba775c00000040000000000000000002";

// Levels holds one score threshold for each cell of the line. The last cell's 500 coins are out of
// reach of the score the test gives, so a wrongly granted level would show plainly in the coin
// balance.
constexpr const char* PassJson = R"({"Reference":"ba770000000040000000000000000001","Retention":20,
 "Timing":{"__type":"DurationBattlepassTiming","Duration":3600},
 "Settings":{"__type":"TriggerBattlepassSettings","AutoDisplay":false},
 "Balance":{"ScoreConfigs":[{"__type":"GameplayScoreConfig","_id":"bp_test","_scoreReference":"ba775c00000040000000000000000002"}],
  "Segmentation":[{"__type":"BattlepassSegment","GUID":"seg-all","ID":"all","Config":{"__type":"BattlepassRewardConfig",
   "Levels":[0,10,20],
   "Lines":[{"Levels":[
     {"Rewards":[{"Reward":{"Entries":[{"Item":{"Pack":{"__type":"ConsumablePack","Reference":"c01e5000000040000000000000000001","Amount":11}}}]}}]},
     {"Rewards":[{"Reward":{"Entries":[{"Item":{"Pack":{"__type":"ConsumablePack","Reference":"c01e5000000040000000000000000001","Amount":22}}}]}},
                 {"Reward":{"Entries":[{"Item":{"Pack":{"__type":"ConsumablePack","Reference":"9e350000000040000000000000000002","Amount":3}}}]}}]},
     {"Rewards":[{"Reward":{"Entries":[{"Item":{"Pack":{"__type":"ConsumablePack","Reference":"c01e5000000040000000000000000001","Amount":500}}}]}}]}]}]}}]},
 "Visual":{"__type":"BattlepassVisual","RewardScreenHeader":"offer.title","RewardScreenDescription":"bank.title"}})";

// Reads the current balance on each call. The item must be one the manager can return as a
// ConsumablePack, since the result is dereferenced directly.
int Amount(::Core::Items::ItemManager& items, const ::Core::Interface::Items::ItemReference& item) {
    return items.Get<::Core::Items::ConsumablePack>(item)->Amount();
}

}  // namespace

// The test pass registers when the game leaves its boot state and runs on the game clock; the
// end of its season stores what was left, and the result action grants it behind the reward
// screen with the pass's texts.
TEST(BattlepassSeasonTest, ACatalogPassRunsItsSeasonAndItsEndOfSeasonRewardIsStoredThenGranted) {
    ComposedGame play("battlepass-season");
    auto catalog = play.Get<BattlepassCatalog>();
    EXPECT_TRUE(catalog->Battlepass().empty()) << "the game ships no catalog pass";
    auto config = BattlepassConfig::FromJson(PassJson);
    ASSERT_NE(config, nullptr);
    // The name given here reappears in the activation log line checked below, as TestSeason_1.
    config->SetReference(BattlepassReference(Guid, "TestSeason"));
    catalog->Battlepass().push_back(config);

    ASSERT_TRUE(play.loop.StepUntil([&] { return play.game->Started(); }));
    auto manager = play.Get<BattlepassManager>();
    ASSERT_TRUE(play.loop.StepUntil([&] { return manager->TryGet(Guid) != nullptr; }))
        << "the pass registered after the boot state";
    auto model = manager->TryGet(Guid);
    ASSERT_TRUE(play.loop.StepUntil([&] { return model->Status() == BattlepassStatus::Active; }));
    EXPECT_TRUE(play.log.Contains("[Battlepass] TestSeason_1 - Activate"));
    auto runs = play.Get<::Core::Interface::Profile::IProfileManager>()->Get<BattlepassProfile>();
    ASSERT_EQ(runs->Battlepass().size(), 1u);
    // The profile's entry and the model's record must be the same one, so progress made through
    // the model is what the profile keeps.
    EXPECT_EQ(runs->Battlepass()[0], model->Record());

    auto items = play.Get<::Core::Items::ItemManager>();
    const ::Core::Interface::Items::ItemReference score(ScoreGuid);
    ASSERT_TRUE(items->Apply(std::make_shared<::Core::Items::Transaction>(
        ::Core::Interface::Items::TransactionType::Game,
        std::make_shared<::Core::Items::ConsumablePack>(score, 15), "test")));
    EXPECT_EQ(model->GetScore(), 15);
    // 15 reaches the thresholds 0 and 10 but not 20, so the level is 1, counted from zero.
    EXPECT_EQ(model->Record()->Level(), 1);
    const auto coins = play.Get<::Core::Items::ItemConfig>()->Soft;
    const auto gems = play.Get<::Core::Items::ItemConfig>()->Hard;
    // Later checks compare against these balances, so the profile's starting amounts do not
    // matter.
    const int coinsBefore = Amount(*items, coins);
    const int gemsBefore = Amount(*items, gems);

    // Home, where the result shows; then the season ends five seconds later on the shifted clock.
    play.Get<::Game::Interface::GameFlow::IGameStateGateway>()->EnterMeta();
    ASSERT_TRUE(play.loop.StepUntil(
        [&] { return play.game->StateName() == "MetaState" && !play.game->InTransition(); }));
    // The day's first home visit opens the daily reward window, ahead of the result in the queue.
    ASSERT_TRUE(Apps::Game::Composition::Testing::CloseDailyRewardWindow(play.loop));
    model->OnFinish5Sec();
    // The call leaves the pass active; its end has to come from the stepped frames below.
    EXPECT_EQ(model->Status(), BattlepassStatus::Active);
    auto rewards = play.Get<::Core::Rewards::RewardManager>();
    ASSERT_TRUE(play.loop.StepUntil([&] { return model->Status() != BattlepassStatus::Active; }));
    // The two levels reached hold three rewards: 11 coins, then 22 coins and 3 gems. Each becomes
    // its own record.
    ASSERT_EQ(rewards->Profile()->Records().size(), 3u)
        << "stored in the frame the season ended, one per cell";
    for (const auto& record : rewards->Profile()->Records()) EXPECT_EQ(record->Source(), "battlepass");
    EXPECT_EQ(Amount(*items, coins), coinsBefore) << "not granted before its screen";

    std::shared_ptr<::Core::Rewards::RewardScreen> screen;
    ASSERT_TRUE(play.loop.StepUntil([&] {
        for (auto& each :
             Engine::Scene::SceneManager::Instance().FindObjectsOfType<::Core::Rewards::RewardScreen>())
            if (each->Shown()) screen = each;
        return screen != nullptr;
    })) << "the result action showed no reward screen";
    // This key comes from RewardScreenHeader in PassJson, which ties the screen to this pass.
    EXPECT_EQ(screen->Model()->Header.Key(), "offer.title");
    screen->Take();
    // Drops the test's own reference so that it does not keep the closed screen alive.
    screen.reset();
    // Balances are read only after the record reaches Fulfill, as the grant completes over later
    // frames.
    ASSERT_TRUE(play.loop.StepUntil([&] { return model->Record()->Status() == BattlepassStatus::Fulfill; }));
    EXPECT_EQ(Amount(*items, coins), coinsBefore + 11 + 22);
    EXPECT_EQ(Amount(*items, gems), gemsBefore + 3);
    EXPECT_TRUE(rewards->Profile()->Records().empty());
    // The test still holds the model, so this checks the manager's lookup and not the model's
    // lifetime.
    ASSERT_TRUE(play.loop.StepUntil([&] { return manager->TryGet(Guid) == nullptr; }))
        << "the run was disposed";
    const auto stored = play.Get<::Core::Interface::Profile::IProfileManager>()->DebugJson();
    EXPECT_NE(stored.find("\"BattlepassProfile\""), std::string::npos) << "the run is kept in the profile";
    EXPECT_NE(stored.find("\"Fulfill\""), std::string::npos);
    // The time shift is static and outlives this game; clearing it keeps it from later tests in
    // the same process.
    Core::Common::TimeMachine::SetTimelapse(0);
}
