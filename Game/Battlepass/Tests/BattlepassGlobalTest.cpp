/*
 * Drives a battle pass run from initialisation to destruction and checks its automatic screen,
 * widget, tiers, stored data, level requirement and notifications. MakeGlobal() ties a run to the
 * fixture's manager and state holder. Enter() then changes the state and dispatches the change,
 * and a test reads the outcome from the display queue, the recorded widget events or the run's
 * data. Several tests step the loop two frames after Activate(), so that the work it started can
 * run before they look. The notification tests add a fake campaign and configured rows, and ask a
 * producer what is due.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Events/EventOf.h"
#include "Core/Interface/Content/IContentModel.h"
#include "Core/Interface/GameState/GameStateEvent.h"
#include "Core/Interface/GameState/IGameStateHolder.h"
#include "Core/Json/Json.h"
#include "Core/Quorrel/Distribution.h"
#include "Game/Battlepass/BattlepassGlobalInstaller.h"
#include "Game/Battlepass/BattlepassGlobalModel.h"
#include "Game/Battlepass/BattlepassGlobalRequirements.h"
#include "Game/Battlepass/BattlepassNotificationProducer.h"
#include "Game/Battlepass/Tests/BattlepassFixture.h"
#include "Game/Interface/GameFlow/WidgetProviderEvent.h"

namespace BattlepassTesting {

using Core::Interface::GameState::GameStateEvent;
using Core::Interface::GameState::StateType;
using Game::Interface::GameFlow::WidgetProviderEvent;

// The game states by their simple names.
struct ResultState {};
struct MetaState {};

// A state holder that a test sets by hand. The previous state and the params stay empty here; the
// real previous state travels in the event that Enter() dispatches.
class States final : public Core::Interface::GameState::IGameStateHolder {
public:
    std::shared_ptr<Core::Interface::GameState::IGameStateParams> Params() const override { return nullptr; }
    StateType PrevState() const override { return {}; }
    StateType CurrState() const override { return current; }
    StateType current;
};

// Keeps widget announcements and withdrawals in order of arrival. Both lists grow by one per
// event, so the last line and the last widget belong to the same event.
class WidgetEvents : public Core::Events::HandlesEvents<WidgetEvents> {
public:
    static void DeclareHandlers(Core::Events::HandlerTable<WidgetEvents>& t) {
        t.On(WidgetProviderEvent::REGISTERED, &WidgetEvents::Record);
        t.On(WidgetProviderEvent::UNREGISTERED, &WidgetEvents::Record);
    }
    void Record(WidgetProviderEvent& event) {
        lines.push_back(event.Type());
        widgets.push_back(event.Widget());
    }
    std::vector<std::string> lines;
    // Owning pointers: a withdrawn widget stays alive here for later comparison, which is why
    // TearDown() empties the list.
    std::vector<std::shared_ptr<Core::Interface::UI::IUIModuleInjection>> widgets;
};

// Lets go of the manager's run when its widget is withdrawn.
class Dropper : public Core::Events::HandlesEvents<Dropper> {
public:
    explicit Dropper(std::shared_ptr<Game::Battlepass::BattlepassGlobalManager> manager)
        : manager(std::move(manager)) {}
    static void DeclareHandlers(Core::Events::HandlerTable<Dropper>& t) {
        t.On(WidgetProviderEvent::UNREGISTERED, &Dropper::Drop);
    }
    // Runs inside the dispatch of the withdrawal, so the run can lose its last owner while its own
    // Complete() is still on the stack.
    void Drop(WidgetProviderEvent&) {
        ++dropped;
        manager->SetModel(nullptr);
    }
    std::shared_ptr<Game::Battlepass::BattlepassGlobalManager> manager;
    int dropped = 0;
};

// A loadable campaign's content model as the producer sees it.
class FakeCampaign final : public Core::Interface::Content::IContentModel {
public:
    // The campaign lasts one day: the two starts are equal, and so are the two ends 86400 seconds
    // later. A test that needs an older campaign replaces the whole distribution.
    FakeCampaign(std::string content, std::int64_t mainFrom) : content(std::move(content)) {
        distribution =
            Core::Quorrel::Distribution("dated", mainFrom, mainFrom, mainFrom + 86400, mainFrom + 86400);
    }
    const std::string& ID() const override { return content; }
    const std::string& Type() const override { return content; }
    // ID(), Type() and Content() return the same string, so changing content makes this another
    // campaign whichever of the three is compared.
    const std::string& Content() const override { return content; }
    std::int32_t Generation() const override { return 1; }
    std::int32_t Version() const override { return 1; }
    Core::Interface::Content::ContentStatus Status() const override { return {}; }
    const std::shared_ptr<Core::Quorrel::Campaign>& Campaign() const override { return campaign; }
    const Core::Quorrel::Distribution* Distribution() const override { return &distribution; }
    std::int64_t Countdown() const override { return 86400; }
    // A switch of its own, not derived from the distribution or Countdown(), so a test can expire
    // a campaign whose dates are still running.
    bool IsExpired() const override { return expired; }
    bool IsEternal() const override { return false; }
    bool IsArchaic() const override { return false; }
    bool IsDispose() const override { return false; }
    int Mutex() const override { return 0; }
    void SetMutex(int) override {}
    bool IsActivated() const override { return true; }
    bool IsCompleted() const override { return false; }
    Engine::Tasks::Task<> Initiation() const override { co_return; }
    Engine::Tasks::Task<> Completion() const override { co_return; }
    Engine::Tasks::Task<bool> Initialize() override { co_return true; }
    bool Validate(std::shared_ptr<Core::Quorrel::Campaign>) override { return false; }
    void Complete(Core::Interface::Content::ContentStatus) override {}
    void Destroy() override {}
    Engine::Tasks::Task<> Dispose() override { co_return; }

    std::string content;
    std::shared_ptr<Core::Quorrel::Campaign> campaign;
    Core::Quorrel::Distribution distribution;
    bool expired = false;
};

// Builds a row through the JSON reader, as a config would supply it. Title and text derive from
// the id: "battlepass_crown" gives "battlepass_crown.title". The doubled braces are literal ones
// for fmt, and the id is inserted unescaped, so it must not contain quotes.
Core::Interface::Notifications::NotificationData Row(const std::string& id, std::int64_t delay,
                                                     std::int64_t range) {
    return Core::Json::Json::Deserialize<Core::Interface::Notifications::NotificationData>(fmt::format(
        R"({{"_id":"{}","_priority":7,"_delay":{},"_range":{},"_title":"{}.title","_text":"{}.text","_sound":true}})",
        id, delay, range, id, id));
}

// The fixture's pass as the game's: a visual with its result state and widget, and its rows.
std::shared_ptr<BattlepassGlobalConfig> GlobalConfig(std::int64_t duration = 0) {
    // Comes before FromJson() because the JSON below names its visual and score config by
    // "__type".
    BattlepassGlobalInstaller::RegisterTypes();
    auto base = Config(duration);
    // What lasts from this JSON is the Visual. The reference and the balance are replaced below by
    // the fixture's, so score levels and pass items match those SetScore() and BuyPass() work
    // with.
    auto config = BattlepassGlobalConfig::FromJson(R"({"Reference":"a0000000000000000000000000000001",
      "Balance":{"ScoreConfigs":[{"__type":"GameplayScoreConfig","_id":"s","_scoreReference":"5c000000000000000000000000000001"}]},
      "Visual":{"__type":"BattlepassGlobalVisual","Main":"bp-main","Widget":"Battlepass/Widget","WidgetRoot":"widgets",
        "ResultState":"ResultState","LevelsToUnlock":5}})");
    EXPECT_NE(config, nullptr);
    config->SetReference(Season);
    config->SetTiming(base->Timing());
    config->Balance() = base->Balance();
    return config;
}

class BattlepassGlobalTest : public BattlepassFixture {
protected:
    // The base fixture is set up first, since Listen() relies on what it provides.
    void SetUp() override {
        BattlepassFixture::SetUp();
        Listen(widgetEvents);
    }
    // Drops the recorded widgets and the manager's hold on the run before the base fixture is
    // taken down, so neither outlives the services the run was given.
    void TearDown() override {
        widgetEvents->widgets.clear();
        manager->SetModel(nullptr);
        BattlepassFixture::TearDown();
    }
    // Builds a run with a fresh record, number 1 of the season. Services and the manager are set
    // before the run starts listening, so no event reaches it half connected. Listening also adds
    // an owner of the run, besides the returned pointer.
    std::shared_ptr<BattlepassGlobalModel> MakeGlobal(std::shared_ptr<BattlepassGlobalConfig> config) {
        auto record = std::make_shared<BattlepassRecord>(Season, 1, BattlepassRetention::KeepD30);
        auto model = std::make_shared<BattlepassGlobalModel>(std::move(config), record, nullptr);
        model->Set(Services());
        model->SetGlobal(manager, states);
        Listen(std::shared_ptr<BattlepassModel>(model));
        return model;
    }
    // Counts the queued displays by their priority name; the comparison adds 0 or 1. Entries stay
    // queued, so the number is a running total until a test clears the queue.
    std::size_t Displays() const {
        std::size_t count = 0;
        for (const auto& [priority, action] : queue->queued) count += priority == "BattlepassDisplay";
        return count;
    }
    // Changes the state as the game would: the holder is updated before the event goes out, so a
    // handler that asks the holder sees the same current state as the event carries.
    template <class T>
    void Enter() {
        const auto previous = states->current;
        states->current = StateType::Of<T>();
        dispatcher->Dispatch(GameStateEvent(GameStateEvent::CHANGED, previous, states->current));
    }

    std::shared_ptr<States> states = std::make_shared<States>();
    std::shared_ptr<BattlepassGlobalManager> manager = std::make_shared<BattlepassGlobalManager>();
    std::shared_ptr<WidgetEvents> widgetEvents = std::make_shared<WidgetEvents>();
};

// The screen opens by itself at every result state until it has been shown once; only a
// display queued after activation remembers the level it was shown at.
TEST_F(BattlepassGlobalTest, TheFirstResultStatesQueueTheScreenUntilItHasOpened) {
    auto model = MakeGlobal(GlobalConfig(3600));
    ASSERT_TRUE(model->Initialize());
    // The display is accepted before activation but must not be remembered, so the level keeps its
    // initial -1. The queue is emptied afterwards so that later counts start from zero.
    model->Display();
    EXPECT_EQ(model->Data()->LevelAutoShow(), -1) << "a display queued before activation";
    queue->queued.clear();

    // Set without an event and ahead of Activate(), so that activation finds the run outside its
    // result state and queues nothing.
    states->current = StateType::Of<MetaState>();
    model->Activate();
    loop.StepFrames(2);
    EXPECT_EQ(Displays(), 0u) << "not the result state";
    // A score of 120 is level 1, which the player sees as 2. The automatic display stores the next
    // level to wait for, 2 + 1 = 3.
    SetScore(120);
    Enter<ResultState>();
    EXPECT_EQ(Displays(), 1u);
    EXPECT_EQ(model->Data()->LevelAutoShow(), 3) << "level 1 shown as 2, plus one";
    Enter<MetaState>();
    Enter<ResultState>();
    EXPECT_EQ(Displays(), 2u) << "queued again: the screen never opened";

    // The record's display timestamp is what marks the screen as opened. Queuing alone does not
    // set it, which is why the second result state above queued again.
    model->Record()->SetDisplayTimestamp(BattlepassTimer::Now());
    Enter<ResultState>();
    EXPECT_EQ(Displays(), 2u) << "shown once: no more automatic displays";
    EXPECT_EQ(model->Data()->LevelAutoShow(), 3);
}

// The manager holds the run from initialisation to conclusion; the widget is announced when
// there is time left, after every state change, and withdrawn at completion.
TEST_F(BattlepassGlobalTest, TheWidgetComesWithTimeLeftAndGoesAtCompletion) {
    // With 3600 seconds the widget is announced once at initialisation and once at the state
    // change, two lines in total. With a duration of 0 only the state change announces it, one
    // line.
    struct Case {
        std::int64_t duration;
        std::size_t announcedAtInitialisation;
    };
    for (const Case& each : {Case{3600, 1}, Case{0, 0}}) {
        SCOPED_TRACE(each.duration);
        // The recorder serves both rounds, so it is emptied before each to keep the counts per
        // case.
        widgetEvents->lines.clear();
        widgetEvents->widgets.clear();
        auto model = MakeGlobal(GlobalConfig(each.duration));
        // Restored from an earlier session, with its clock running.
        model->Record()->SetActivateTimestamp(BattlepassTimer::Now());
        model->Record()->SetStatus(BattlepassStatus::Active);
        ASSERT_TRUE(model->Initialize());
        EXPECT_EQ(manager->Model(), model);
        EXPECT_EQ(widgetEvents->lines.size(), each.announcedAtInitialisation);
        model->Activate();
        loop.StepFrames(2);
        Enter<MetaState>();
        // Fatal on a mismatch, because back() below needs a line to exist. The single extra line
        // is the state change's; Activate() adds none.
        ASSERT_EQ(widgetEvents->lines.size(), each.announcedAtInitialisation + 1);
        EXPECT_EQ(widgetEvents->lines.back(), WidgetProviderEvent::REGISTERED);

        auto widget = std::dynamic_pointer_cast<BattlepassWidgetModel>(manager->GetWidget());
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->RootID(), "widgets");
        EXPECT_EQ(widget->Order(), 2147483647);
        // The widget refers to its run weakly, so holding the widget does not keep the run alive.
        EXPECT_EQ(widget->Model().lock(), model);
        EXPECT_EQ(manager->GetWidget(), widget) << "made once";

        // Completion clears the run's widget, yet the withdrawal event still carries the same
        // object that was announced. The local pointer above keeps it available for the
        // comparison.
        model->Complete();
        EXPECT_EQ(model->GetWidget(), nullptr);
        EXPECT_EQ(widgetEvents->lines.back(), WidgetProviderEvent::UNREGISTERED);
        EXPECT_EQ(widgetEvents->widgets.back(), widget);
        // Completion leaves the run with the manager; Conclude() is the step that releases it.
        model->Conclude();
        EXPECT_EQ(manager->Model(), nullptr);
        model->Destroy();
    }
}

// The manager as the run's only owner: a handler of the withdrawn widget that lets go of the run
// leaves the completion to finish safely.
TEST_F(BattlepassGlobalTest, ACompletionWhoseWidgetHandlerDropsTheRunFinishes) {
    auto model = MakeGlobal(GlobalConfig(3600));
    ASSERT_TRUE(model->Initialize());
    model->Activate();
    loop.StepFrames(2);
    // Observes the run without owning it, so that the manager can become its last owner once the
    // local pointer and the listeners are gone.
    std::weak_ptr<BattlepassGlobalModel> weak = model;
    model.reset();
    // The listeners held the run too.
    for (const auto& handler : handlers) dispatcher->RemoveListener(handler);
    handlers.clear();
    auto dropper = std::make_shared<Dropper>(manager);
    // Both recorders are attached after the purge above, which removed every earlier listener, the
    // run included.
    Listen(dropper);
    Listen(widgetEvents);
    ASSERT_FALSE(weak.expired());
    // A count of 1 also shows that Model() hands out a reference; a returned copy would be a
    // second owner.
    ASSERT_EQ(manager->Model().use_count(), 1) << "the manager is the only owner";
    // Called through the manager on purpose: a local shared pointer would keep the run alive and
    // the drop in the handler would no longer test anything.
    manager->Model()->Complete();
    EXPECT_EQ(dropper->dropped, 1);
    EXPECT_EQ(manager->Model(), nullptr);
    if (auto left = weak.lock()) left->Destroy();  // the end-of-season flow may still hold it
}

// The basic tier is the first pass item, the full one the last (the same item here); buying it
// redraws the shop once.
TEST_F(BattlepassGlobalTest, BuyingATierRefreshesTheShop) {
    // Listens before the run is made, so the count of 1 below covers initialisation and activation
    // as well as the purchase.
    auto refreshes = std::make_shared<Refreshes>();
    Listen(refreshes);
    auto model = MakeGlobal(GlobalConfig(3600));
    ASSERT_TRUE(model->Initialize());
    model->Activate();
    loop.StepFrames(2);
    EXPECT_FALSE(model->IsPartlyActivated());
    EXPECT_FALSE(model->IsFullActivated());
    BuyPass();
    EXPECT_TRUE(model->IsPartlyActivated());
    EXPECT_TRUE(model->IsFullActivated()) << "a single pass item is both tiers";
    EXPECT_EQ(refreshes->count, 1);
    model->Destroy();
}

// The game's data goes with the run record under its own type and comes back.
TEST_F(BattlepassGlobalTest, TheRunsDataIsStoredWithTheRecord) {
    BattlepassGlobalInstaller::RegisterTypes();
    auto model = MakeGlobal(GlobalConfig(3600));
    model->Data()->SetVisualScore(120);
    model->Data()->SetStartNotificationTime(77);
    // The type name in the text is what lets the reader restore the game's own data class instead
    // of a plain base.
    const auto text = Core::Json::Json::Serialize(*model->Record());
    EXPECT_NE(text.find("\"BattlepassGlobalData\""), std::string::npos) << text;
    auto read = std::make_shared<BattlepassRecord>(Core::Json::Json::Deserialize<BattlepassRecord>(text));
    // The second run is given the record that was read back and is not initialised, so its values
    // can come only from the stored data. The untouched level returns as -1.
    auto again = std::make_shared<BattlepassGlobalModel>(GlobalConfig(3600), read, nullptr);
    EXPECT_EQ(again->Data()->VisualScore(), 120);
    EXPECT_EQ(again->Data()->StartNotificationTime(), 77);
    EXPECT_EQ(again->Data()->LevelAutoShow(), -1);
}

// The level requirement opens the pass again once the shown level reaches the next listed
// level above the one shown at the last automatic display.
TEST_F(BattlepassGlobalTest, TheLevelRequirementWaitsForTheNextListedLevel) {
    auto model = MakeGlobal(GlobalConfig(3600));
    ASSERT_TRUE(model->Initialize());
    model->Activate();
    manager->SetModel(model);
    auto levels = std::make_shared<BattlepassGlobalRequirementChecker>();
    levels->SetManager(manager);
    struct Case {
        int levelAutoShow;
        int score;
        std::vector<std::int32_t> listed;
        bool reached;
    };
    // Scores ascend: the score item only grows here.
    for (const Case& each :
         {Case{-1, 99, {0, 1, 2, 3, 4}, false}, Case{2, 99, {2, 4}, false}, Case{2, 120, {2, 4}, true},
          Case{3, 250, {2, 4}, false}, Case{3, 450, {1, 2}, false}, Case{3, 450, {2, 4}, true}}) {
        SCOPED_TRACE(fmt::format("auto-show {} score {}", each.levelAutoShow, each.score));
        // The stored level is the lowest one still to wait for. With 2 and {2,4}, level 2 is next:
        // a score of 120 reaches it, 99 does not. With 3, level 4 is next: 450 reaches it, 250
        // does not, and {1,2} has nothing left. The initial -1 reaches nothing, even with 0
        // listed.
        model->Data()->SetLevelAutoShow(each.levelAutoShow);
        SetScore(each.score);
        RequirementBattlepassLevel requirement;
        requirement.SetLevels(each.listed);
        EXPECT_EQ(levels->Reached(requirement), each.reached);
    }
    // Without a run the requirement must answer rather than fail, even for level 0: not reached,
    // and a current value of 0.
    manager->SetModel(nullptr);
    RequirementBattlepassLevel requirement;
    requirement.SetLevels({0});
    EXPECT_FALSE(levels->Reached(requirement)) << "no running pass";
    // The cast throws if the value holds another type, so this line fixes the type as well as the
    // number.
    EXPECT_EQ(std::any_cast<int>(levels->EvalCurrent(requirement)), 0);
}

class BattlepassNotificationTest : public BattlepassGlobalTest {
protected:
    // The source reads the campaign member through this, so tests change that object and the
    // producer sees it. The producer is declared after the campaign and is therefore destroyed
    // before it.
    void SetUp() override {
        BattlepassGlobalTest::SetUp();
        config = GlobalConfig(3600);
        model = MakeGlobal(config);
        ASSERT_TRUE(model->Initialize());
        manager->SetModel(model);
        producer->Set(manager, std::make_shared<BattlepassContentSource>(
                                   [this] { return BattlepassContentSource::Models{campaign}; }));
    }
    // The run is destroyed while the manager and the base fixture still exist.
    void TearDown() override {
        model->Destroy();
        BattlepassGlobalTest::TearDown();
    }
    // The run was built with this same config object, so new rows take effect without rebuilding
    // it.
    void Rows(std::vector<Core::Interface::Notifications::NotificationData> rows) {
        config->Notifications() = std::move(rows);
    }
    // Asks for every key at once and returns the ids in the order produced. Producing is not a
    // pure query: it can store the start notification's time in the run's data.
    std::vector<std::string> Ids() {
        std::vector<std::string> ids;
        for (const auto& each : producer->ProduceNotification()) ids.push_back(each.ID);
        return ids;
    }

    std::shared_ptr<BattlepassGlobalConfig> config;
    std::shared_ptr<BattlepassGlobalModel> model;
    // The content name must match the pass for the producer to speak, and the start is the present
    // moment, so the start notification is still within its range.
    std::shared_ptr<FakeCampaign> campaign =
        std::make_shared<FakeCampaign>("BattlepassGlobal", Core::Common::TimeMachine::NowUnixSeconds(true));
    std::shared_ptr<BattlepassNotificationProducer> producer =
        std::make_shared<BattlepassNotificationProducer>();
};

// The reminders fall due the row's delay before the end, never longer than what is left.
TEST_F(BattlepassNotificationTest, RemindersAreDueTheirDelayBeforeTheEnd) {
    Rows({Row("battlepass_progress", 100, 600), Row("battlepass_crown", 10, 600)});
    EXPECT_TRUE(Ids().empty()) << "not activated";
    model->Activate();
    loop.StepFrames(2);
    // The countdown is read around the production; a second boundary in between retries.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // With a countdown of 3600 the first row would be due in 0 seconds and is left out. The
        // second has a delay of 3599, so it is due at now + 1; its range of 3650 is cut to 3600,
        // ending at now + 3601.
        const auto countdown = model->Countdown();
        Rows({Row("battlepass_progress", countdown, 600),
              Row("battlepass_crown", countdown - 1, countdown + 50)});
        const auto now = Core::Common::TimeMachine::NowUnixSeconds(true);
        const auto produced = producer->ProduceNotification();
        // If the second changed meanwhile, now and the countdown no longer belong together, so the
        // attempt is discarded before any expectation.
        if (model->Countdown() != countdown) continue;
        ASSERT_EQ(produced.size(), 1u) << "a delay equal to the countdown gives no reminder";
        EXPECT_EQ(produced[0].ID, "battlepass_crown");
        EXPECT_EQ(produced[0].Schedule.From(), now + 1);
        EXPECT_EQ(produced[0].Schedule.To(), now + 1 + countdown) << "the range is cut to the countdown";
        EXPECT_EQ(produced[0].Priority, 7);
        EXPECT_EQ(produced[0].Title, "battlepass_crown.title");
        EXPECT_TRUE(produced[0].Sound);
        return;
    }
    FAIL() << "the clock kept moving";
}

// The start notification follows the player's last use within its range after the start,
// and once its moment has passed it is not offered again.
TEST_F(BattlepassNotificationTest, TheStartNotificationIsPushedBackUntilItsMomentHasPassed) {
    model->Activate();
    loop.StepFrames(2);
    const auto start = campaign->distribution.MainFrom();
    // Delay 60 and range 3600: the notification is due 60 seconds after the last use, no earlier
    // than start + 60, and its window closes at start + 3660.
    Rows({Row("battlepass_start", 60, 3600)});
    auto produced = producer->ProduceNotification("battlepass_start");
    ASSERT_EQ(produced.size(), 1u);
    // Producing wrote this time into the run's data; later calls compare it with the clock.
    const auto due = model->Data()->StartNotificationTime();
    EXPECT_GE(due, start + 60);
    EXPECT_EQ(produced[0].Schedule.From(), due);
    EXPECT_EQ(produced[0].Schedule.To(), start + 3600 + 60);
    EXPECT_EQ(producer->ProduceNotification("battlepass_start").size(), 1u) << "pushed back while in use";

    // One second in the past stands for a notification that has already fired. Asking twice shows
    // that the first refusal does not schedule a new one.
    model->Data()->SetStartNotificationTime(Core::Common::TimeMachine::NowUnixSeconds(true) - 1);
    EXPECT_TRUE(producer->ProduceNotification("battlepass_start").empty()) << "its moment has passed";
    EXPECT_TRUE(producer->ProduceNotification("battlepass_start").empty());

    // Zero means nothing is scheduled yet. The start moves back 7200 seconds, beyond the 3660 in
    // which a start notification may fall, so none is offered and the time must stay 0.
    model->Data()->SetStartNotificationTime(0);
    campaign->distribution =
        Core::Quorrel::Distribution("dated", start - 7200, start - 7200, start + 86400, start + 86400);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(producer->ProduceNotification("battlepass_start").empty()) << "too late in the campaign";
    EXPECT_EQ(model->Data()->StartNotificationTime(), 0);
}

// A missing row silences its key alone; a campaign that is expired or not the pass's
// silences all three.
TEST_F(BattlepassNotificationTest, RowsAndTheCampaignDecideWhichKeysSpeak) {
    model->Activate();
    loop.StepFrames(2);
    const std::vector<std::string> all{"battlepass_start", "battlepass_progress", "battlepass_crown"};
    Rows({Row("battlepass_start", 60, 3600), Row("battlepass_progress", 600, 600),
          Row("battlepass_crown", 60, 60)});
    EXPECT_EQ(Ids(), all);
    Rows({Row("battlepass_start", 60, 3600), Row("battlepass_crown", 60, 60)});
    EXPECT_EQ(Ids(), (std::vector<std::string>{"battlepass_start", "battlepass_crown"}));
    // The full rows are restored first, so the empty results below come from the unknown key, the
    // campaign or the absent run, not from a missing row.
    Rows({Row("battlepass_start", 60, 3600), Row("battlepass_progress", 600, 600),
          Row("battlepass_crown", 60, 60)});
    EXPECT_TRUE(producer->ProduceNotification("other").empty());

    campaign->expired = true;
    EXPECT_TRUE(Ids().empty()) << "expired";
    campaign->expired = false;
    campaign->content = "BattlepassOther";
    EXPECT_TRUE(Ids().empty()) << "another campaign";
    // Each condition is put back before the next is tried, so that a single cause explains each
    // silence.
    campaign->content = "BattlepassGlobal";
    manager->SetModel(nullptr);
    EXPECT_TRUE(Ids().empty()) << "no running pass";
}

}  // namespace BattlepassTesting
