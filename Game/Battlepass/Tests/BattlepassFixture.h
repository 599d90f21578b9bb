/*
 * Builds a working pass model for tests out of real managers and recording or in-memory fakes.
 * Config makes the pass, Make joins it to the fixture's services and event listeners, and Running
 * also initialises and activates it. Tests then change balances through Give, SetScore and BuyPass
 * and look at the recorded events, queued actions, screens or coins held. SetUp wires the services
 * before a model is made, and TearDown breaks the reference cycles that models form with them.
 */
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "Core/Analytics/QAN.h"
#include "Core/Analytics/Testing/LoggedEvents.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventHandler.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Interface/ActionQueue/Testing/QueueFakes.h"
#include "Core/Interface/Requirements/IRequirementChecker.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/ItemTypes.h"
#include "Core/Items/PermanentPack.h"
#include "Core/Items/Testing/MemoryItemProvider.h"
#include "Core/Items/Transaction.h"
#include "Core/Json/Json.h"
#include "Core/Requirements/RequirementChecker.h"
#include "Core/Requirements/RequirementTypes.h"
#include "Core/Rewards/RewardManager.h"
#include "Core/Rewards/RewardProfile.h"
#include "Core/Rewards/RewardTypes.h"
#include "Core/Testing/MemoryProfile.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"
#include "Game/Battlepass/BattlepassConfig.h"
#include "Game/Battlepass/BattlepassEvent.h"
#include "Game/Battlepass/BattlepassInstaller.h"
#include "Game/Battlepass/BattlepassModel.h"
#include "Game/Battlepass/BattlepassTracker.h"
#include "Game/Interface/Bank/BankEvent.h"
#include "Game/Score/ScoreInstaller.h"

namespace BattlepassTesting {

using namespace Game::Battlepass;
using Core::Interface::Items::ItemReference;
using Core::Interface::Items::PermanentStatus;
using Core::Interface::Items::TransactionType;

// These ids are repeated as plain text in the JSON of Coin and Config, so an id changed here must
// be changed there too, or the config will point at other items.
const ItemReference Score("5c000000000000000000000000000001", "bp_score");
const ItemReference Pass("9a000000000000000000000000000001", "bp_pass");
const ItemReference Coins("c0000000000000000000000000000001", "coins");
const BattlepassReference Season("a0000000000000000000000000000001", "Season");

// Passes while the pass item is acquired: the paid line's gate.
class PassGate final : public Core::Interface::Requirements::IRequirement {};
class PassGateChecker final : public Core::Interface::Requirements::IRequirementChecker {
public:
    explicit PassGateChecker(std::shared_ptr<Core::Items::ItemManager> items) : _items(std::move(items)) {}
    std::any EvalCurrent(const Core::Interface::Requirements::IRequirement&) override { return {}; }
    std::any EvalTarget(const Core::Interface::Requirements::IRequirement&) override { return {}; }
    bool Check(const Core::Interface::Requirements::IRequirement&) override {
        // A pass item that is not registered counts as not bought, and Has is not asked about it.
        return _items->IsRegistered(Pass) &&
               _items->Has(std::make_shared<Core::Items::PermanentPack>(Pass, PermanentStatus::Acquired));
    }

private:
    std::shared_ptr<Core::Items::ItemManager> _items;
};

// A reward of `amount` coins.
inline std::shared_ptr<Core::Rewards::Reward> Coin(int amount) {
    // Parsed from JSON, so the reward types must be registered first; Config does that before it
    // builds its cells.
    return std::make_shared<Core::Rewards::Reward>(Core::Json::Json::Deserialize<Core::Rewards::Reward>(
        R"({"Entries":[{"Item":{"Pack":{"__type":"ConsumablePack","Reference":"c0000000000000000000000000000001","Amount":)" +
        std::to_string(amount) + "}}}]}"));
}

// Levels 0, 100, 250, 450; a free line of one coin cell per level (the third level has two),
// a paid line gated by the pass, and an ad line at level 0.
inline std::shared_ptr<BattlepassConfig> Config(std::int64_t duration = 0) {
    // The JSON below names classes by __type, so they are registered before FromJson reads it.
    Core::Items::ItemTypes::Register();
    Core::Requirements::RequirementTypes::Register();
    Core::Rewards::RewardTypes::Register();
    Game::Score::ScoreInstaller::RegisterTypes();
    BattlepassInstaller::RegisterTypes();
    auto config = BattlepassConfig::FromJson(R"({"Reference":"a0000000000000000000000000000001",
      "Balance":{"PassItems":["9a000000000000000000000000000001"],"AdPlacementId":"rewarded_bp",
       "ScoreConfigs":[{"__type":"GameplayScoreConfig","_id":"s","_scoreReference":"5c000000000000000000000000000001"}],
       "Segmentation":[{"__type":"BattlepassSegment","GUID":"g1","ID":"all",
         "Config":{"__type":"BattlepassRewardConfig","Levels":[0,100,250,450]}}]},
      "Visual":{"__type":"BattlepassVisual","Main":"bp-main","RewardScreenHeader":"bp.header",
        "RewardScreenDescription":"bp.notice","RewardScreenFooter":"bp.footer"}})");
    config->SetReference(Season);
    // With 0 or less no timing is set here, so BattlepassTimers::Make falls back to a DummyTimer
    // and the pass never runs out. Testing expiry takes a positive number of seconds.
    if (duration > 0) config->SetTiming(std::make_shared<DurationBattlepassTiming>(duration));
    auto grid = std::make_shared<BattlepassRewardConfig>();
    grid->SetLevels({0, 100, 250, 450});
    // One inner list per level, one cell per amount: {{1}, {2}, {3, 4}, {5}} makes four levels,
    // the third with two cells. The ad flag is put on every cell of the line.
    const auto line = [](std::shared_ptr<Core::Interface::Requirements::IRequirement> gate,
                         const std::vector<std::vector<int>>& levels, bool ads) {
        auto made = std::make_shared<BattlepassLineRewardConfig>();
        made->SetRequirement(std::move(gate));
        for (const auto& amounts : levels) {
            auto level = std::make_shared<BattlepassLevelConfig>();
            for (int amount : amounts) {
                auto item = std::make_shared<BattlepassRewardItemConfig>();
                item->SetReward(Coin(amount));
                item->SetAds(ads);
                level->Rewards().push_back(item);
            }
            made->Levels().push_back(level);
        }
        return made;
    };
    // No two cells hold the same amount, so the coins gained from a single claim tell which cell
    // paid. The free line adds up to 15, the paid line to 100 and the ad cell alone to 100.
    grid->Lines().push_back(line(nullptr, {{1}, {2}, {3, 4}, {5}}, false));
    grid->Lines().push_back(line(std::make_shared<PassGate>(), {{10}, {20}, {30}, {40}}, false));
    grid->Lines().push_back(line(nullptr, {{100}}, true));
    // Takes the place of the levels-only grid in the JSON; the index relies on the JSON listing at
    // least one segment.
    config->Balance().Segmentation()[0]->SetConfig(grid);
    return config;
}

// Every season-pass event, as "TYPE".
class Recorder : public Core::Events::HandlesEvents<Recorder> {
public:
    // A type missing from this list is not recorded, so a new event has to be added here before a
    // test can expect it.
    static void DeclareHandlers(Core::Events::HandlerTable<Recorder>& t) {
        for (const char* type :
             {BattlepassEvent::INSTANCED, BattlepassEvent::ACTIVATED, BattlepassEvent::COMPLETED,
              BattlepassEvent::CONCLUDED, BattlepassEvent::DESTROYED, BattlepassEvent::PASS_ACQUIRED})
            t.On(type, &Recorder::Record);
    }
    void Record(BattlepassEvent& event) {
        lines.push_back(event.Type());
        // Filled in step with lines, so one index gives an event's type and its pass. The pointers
        // keep the models alive until they are cleared, in TearDown at the latest.
        models.push_back(event.Battlepass());
    }
    std::vector<std::string> lines;
    std::vector<std::shared_ptr<BattlepassModel>> models;
};

// Counts the shop's redraw requests.
class Refreshes : public Core::Events::HandlesEvents<Refreshes> {
public:
    static void DeclareHandlers(Core::Events::HandlerTable<Refreshes>& t) {
        t.On(Game::Interface::Bank::BankEvent::REFRESH, &Refreshes::Count);
    }
    // As the shop takes it: a signal of another class would not reach it.
    void Count(Game::Interface::Bank::BankEvent&) { ++count; }
    int count = 0;
};

// A model over a real item manager, requirement checker and reward manager, with recorded
// analytics, queued actions and reward screens; no offers, windows or score strategies.
class BattlepassFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The time-lapse is global and outlives a test, so it is put back to 0 here and again in
        // TearDown; a test may move it in between.
        Core::Common::TimeMachine::SetTimelapse(0);
        items->SetDispatcher(dispatcher);
        items->Register(coins);
        checker->Install<PassGate>(gate);
        rewards->Set(profile, items, queue);
        rewards->SetPresenter(
            [this](const Core::Rewards::RewardManager::ScreenPtr& screen) { screens.push_back(screen); });
        rewards->Initialize();
        logged.Watch(qan);
        tracker->SetAnalytics(qan);
        Listen(recorder);
    }
    void TearDown() override {
        // The queue and the recorder hold models that hold the queue and the dispatcher.
        for (auto& [priority, action] : queue->queued) action->Terminate();
        // Cleared only after the loop above has terminated each action, since it needs them still
        // in the queue.
        queue->queued.clear();
        recorder->models.clear();
        for (const auto& handler : handlers) dispatcher->RemoveListener(handler);
        rewards->Dispose();
        Core::Common::TimeMachine::SetTimelapse(0);
    }

    // Adds each handler method the owner's class declares as a listener on the fixture's
    // dispatcher, and keeps it in handlers so that TearDown can remove it. A test's own listener,
    // such as Refreshes, has to come through here to be removed as well.
    template <class T>
    void Listen(const std::shared_ptr<T>& owner) {
        std::shared_ptr<Core::Events::IEventHandlerOwner> handlerOwner = owner;
        handlerOwner->EventHandlerClass().ForEachTopDown([&](const Core::Events::HandleMethodInfo& method) {
            handlers.emplace_back(handlerOwner, "Project", method);
            dispatcher->AddListener(handlers.back());
        });
    }
    BattlepassModel::Services Services() {
        BattlepassModel::Services services;
        services.Profile = profile;
        services.Dispatcher = dispatcher;
        services.Tracker = tracker;
        services.Checker = checker;
        services.Queue = queue;
        services.Rewards = rewards;
        services.Items = items;
        return services;
    }
    // The model is neither initialised nor activated, so a test can pass a record of a run already
    // under way. The default Config() is evaluated on each call, so models share a config only if
    // the test passes the same one.
    std::shared_ptr<BattlepassModel> Make(std::shared_ptr<BattlepassRecord> record = nullptr,
                                          std::shared_ptr<BattlepassConfig> config = Config()) {
        if (!record) record = std::make_shared<BattlepassRecord>(Season, 1, BattlepassRetention::KeepD30);
        auto model = std::make_shared<BattlepassModel>(std::move(config), std::move(record), nullptr);
        model->Set(Services());
        Listen(model);
        return model;
    }
    // A model initialised and activated.
    std::shared_ptr<BattlepassModel> Running() {
        auto model = Make();
        // EXPECT is used because ASSERT needs a function that returns void; after a failure
        // Activate still runs.
        EXPECT_TRUE(model->Initialize());
        model->Activate();
        return model;
    }
    void Give(const Core::Interface::Items::PackPtr& pack, TransactionType type = TransactionType::Game) {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(items->Apply(std::make_shared<Core::Items::Transaction>(type, pack, "test")));
    }
    void SetScore(int score) {
        // The score is changed by the difference: from 120, SetScore(250) applies 130 and
        // SetScore(100) applies -20. The balance is read without a null test, so the score item
        // has to be known to items already.
        const int now = items->Get<Core::Items::ConsumablePack>(Score)->Amount();
        Give(std::make_shared<Core::Items::ConsumablePack>(Score, score - now));
    }
    // Acquiring the pass is what makes PassGateChecker succeed, which opens the paid line.
    void BuyPass() {
        Give(std::make_shared<Core::Items::PermanentPack>(Pass, PermanentStatus::Acquired),
             TransactionType::Paid);
    }
    // The whole coin balance, not the gain since the last call; to measure a claim, take the
    // difference around it.
    int Held() const { return items->Get<Core::Items::ConsumablePack>(Coins)->Amount(); }
    std::string Param(const Core::Analytics::Testing::LoggedEvent& event, const std::string& name) const {
        // A missing property comes back as a marker text, so a comparison fails with a readable
        // message.
        return event.Value(name).value_or("<none>");
    }

    // Members are built top down and destroyed bottom up, so the loop and the log capture outlive
    // the services declared after them.
    Engine::Runtime::TestLoop loop;
    Engine::Log::LogCapture log;
    std::shared_ptr<Core::Events::EventDispatcher> dispatcher =
        std::make_shared<Core::Events::EventDispatcher>();
    std::shared_ptr<Core::Testing::MemoryProfile> profile = std::make_shared<Core::Testing::MemoryProfile>();
    // Has to stay above gate, whose initialiser takes this pointer.
    std::shared_ptr<Core::Items::ItemManager> items = std::make_shared<Core::Items::ItemManager>();
    std::shared_ptr<Core::Items::Testing::MemoryItemProvider> coins =
        std::make_shared<Core::Items::Testing::MemoryItemProvider>("Coins",
                                                                   std::vector<ItemReference>{Coins});
    std::shared_ptr<Core::Requirements::RequirementChecker> checker =
        std::make_shared<Core::Requirements::RequirementChecker>();
    // The checker holds its node checkers weakly.
    std::shared_ptr<PassGateChecker> gate = std::make_shared<PassGateChecker>(items);
    std::shared_ptr<Core::Interface::ActionQueue::Testing::RecordingQueue> queue =
        std::make_shared<Core::Interface::ActionQueue::Testing::RecordingQueue>();
    std::shared_ptr<Core::Rewards::RewardManager> rewards = std::make_shared<Core::Rewards::RewardManager>();
    Core::Analytics::Testing::LoggedEvents logged;
    std::shared_ptr<Core::Analytics::QAN> qan = std::make_shared<Core::Analytics::QAN>();
    std::shared_ptr<BattlepassTracker> tracker = std::make_shared<BattlepassTracker>();
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    std::vector<Core::Rewards::RewardManager::ScreenPtr> screens;
    std::vector<Core::Events::EventHandler> handlers;
};

}  // namespace BattlepassTesting
