// The game killed in a season-pass claim and at each step of the end of a season (the stored
// reward, its reward screen, its grant): the next start over the same data pays every reward
// exactly once and leaves no run in its result. Real kills of a forked game.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Apps/Game/Composition/GameComposition.h"
#include "Apps/Game/Composition/Tests/ComposedGame.h"
#include "Apps/Game/Composition/Tests/ShippedHost.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemConfig.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/Transaction.h"
#include "Core/Profile/ProfileManager.h"
#include "Core/Rewards/RewardManager.h"
#include "Core/Rewards/RewardProfile.h"
#include "Core/Rewards/RewardScreen.h"
#include "Core/Testing/ChildProcess.h"
#include "Engine/Device/DataFolder.h"
#include "Engine/Host/EngineHost.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Testing/ScratchFolder.h"
#include "Engine/UI/Button.h"
#include "Game/Battlepass/BattlepassConfig.h"
#include "Game/Battlepass/BattlepassGlobalConfig.h"
#include "Game/Battlepass/BattlepassGlobalModel.h"
#include "Game/Battlepass/BattlepassManager.h"
#include "Game/Battlepass/BattlepassModel.h"
#include "Game/Battlepass/BattlepassOffer.h"
#include "Game/Interface/GameFlow/IGameStateGateway.h"
#include "Game/Offers/OfferManager.h"
#include "Game/Offers/OfferProfile.h"

namespace {

namespace fs = std::filesystem;
using Apps::Game::Composition::GameComposition;
using namespace ::Game::Battlepass;

constexpr const char* Guid = "ba770000000040000000000000000011";

// Levels 0, 10, 20: 11 coins at the first, 22 coins and 3 gems at the second, 500 coins at the
// third, which the score of 15 does not reach.
constexpr const char* PassJson = R"({"Reference":"ba770000000040000000000000000011","Retention":20,
 "Timing":{"__type":"DurationBattlepassTiming","Duration":3600},
 "Settings":{"__type":"TriggerBattlepassSettings","AutoDisplay":false},
 "Balance":{"ScoreConfigs":[{"__type":"GameplayScoreConfig","_id":"bp_kill","_scoreReference":"ba775c00000040000000000000000012"}],
  "Segmentation":[{"__type":"BattlepassSegment","GUID":"seg-all","ID":"all","Config":{"__type":"BattlepassRewardConfig",
   "Levels":[0,10,20],
   "Lines":[{"Levels":[
     {"Rewards":[{"Reward":{"Entries":[{"Item":{"Pack":{"__type":"ConsumablePack","Reference":"c01e5000000040000000000000000001","Amount":11}}}]}}]},
     {"Rewards":[{"Reward":{"Entries":[{"Item":{"Pack":{"__type":"ConsumablePack","Reference":"c01e5000000040000000000000000001","Amount":22}}}]}},
                 {"Reward":{"Entries":[{"Item":{"Pack":{"__type":"ConsumablePack","Reference":"9e350000000040000000000000000002","Amount":3}}}]}}]},
     {"Rewards":[{"Reward":{"Entries":[{"Item":{"Pack":{"__type":"ConsumablePack","Reference":"c01e5000000040000000000000000001","Amount":500}}}]}}]}]}]}}]},
 "Visual":{"__type":"BattlepassVisual","RewardScreenHeader":"offer.title","RewardScreenDescription":"bank.title"}})";

// The game's pass whose tier, sold for the shop's "coins_small", brings 3 gems beside it.
constexpr const char* SoldGuid = "ba770000000040000000000000000051";
constexpr const char* SoldPassJson = R"({"Reference":"ba770000000040000000000000000051","Retention":20,
 "Timing":{"__type":"DurationBattlepassTiming","Duration":3600},
 "Settings":{"__type":"TriggerBattlepassSettings","AutoDisplay":false},
 "Balance":{"PassItems":["ba77a550000040000000000000000053"],
  "ScoreConfigs":[{"__type":"GameplayScoreConfig","_id":"bp_kill_sold","_scoreReference":"ba775c00000040000000000000000052"}],
  "Segmentation":[{"__type":"BattlepassSegment","GUID":"seg-all","ID":"all","Config":{"__type":"BattlepassRewardConfig",
   "OfferConfig":{"__type":"BattlepassOfferConfig","Reference":"ba770ffe000040000000000000000054",
    "Timing":{"Duration":3600},"Settings":{"__type":"BattlepassOfferSettings"},
    "Balance":{"Products":[{"ProductId":"coins_small","Reward":{"Entries":[
      {"Item":{"Pack":{"__type":"PermanentPack","Reference":"ba77a550000040000000000000000053","Status":2}}},
      {"Item":{"Pack":{"__type":"ConsumablePack","Reference":"9e350000000040000000000000000002","Amount":3}}}]}}]},
    "Visual":{"Window":"Battlepass/Offer","RewardScreen":{"Header":"battlepass.reward.header"}}},
   "Levels":[0,100],
   "Lines":[{"Levels":[
     {"Rewards":[{"Reward":{"Entries":[{"Item":{"Pack":{"__type":"ConsumablePack","Reference":"c01e5000000040000000000000000001","Amount":11}}}]}}]}]}]}}]},
 "Visual":{"__type":"BattlepassGlobalVisual","Main":"Battlepass/Main","Widget":"Battlepass/Widget","WidgetRoot":"widgets",
  "ResultState":"None","LevelsToUnlock":0}})";

enum class Point : int { Claim, Result, Screen, Grant };

// What the child saw before the point: the balances the pass's rewards add to.
struct Report {
    int coins = -1;
    int gems = -1;
};

struct Play {
    Engine::Runtime::TestLoop loop;
    std::unique_ptr<Engine::Host::EngineHost> host;
    std::shared_ptr<GameComposition> game;

    template <class T>
    std::shared_ptr<T> Get() const {
        return game->Project()->Resolve<T>();
    }
    // The game over the data folder, the pass (or the game's sold one) in its catalog, started.
    bool Start(bool sold = false) {
        Engine::Scene::SceneManager::Instance().Reset();
        host = Apps::Game::Composition::Testing::ShippedHost();
        game = GameComposition::Build(nullptr, host->Audio());
        game->Start();
        std::shared_ptr<BattlepassConfig> config;
        if (sold) {
            config = BattlepassGlobalConfig::FromJson(SoldPassJson);
            if (config) config->SetReference(BattlepassReference(SoldGuid, "SoldKillSeason"));
        } else {
            config = BattlepassConfig::FromJson(PassJson);
            if (config) config->SetReference(BattlepassReference(Guid, "KillSeason"));
        }
        if (!config) return false;
        Get<BattlepassCatalog>()->Battlepass().push_back(config);
        return loop.StepUntil([&] { return game->Started(); });
    }
    // The sold pass running, its offer registered.
    std::shared_ptr<BattlepassGlobalModel> SoldPass(std::shared_ptr<BattlepassGlobalOfferModel>& offer) {
        auto manager = Get<BattlepassGlobalManager>();
        auto offers = Get<::Game::Offers::OfferManager>();
        std::shared_ptr<BattlepassGlobalModel> model;
        if (!loop.StepUntil([&] {
                return (model = manager->Model()) && model->Status() == BattlepassStatus::Active &&
                       (offer = offers->TryGet<BattlepassGlobalOfferModel>(model->ID()));
            }))
            return nullptr;
        return model;
    }
    std::shared_ptr<BattlepassModel> Pass() {
        auto manager = Get<BattlepassManager>();
        std::shared_ptr<BattlepassModel> model;
        loop.StepUntil([&] { return (model = manager->TryGet(Guid)) != nullptr; });
        return model;
    }
    // The first visit of the day opens the daily reward window, which would hold the queue
    // ahead of the pass's result: it is closed.
    bool Home(bool firstOfTheDay) {
        Get<::Game::Interface::GameFlow::IGameStateGateway>()->EnterMeta();
        if (!loop.StepUntil([&] { return game->StateName() == "MetaState" && !game->InTransition(); }))
            return false;
        return !firstOfTheDay || Apps::Game::Composition::Testing::CloseDailyRewardWindow(loop);
    }
    int Amount(bool gems) const {
        const auto config = Get<::Core::Items::ItemConfig>();
        return Get<::Core::Items::ItemManager>()
            ->Get<::Core::Items::ConsumablePack>(gems ? config->Hard : config->Soft)
            ->Amount();
    }
    std::shared_ptr<::Core::Rewards::RewardScreen> Screen() const {
        for (auto& each :
             Engine::Scene::SceneManager::Instance().FindObjectsOfType<::Core::Rewards::RewardScreen>())
            if (each->Shown()) return each;
        return nullptr;
    }
    ~Play() {
        if (!game) return;
        loop.Loop().Events().Quit.Invoke();
        game->Shutdown();
    }
};

// Saved at the next late tick, on the save thread: wait for that save. A save already running
// then (the daily reward's) may predate the point, so one more follows it.
void SaveNow(Play& play) {
    auto profiles = play.Get<::Core::Profile::ProfileManager>();
    play.loop.Step();
    profiles->JoinSaveThread();
    profiles->Save(true);
    profiles->JoinSaveThread();
}

// Buys the sold pass's tier through its offer and the sandbox store, reports once the payment
// is taken and its reward screen shows (not yet taken, so nothing granted), and waits to be killed.
[[noreturn]] void PayUntilKilled(int fd) {
    Play play;
    if (!play.Start(true)) ::_exit(3);
    std::shared_ptr<BattlepassGlobalOfferModel> offer;
    auto model = play.SoldPass(offer);
    if (!model) ::_exit(4);
    if (!play.Home(true)) ::_exit(5);
    const Report report{play.Amount(false), play.Amount(true)};
    model->ShowOffer("test");
    std::shared_ptr<BattlepassOfferWindow> window;
    if (!play.loop.StepUntil([&] {
            return (window = Apps::Game::Composition::Testing::OpenWindow<BattlepassOfferWindow>()) !=
                   nullptr;
        }))
        ::_exit(6);
    window->BuyButton("coins_small")->OnClick().Invoke();
    if (!play.loop.StepUntil([&] { return play.Screen() != nullptr; })) ::_exit(7);
    if (model->IsPartlyActivated() || play.Amount(true) != report.gems) ::_exit(8);
    SaveNow(play);
    if (::write(fd, &report, sizeof report) != sizeof report) ::_exit(11);
    for (;;) ::pause();
}

// Runs the pass to the point, reports once what it did there is on disk, and waits to be killed.
[[noreturn]] void RunUntilKilled(Point point, int fd) {
    Play play;
    if (!play.Start()) ::_exit(3);
    auto model = play.Pass();
    if (!model || !play.loop.StepUntil([&] { return model->Status() == BattlepassStatus::Active; }))
        ::_exit(4);
    const ::Core::Interface::Items::ItemReference score("ba775c00000040000000000000000012");
    if (!play.Get<::Core::Items::ItemManager>()->Apply(std::make_shared<::Core::Items::Transaction>(
            ::Core::Interface::Items::TransactionType::Game,
            std::make_shared<::Core::Items::ConsumablePack>(score, 15), "test")))
        ::_exit(5);
    if (!play.Home(true)) ::_exit(6);
    const Report report{play.Amount(false), play.Amount(true)};
    if (point == Point::Claim) {
        if (model->Rewards().empty() || !model->Claim(*model->Rewards().front())) ::_exit(7);
    } else {
        model->OnFinish5Sec();
        if (!play.loop.StepUntil([&] { return model->Status() == BattlepassStatus::Result; })) ::_exit(8);
        std::shared_ptr<::Core::Rewards::RewardScreen> screen;
        if (point != Point::Result &&
            !play.loop.StepUntil([&] { return (screen = play.Screen()) != nullptr; }))
            ::_exit(9);
        if (point == Point::Grant) {
            screen->Take();
            if (!play.loop.StepUntil([&] { return play.Amount(false) == report.coins + 33; })) ::_exit(10);
        }
    }
    // Saved at the next late tick, on the save thread: wait for that save. A save already
    // running then (the daily reward's) may predate the point, so one more follows it.
    auto profiles = play.Get<::Core::Profile::ProfileManager>();
    play.loop.Step();
    profiles->JoinSaveThread();
    profiles->Save(true);
    profiles->JoinSaveThread();
    if (::write(fd, &report, sizeof report) != sizeof report) ::_exit(11);
    for (;;) ::pause();
}

struct Case {
    const char* name;
    Point point;
};
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class BattlepassKillTest : public ::testing::TestWithParam<Case> {};

// One child per point, so that each start-kill-restart stays within its own time-out.
TEST_P(BattlepassKillTest, AGameKilledThereOnItsNextStartPaysEachRewardOnceAndLeavesNoRunInItsResult) {
    const Case& c = GetParam();
    {
        const fs::path data = Engine::Testing::ScratchFolder() / (std::string("killed-pass-") + c.name);
        fs::remove_all(data);
        fs::create_directories(data);
        Engine::Device::DataFolder::SetPath(data);
        Report before;
        {
            Core::Testing::ChildProcess child([&](int fd) { RunUntilKilled(c.point, fd); });
            ASSERT_TRUE(child.Started()) << c.name;
            ASSERT_TRUE(child.Ready(120'000)) << c.name << ": the child did not reach its point";
            const auto read = child.Read(before);
            child.Kill();
            const int status = child.Wait();
            ASSERT_EQ(read, static_cast<ssize_t>(sizeof before))
                << c.name << ": the child ended with " << status;
            ASSERT_TRUE(WIFSIGNALED(status)) << c.name;
        }
        {
            Play play;
            ASSERT_TRUE(play.Start()) << c.name;
            ASSERT_TRUE(play.Home(false)) << c.name;
            auto runs = play.Get<::Core::Interface::Profile::IProfileManager>()->Get<BattlepassProfile>();
            const auto first = [&] {
                for (const auto& run : runs->Battlepass())
                    if (run->Number() == 1) return run;
                return std::shared_ptr<BattlepassRecord>();
            };
            ASSERT_NE(first(), nullptr) << c.name;
            if (c.point == Point::Claim) {
                auto model = play.Pass();
                ASSERT_NE(model, nullptr) << c.name;
                ASSERT_TRUE(play.loop.StepUntil([&] { return model->Status() == BattlepassStatus::Active; }));
                EXPECT_EQ(play.Amount(false), before.coins + 11) << c.name << ": the claim paid once";
                EXPECT_EQ(model->GetStatus(*model->Rewards().front()), BattlepassRewardItemStatus::Claimed);
                EXPECT_FALSE(model->Claim(*model->Rewards().front())) << c.name;
                model->OnFinish5Sec();
            }
            auto rewards = play.Get<::Core::Rewards::RewardManager>();
            // Whatever the end of the season left is shown again and taken.
            ASSERT_TRUE(play.loop.StepUntil([&] {
                if (auto screen = play.Screen()) screen->Take();
                return first()->Status() == BattlepassStatus::Fulfill &&
                       rewards->Profile()->Records().empty();
            })) << c.name
                << ": the run or its stored reward did not end";
            play.loop.StepAtLeast(120);
            EXPECT_EQ(play.Amount(false), before.coins + 11 + 22) << c.name << ": each coin reward once";
            EXPECT_EQ(play.Amount(true), before.gems + 3) << c.name;
            for (const auto& run : runs->Battlepass())
                EXPECT_NE(run->Status(), BattlepassStatus::Result) << c.name << ": run " << run->Number();
        }
        Core::Common::TimeMachine::SetTimelapse(0);
        Engine::Device::DataFolder::ResetPath();
    }
}

// Killed after the store took the payment and before the tier was granted: the next start
// shows the tier's reward again and grants it exactly once, and the offer records one sale.
TEST_F(BattlepassKillTest, AGameKilledBetweenATiersPaymentAndItsGrantGrantsItOnceAtTheNextStart) {
    const fs::path data = Engine::Testing::ScratchFolder() / "killed-pass-paid";
    fs::remove_all(data);
    fs::create_directories(data);
    Engine::Device::DataFolder::SetPath(data);
    Report before;
    {
        Core::Testing::ChildProcess child([&](int fd) { PayUntilKilled(fd); });
        ASSERT_TRUE(child.Started());
        ASSERT_TRUE(child.Ready(120'000)) << "the child did not reach the payment";
        const auto read = child.Read(before);
        child.Kill();
        const int status = child.Wait();
        ASSERT_EQ(read, static_cast<ssize_t>(sizeof before)) << "the child ended with " << status;
        ASSERT_TRUE(WIFSIGNALED(status));
    }
    {
        Play play;
        ASSERT_TRUE(play.Start(true));
        std::shared_ptr<BattlepassGlobalOfferModel> offer;
        auto model = play.SoldPass(offer);
        ASSERT_NE(model, nullptr);
        ASSERT_TRUE(play.Home(false));
        auto rewards = play.Get<::Core::Rewards::RewardManager>();
        int shown = 0;
        std::shared_ptr<::Core::Rewards::RewardScreen> last;
        ASSERT_TRUE(play.loop.StepUntil([&] {
            if (auto screen = play.Screen(); screen && screen != last && !screen->Taken()) {
                ++shown;
                last = screen;
                screen->Take();
            }
            return model->IsPartlyActivated() && rewards->Profile()->Records().empty();
        })) << "the paid tier was not granted at the next start";
        last.reset();
        play.loop.StepAtLeast(120);
        EXPECT_EQ(shown, 1) << "its reward shown again, once";
        EXPECT_EQ(play.Amount(true), before.gems + 3) << "the tier's gems, once";
        EXPECT_EQ(play.Amount(false), before.coins);
        EXPECT_EQ(offer->Record()->Purchases(), (std::vector<std::string>{"coins_small"})) << "one sale";
        offer.reset();
        model.reset();
    }
    Core::Common::TimeMachine::SetTimelapse(0);
    Engine::Device::DataFolder::ResetPath();
}

INSTANTIATE_TEST_SUITE_P(Points, BattlepassKillTest,
                         ::testing::Values(Case{"Claim", Point::Claim}, Case{"Result", Point::Result},
                                           Case{"Screen", Point::Screen}, Case{"Grant", Point::Grant}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
