/*
 * Builds the surroundings in which a winstreak campaign can be played without the game: a
 * hand-moved clock, an in-memory profile and item provider, a real reward manager, and a queue
 * that only records. A test composes the campaign bundle as JSON text, and Make parses it, wires a
 * model to the shared collaborators and runs its initialisation on the test loop. What the model
 * then does is read back from the recorded actions, screens, windows and analytics events. Time
 * and frames move only when a test or a helper moves them.
 */
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "Core/Analytics/QAN.h"
#include "Core/Analytics/Testing/LoggedEvents.h"
#include "Core/Common/Time/ManualClockSource.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventLayer.h"
#include "Core/Interface/ActionQueue/IActionQueue.h"
#include "Core/Interface/Requirements/IRequirement.h"
#include "Core/Interface/Requirements/IRequirementChecker.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/ItemTypes.h"
#include "Core/Items/Testing/MemoryItemProvider.h"
#include "Core/Json/Json.h"
#include "Core/Json/JsonPolymorphBuilder.h"
#include "Core/Quorrel/Campaign.h"
#include "Core/Requirements/RequirementChecker.h"
#include "Core/Rewards/RewardManager.h"
#include "Core/Rewards/RewardProfile.h"
#include "Core/Testing/MemoryProfile.h"
#include "Core/UI/Base/UIModel.h"
#include "Engine/Container/Container.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"
#include "Game/Interface/Progression/Testing/ProgressionStub.h"
#include "Game/Winstreak/WinstreakInstaller.h"
#include "Game/Winstreak/WinstreakManager.h"
#include "Game/Winstreak/WinstreakModel.h"

namespace Game::Winstreak::Testing {

// A requirement that holds when its value says so.
class TestPass final : public Core::Interface::Requirements::IRequirement {
public:
    bool Value() const { return _value; }
    template <class V>
    void Describe(V& v) {
        v("Value", _value);
    }

private:
    // A TestPass whose value is never set does not hold.
    bool _value = false;
};

// Answers for TestPass alone; SetUp installs it under that type.
class TestPassChecker final : public Core::Interface::Requirements::IRequirementChecker {
public:
    // A yes-or-no requirement has no progress figures, so both evaluations return an empty any,
    // which a caller must not cast to a number.
    std::any EvalCurrent(const Core::Interface::Requirements::IRequirement&) override { return {}; }
    std::any EvalTarget(const Core::Interface::Requirements::IRequirement&) override { return {}; }
    bool Check(const Core::Interface::Requirements::IRequirement& requirement) override {
        // The cast is unchecked: installed for another requirement type, this would read a foreign
        // object as a TestPass.
        return static_cast<const TestPass&>(requirement).Value();
    }
};

// Keeps actions in the order they arrive and runs none of them, so a test can inspect an action
// first and then execute or terminate it by hand.
class RecordingQueue final : public Core::Interface::ActionQueue::IActionQueue {
public:
    void Enqueue(const std::string& priority,
                 std::shared_ptr<Core::Interface::ActionQueue::IQueueAction> action) override {
        priorities.push_back(priority);
        actions.push_back(std::move(action));
    }
    // An immediate request is recorded like a queued one; it does not run here either.
    void Execute(const std::string& priority,
                 std::shared_ptr<Core::Interface::ActionQueue::IQueueAction> action) override {
        Enqueue(priority, std::move(action));
    }
    // Entry i of both lists comes from the same call. A test that empties one and goes on queueing
    // must empty the other too, or the indices no longer match.
    std::vector<std::string> priorities;
    std::vector<std::shared_ptr<Core::Interface::ActionQueue::IQueueAction>> actions;
};

// Set the flag before Make when a loss should be found waiting, because the model looks for it
// during initialisation.
class DeferredProgression final : public Game::Interface::Progression::Testing::ProgressionStub {
public:
    bool DeferredLose() const override { return deferred; }
    bool deferred = false;
};

// Both references are also given to the item provider below, which is what lets Held look them up.
inline const Core::Interface::Items::ItemReference Coins("c01e5000000040000000000000000001", "coins");
inline const Core::Interface::Items::ItemReference Booster("b0057e00000040000000000000000001", "booster");

// A reward entry of the campaign bundle's form.
inline std::string Pack(const Core::Interface::Items::ItemReference& item, int amount) {
    return R"({"Item": {"Pack": {"__type": "ConsumablePack", "Reference": ")" + item.Guid().value_or("") +
           R"(", "Amount": )" + std::to_string(amount) + "}}}";
}

// The entries are pasted between the brackets as they are: several need commas from the caller,
// and an empty string gives a checkpoint without rewards.
inline std::string Checkpoint(int wins, const std::string& entries) {
    return R"({"_winCount": )" + std::to_string(wins) +
           R"(, "_icon": "Winstreak/Box", "_rewards": {"Entries": [)" + entries + "]}}";
}

// One segment "main" of checkpoints needing `wins` each, checkpoint i granting 100 (i + 1) coins.
inline std::string Segment(const std::string& id, const std::vector<int>& wins,
                           const std::string& requirement = "null") {
    // For wins {3, 0, 2} this yields three checkpoints paying 100, 200 and 300 coins. The values
    // are not checked, so a test can build a ladder the model must refuse.
    std::string checkpoints;
    for (std::size_t index = 0; index < wins.size(); ++index) {
        // The comma goes before each checkpoint but the first, since JSON allows no trailing one.
        if (index) checkpoints += ",";
        checkpoints += Checkpoint(wins[index], Pack(Coins, 100 * static_cast<int>(index + 1)));
    }
    return R"({"_id": ")" + id + R"(", "_requirement": )" + requirement + R"(, "_checkpoints": [)" +
           checkpoints + "]}";
}

// Segments, requirement and unlock are raw JSON, so the default "null" becomes a JSON null and not
// a string. Tests depend on two of the fixed values: "_resultState" must equal the name of the
// state type they dispatch, and "_storeResultsDuration" gives 86400 seconds, one day, to collect
// results after the main phase.
inline std::string Config(const std::string& segments, bool saveOnCheckpoints = true,
                          const std::string& unlock = "null") {
    return R"({"__type": "LoadableWinstreakConfig", "_reference": "w1", "_config": {)"
           R"("_widget": "Winstreak/Widget", "_widgetRoot": "widgets", "_welcomeWindow": "Winstreak/Welcome",)"
           R"("_mainWindow": "Winstreak/Main", "_infoWindow": "Winstreak/Info", "_resultState": "MetaState",)"
           R"("_coreLevelToUnlock": 20, "_storeResultsDuration": 86400, "_checkPointsPassedForNotification": 2,)"
           R"("_saveOnCheckpoints": )" +
           std::string(saveOnCheckpoints ? "true" : "false") + R"(, "_unlockRequirement": )" + unlock +
           R"(, "_segments": [)" + segments + "]}}";
}

// Wraps the config in a described member, because the Polymorph option that lets "__type" choose
// the concrete class is given per member.
struct ConfigDocument {
    std::shared_ptr<Game::ExportedContent::ContentConfig> Config;
    template <class V>
    void Describe(V& v) {
        v("Config", Config, Core::Json::Polymorph);
    }
};

class WinstreakFixture : public ::testing::Test {
protected:
    // Seconds since the epoch. The main phase lasts 7 * 86400 = 604800 seconds, so MainTill is
    // 1800604800.
    static constexpr std::int64_t Start = 1'800'000'000;
    static constexpr std::int64_t MainFrom = Start;
    static constexpr std::int64_t MainTill = Start + 7 * 86400;

    // Runs once for each suite derived from this fixture, so the registrations can repeat within
    // one process. They must precede Make, which parses these types.
    static void SetUpTestSuite() {
        Core::Items::ItemTypes::Register();
        WinstreakInstaller::RegisterTypes();
        Core::Json::JsonPolymorphBuilder::Register<TestPass>("Tests.TestPass, Tests",
                                                             Core::Json::JsonPolymorphAttribute());
    }

    // The manual clock goes in first so that nothing set up after it sees real time. The reward
    // manager gets its items, queue and presenter before Initialize.
    void SetUp() override {
        Core::Common::TimeMachine::SetClockSource(clock);
        items->SetDispatcher(dispatcher);
        items->Register(provider);
        rewards->Set(profile, items, queue);
        // A recorded screen stays open until the test completes its sources, which leaves a
        // claimed reward stored but not yet granted.
        rewards->SetPresenter(
            [this](const Core::Rewards::RewardManager::ScreenPtr& screen) { screens.push_back(screen); });
        rewards->Initialize();
        checker->Install<TestPass>(passChecker);
        logged.Watch(qan);
    }
    void TearDown() override {
        // The real queue runs or terminates what it holds; this one only keeps it.
        queue->actions.clear();
        // Takes away the handlers Make added under this container, so no later dispatch reaches
        // this test's models.
        Core::Events::RemoveContainerHandlers(*dispatcher, *container);
        rewards->Dispose();
        // The clock source is static and outlives the fixture; left in place, it would carry this
        // test's time into the next one.
        Core::Common::TimeMachine::SetClockSource(nullptr);
    }

    // Moves the time only. Waiting tasks do not run until the loop is stepped.
    void Advance(std::int64_t seconds) { clock->Advance(std::chrono::seconds(seconds)); }

    // A model of the campaign on that config, initialised (and so activated) with every
    // collaborator; its windows are recorded instead of shown.
    std::shared_ptr<WinstreakModel> Make(const std::string& configJson,
                                         std::shared_ptr<LoadableWinstreakRecord> record = nullptr) {
        // The key must match the name in ConfigDocument::Describe.
        auto config = Core::Json::Json::Deserialize<ConfigDocument>("{\"Config\":" + configJson + "}").Config;
        auto campaign = std::make_shared<Core::Quorrel::Campaign>(
            "winstreak_1", "Winstreak", "winstreak", 1, 1, std::nullopt, Core::Quorrel::QuorrelStatus::ACTIVE,
            Core::Quorrel::Distribution("dated", MainFrom, MainFrom, MainTill, MainTill + 86400));
        // Passing the record of an earlier model continues its progress; without one the player
        // starts afresh. The id is the campaign's own.
        if (!record) record = std::make_shared<LoadableWinstreakRecord>("winstreak_1");
        auto model = std::make_shared<WinstreakModel>(campaign, config, record);
        // The collaborators are matched by position. They, the event handlers and the presenter
        // are in place before Initialize, which may already count a deferred loss.
        model->Set({rewards, dispatcher, queue, checker, manager, progression, qan, profile, nullptr});
        Core::Events::AddHandleMethodsTopDown(*dispatcher, *container, model);
        model->SetPresenter([this](const std::shared_ptr<Core::UI::WindowModel>& window) {
            windows.push_back(window);
            return window;
        });
        // Make can run several times in a test, and a true left by an earlier model would hide a
        // refusal.
        initialized = false;
        // Returns to one hour into the main phase, even if the previous campaign was ended past
        // MainTill.
        clock->SetNow(Core::Common::UtcDateTime(std::chrono::seconds(Start + 3600)));
        // The model and the flag are parameters, not captures: the temporary lambda is gone after
        // this statement, while the coroutine may still be suspended. Forget drops the task, so
        // the result comes back through the flag.
        [](WinstreakModel& m, bool& done)
            -> Engine::Tasks::Task<> { done = co_await m.Initialize(); }(*model, initialized).Forget();
        loop.StepFrames(2);
        return model;
    }

    // Counts what has been granted, not what is still stored. The item must be one the provider
    // knows, as the result is dereferenced unchecked.
    int Held(const Core::Interface::Items::ItemReference& item) const {
        return items->Get<Core::Items::ConsumablePack>(item)->Amount();
    }
    // Rewards recorded in the profile and not yet taken; one leaves this count when it is granted.
    std::size_t Stored() const { return rewards->Profile()->Records().size(); }
    std::vector<Core::Analytics::Testing::LoggedEvent> Events(const std::string& name) const {
        return logged.EventsNamed(name);
    }
    static std::string Param(const Core::Analytics::Testing::LoggedEvent& event, const std::string& name) {
        // The marker keeps a missing parameter apart from one logged with an empty value.
        return event.Value(name).value_or("<none>");
    }
    // Hides every window shown so far, as the player closing them would.
    void CloseWindows() {
        // Closed windows stay in the list, so a second call meets completed sources again; the Try
        // form accepts that.
        for (const auto& window : windows) window->HideCompletionSource->TrySetResult();
        loop.StepFrames(2);
    }

    // Declared first and therefore destroyed last, so the loop outlives the collaborators below.
    Engine::Runtime::TestLoop loop;
    Engine::Log::LogCapture log;
    std::shared_ptr<Engine::Container::Container> container = Engine::Container::Container::CreateRoot();
    std::shared_ptr<Core::Common::ManualClockSource> clock =
        std::make_shared<Core::Common::ManualClockSource>(
            Core::Common::UtcDateTime(std::chrono::seconds(Start + 3600)));
    // One dispatcher serves all models of a test, so an event can also reach a model made earlier.
    std::shared_ptr<Core::Events::EventDispatcher> dispatcher =
        std::make_shared<Core::Events::EventDispatcher>();
    std::shared_ptr<Core::Testing::MemoryProfile> profile = std::make_shared<Core::Testing::MemoryProfile>();
    std::shared_ptr<Core::Items::Testing::MemoryItemProvider> provider =
        std::make_shared<Core::Items::Testing::MemoryItemProvider>(
            "TestProvider", std::vector<Core::Interface::Items::ItemReference>{Coins, Booster});
    std::shared_ptr<Core::Items::ItemManager> items = std::make_shared<Core::Items::ItemManager>();
    std::shared_ptr<RecordingQueue> queue = std::make_shared<RecordingQueue>();
    std::shared_ptr<Core::Rewards::RewardManager> rewards = std::make_shared<Core::Rewards::RewardManager>();
    std::shared_ptr<Core::Requirements::RequirementChecker> checker =
        std::make_shared<Core::Requirements::RequirementChecker>();
    std::shared_ptr<TestPassChecker> passChecker = std::make_shared<TestPassChecker>();
    std::shared_ptr<WinstreakManager> manager = std::make_shared<WinstreakManager>();
    std::shared_ptr<DeferredProgression> progression = std::make_shared<DeferredProgression>();
    Core::Analytics::Testing::LoggedEvents logged;
    std::shared_ptr<Core::Analytics::QAN> qan = std::make_shared<Core::Analytics::QAN>();
    std::vector<Core::Rewards::RewardManager::ScreenPtr> screens;
    std::vector<std::shared_ptr<Core::UI::WindowModel>> windows;
    bool initialized = false;
};

}  // namespace Game::Winstreak::Testing
