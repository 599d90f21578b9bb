/*
 * Checks score strategies end to end against an item manager and event dispatcher, with an
 * in-memory provider for the points. The fixture wires a child container through the installer;
 * strategy tests then start strategies through the factory, send events and read the results from
 * the transaction log. Other tests cover disposal in the middle of a dispatch, refusal of a class
 * that is no strategy, the saved form of records, and config ids.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventLayer.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Interface/Advert/AdvertEvent.h"
#include "Core/Items/AbstractItemProvider.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/ItemProfile.h"
#include "Core/Items/Testing/MemoryItemProvider.h"
#include "Core/Items/TransactionEvent.h"
#include "Core/Json/Json.h"
#include "Engine/Container/Container.h"
#include "Engine/Random/Guid.h"
#include "Game/Interface/Progression/ProgressionEvent.h"
#include "Game/Score/GameplayScoreConfig.h"
#include "Game/Score/GameplayScoreRecord.h"
#include "Game/Score/GameplayScoreStrategy.h"
#include "Game/Score/InvalidCastException.h"
#include "Game/Score/ScoreFactory.h"
#include "Game/Score/ScoreInstaller.h"
#include "Game/Score/ScoreProfile.h"

namespace {

using Core::Interface::Advert::AdvertEvent;
using Core::Interface::Advert::AdvertType;
using Core::Interface::Items::ItemReference;
using Core::Items::ConsumablePack;
using Game::Interface::Progression::ProgressionEvent;
using namespace Game::Score;

const ItemReference Points("points-guid", "points");

std::shared_ptr<Core::Items::Testing::MemoryItemProvider> PointsProvider() {
    auto provider = std::make_shared<Core::Items::Testing::MemoryItemProvider>(
        "PointsProvider", std::vector<ItemReference>{Points});
    return provider;
}

// Records every completed transaction's source and amount; may run one action on each.
class TransactionLog final : public Core::Events::HandlesEvents<TransactionLog> {
public:
    static void DeclareHandlers(Core::Events::HandlerTable<TransactionLog>& t) {
        t.On(Core::Items::TransactionEvent::COMPLETE, &TransactionLog::OnComplete);
    }
    // One entry is logged for each consumable pack, so a transaction with two of them gives two
    // entries under the same source; other packs are skipped.
    void OnComplete(const Core::Items::TransactionEvent& event) {
        const auto& transaction = *event.Transaction();
        for (const auto& pack : transaction.GetPacks())
            if (auto amount = std::dynamic_pointer_cast<ConsumablePack>(pack))
                entries.emplace_back(transaction.Source(), amount->Amount());
        // Runs once the packs are logged and still inside the handler, which lets a test change
        // strategies while the event that caused the transaction is on its way.
        if (onComplete) onComplete();
    }
    std::vector<std::pair<std::string, int>> entries;
    std::function<void()> onComplete;
};

// Made from a score config but not a strategy.
class NotAStrategy {
public:
    // Takes the arguments that ScoreStrategyType::Of demands, so its static_assert passes and the
    // mismatch shows only at run time.
    NotAStrategy(std::shared_ptr<ScoreConfig>, std::shared_ptr<ScoreRecord>) {}
};

// Pairs a valid record class with a class that is no strategy, so a refusal can come only from the
// latter.
class NotAStrategyConfig final : public ScoreConfig {
public:
    ScoreRecordType RecordType() const override { return ScoreRecordType::Of<GameplayScoreRecord>(); }
    ScoreStrategyType StrategyType() const override { return ScoreStrategyType::Of<NotAStrategy>(); }
};

class ScoreFixture : public ::testing::Test {
protected:
    // The dispatcher has to exist before the item manager is given it, and the manager is bound
    // before ResolveRoots so that the installer's objects can find it. The log is injected here,
    // before a test starts its first strategy, so it misses no transaction.
    void SetUp() override {
        dispatcher = Core::Events::AttachEventLayer(*root);
        items->SetDispatcher(dispatcher);
        items->Register(provider);
        project->Bind<Core::Items::ItemManager>().FromInstance(items);
        ScoreInstaller installer;
        project->Install(installer);
        project->ResolveRoots();
        project->Inject(log);
        factory = project->Resolve<ScoreFactory>();
    }
    void TearDown() override { project->Teardown(); }

    // A win pays 10 and the ad 25: the amounts differ so that a log entry shows which of the two
    // paid.
    std::shared_ptr<GameplayScoreConfig> Config(std::string placement = "rewarded_win_multiplier") {
        auto config = std::make_shared<GameplayScoreConfig>();
        config->SetID("score-1");
        config->SetScoreReference(Points);
        config->_amount = 10;
        config->_adAmount = 25;
        config->_adWinMultiplierPlacement = std::move(placement);
        return config;
    }
    // The record is fetched under the config's id, so two strategies started with the same id
    // share one record.
    std::shared_ptr<IScoreStrategy> Start(const std::shared_ptr<ScoreConfig>& config) {
        return factory->Create(config, profile->Fetch(config->ID(), config->RecordType()));
    }
    int Held() const { return items->Get<ConsumablePack>(Points)->Amount(); }

    std::shared_ptr<Engine::Container::Container> root = Engine::Container::Container::CreateRoot();
    std::shared_ptr<Core::Events::EventDispatcher> dispatcher;
    // Members are initialised in the order they are declared, so root must stay above this line.
    std::shared_ptr<Engine::Container::Container> project = root->CreateChild("Project");
    std::shared_ptr<Core::Items::ItemManager> items = std::make_shared<Core::Items::ItemManager>();
    std::shared_ptr<Core::Items::Testing::MemoryItemProvider> provider = PointsProvider();
    std::shared_ptr<TransactionLog> log = std::make_shared<TransactionLog>();
    std::shared_ptr<ScoreProfile> profile = std::make_shared<ScoreProfile>();
    std::shared_ptr<ScoreFactory> factory;
};

// One table row: the placement to configure, the event to send and the log expected afterwards. An
// empty list means that nothing is credited.
struct ScoreCase {
    const char* name;
    std::string placement;  // the config's ad placement
    std::function<void(Core::Events::EventDispatcher&)> send;
    std::vector<std::pair<std::string, int>> expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ScoreCase; a failing case then prints its name instead of its bytes.
void PrintTo(const ScoreCase& c, std::ostream* os) {
    *os << c.name;
}

class GameplayScoreTest : public ScoreFixture, public ::testing::WithParamInterface<ScoreCase> {};

// The strategy is held in a local until the checks are done, so it is alive when the event is
// sent.
TEST_P(GameplayScoreTest, AddsPointsForWinsAndItsAd) {
    const auto strategy = Start(Config(GetParam().placement));
    GetParam().send(*dispatcher);
    EXPECT_EQ(log->entries, GetParam().expected);
    // The log shows what was asked for, the balance what the items really hold. For "Win" both
    // come to 10; for "Loss" the list is empty and the balance must be 0.
    int total = 0;
    for (const auto& [source, amount] : GetParam().expected) total += amount;
    EXPECT_EQ(Held(), total);
}

// The last argument is derived from the streak: Publish(d, 3) builds (PUBLISH, 4, 3, 0), while
// Publish(d, 0) builds (PUBLISH, 4, 0, 1).
void Publish(Core::Events::EventDispatcher& d, int winStreak) {
    d.Dispatch(ProgressionEvent(ProgressionEvent::PUBLISH, 4, winStreak, winStreak > 0 ? 0 : 1));
}
// Only the placement varies, so the ad cases differ in nothing but whether it matches the config.
void Watched(Core::Events::EventDispatcher& d, const std::string& placement) {
    d.Dispatch(AdvertEvent(AdvertEvent::SUCCESS, AdvertType::Rewarded, placement, true));
}

// "SecondWinInARow" sends a streak of 3 and still expects 10, so the streak does not scale the
// points. "NoAdConfigured" sends an empty placement to a config whose placement is empty too: the
// strings are equal, yet nothing may be paid. The closing lambda names each case after its first
// field.
INSTANTIATE_TEST_SUITE_P(
    Events, GameplayScoreTest,
    ::testing::Values(ScoreCase{"Win",
                                "rewarded_win_multiplier",
                                [](auto& d) { Publish(d, 1); },
                                {{"gameplay_score_strategy", 10}}},
                      ScoreCase{"SecondWinInARow",
                                "rewarded_win_multiplier",
                                [](auto& d) { Publish(d, 3); },
                                {{"gameplay_score_strategy", 10}}},
                      ScoreCase{"Loss", "rewarded_win_multiplier", [](auto& d) { Publish(d, 0); }, {}},
                      ScoreCase{"ItsAd",
                                "rewarded_win_multiplier",
                                [](auto& d) { Watched(d, "rewarded_win_multiplier"); },
                                {{"rewarded_win_multiplier", 25}}},
                      ScoreCase{"AnotherAd",
                                "rewarded_win_multiplier",
                                [](auto& d) { Watched(d, "rewarded_trick_slowdown"); },
                                {}},
                      ScoreCase{"NoAdConfigured", "", [](auto& d) { Watched(d, ""); }, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScoreFixture, ADisposedStrategyAddsNothingEvenWhenDisposedDuringTheDispatch) {
    // The returned pointer is a temporary, so the strategy is both disposed and let go by the end
    // of this statement.
    Start(Config())->Dispose();
    Publish(*dispatcher, 1);
    EXPECT_TRUE(log->entries.empty());

    // The first strategy's points end the second one before its turn; nothing else keeps it.
    auto first = Start(Config());
    // Another id gives the second strategy a record of its own.
    auto secondConfig = Config();
    secondConfig->SetID("score-2");
    auto second = Start(secondConfig);
    // PUBLISH reaches the first strategy, which credits 10; the log runs this callback, and the
    // second strategy is disposed and released before its own handler. Two live strategies would
    // leave two entries, so the single one expected below shows that the second was passed over.
    // The null check lets the callback run again after the reset.
    log->onComplete = [&] {
        if (second) second->Dispose();
        second.reset();
    };
    Publish(*dispatcher, 1);
    EXPECT_EQ(log->entries, (std::vector<std::pair<std::string, int>>{{"gameplay_score_strategy", 10}}));
}

TEST_F(ScoreFixture, FactoryMakesTheConfigsStrategyOrRefusesAClassThatIsNone) {
    const auto strategy = Start(Config());
    EXPECT_NE(std::dynamic_pointer_cast<GameplayScoreStrategy>(strategy), nullptr);
    EXPECT_EQ(strategy->ScoreReference(), Points);
    EXPECT_EQ(strategy->Amount(), 10);

    auto wrong = std::make_shared<NotAStrategyConfig>();
    wrong->SetID("wrong");
    // The object itself is made, but its strategy pointer stays null because NotAStrategy does not
    // derive from IScoreStrategy; the factory has to turn that null into the exception.
    EXPECT_THROW(Start(wrong), InvalidCastException);
}

TEST_F(ScoreFixture, ProfileFetchesOneRecordPerIdAndWritesItsClass) {
    const auto first = profile->Fetch("a", ScoreRecordType::Of<GameplayScoreRecord>());
    // Compares pointers: the same id must give the very same object, not an equal copy.
    EXPECT_EQ(profile->Fetch("a", ScoreRecordType::Of<GameplayScoreRecord>()), first);
    EXPECT_NE(profile->Fetch("b", ScoreRecordType::Of<GameplayScoreRecord>()), first);
    EXPECT_EQ(first->ID(), "a");

    const std::string text = Core::Json::Json::Serialize(*profile);
    // The class name is written next to the fields as "__type", which lets the read below bring
    // back the derived class and not a plain ScoreRecord.
    EXPECT_EQ(text, R"({"Records":{"a":{"__type":"GameplayScoreRecord","ID":"a"},)"
                    R"("b":{"__type":"GameplayScoreRecord","ID":"b"}}})");
    const auto back = Core::Json::Json::Deserialize<ScoreProfile>(text);
    // An ASSERT, so a wrong count ends the test here instead of going on to look up an entry by
    // key.
    ASSERT_EQ(back.Records().size(), 2u);
    EXPECT_NE(std::dynamic_pointer_cast<GameplayScoreRecord>(back.Records().at("b")), nullptr);
}

TEST_F(ScoreFixture, AConfigWithoutAnIdTakesOneWhenReadOrWritten) {
    // An id of two spaces counts as no id and is replaced on reading, while the amount beside it
    // must come through unchanged.
    auto read = Core::Json::Json::Deserialize<GameplayScoreConfig>(R"({"_id":"  ","_amount":3})");
    EXPECT_TRUE(Engine::Random::IsGuid(read.ID()));
    EXPECT_EQ(read._amount, 3);

    GameplayScoreConfig written;
    // Writing changes the object: the new id must land in `written` itself as well as in the text.
    const std::string text = Core::Json::Json::Serialize(written);
    ASSERT_TRUE(Engine::Random::IsGuid(written.ID()));
    EXPECT_NE(text.find(written.ID()), std::string::npos);
    const std::string id = written.ID();
    // A second write has to keep the id. A config that changed its id on each write would lose the
    // record stored under the earlier one.
    Core::Json::Json::Serialize(written);
    EXPECT_EQ(written.ID(), id);
}

}  // namespace
