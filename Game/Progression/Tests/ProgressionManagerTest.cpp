/*
 * Runs the manager in a container with an event dispatcher, a profile held in memory and a gateway
 * that records state changes. Build wires the project, Load sends the signal that gives the
 * manager its active group, and the tests then win, lose or jump and compare its readers with the
 * stored profile, the published events and the analytics parameter. Profile and gateway belong to
 * the fixture, so a second Build goes on from the same stored place. The last tests load values at
 * and beyond their limits and play on from there.
 */
#include "Game/Progression/ProgressionManager.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Core/Admin/CheatData.h"
#include "Core/Admin/CheatList.h"
#include "Core/Admin/Checkbox.h"
#include "Core/Admin/Increment.h"
#include "Core/Admin/Text.h"
#include "Core/Analytics/QAN.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventLayer.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Events/ProfileEventSignal.h"
#include "Core/Events/SignalEvent.h"
#include "Core/Json/Json.h"
#include "Core/Testing/MemoryProfile.h"
#include "Engine/Container/Container.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Sdk/AnalyticsSdk.h"
#include "Game/Interface/GameFlow/IGameStateGateway.h"
#include "Game/Interface/GameFlow/Testing/RecordingGateway.h"
#include "Game/Interface/Levels/ILevelInfoProvider.h"
#include "Game/Interface/Progression/ProgressionEvent.h"
#include "Game/Progression/ProgressionAdmin.h"
#include "Game/Progression/ProgressionInstaller.h"

namespace Game::Progression {
namespace {

using Game::Interface::GameFlow::CoreStateParams;
using Game::Interface::GameFlow::LevelEditorStateParams;
using Game::Interface::GameFlow::MetaStateParams;
using Game::Interface::Levels::Difficulty;
using Game::Interface::Levels::ILevelGroupInfo;
using Game::Interface::Levels::ILevelInfo;
using Game::Interface::Progression::ProgressionEvent;

// Carries no index or id: the tests tell levels apart by the address of the object.
class TestLevel final : public ILevelInfo {
public:
    Difficulty GetDifficulty() const override { return Difficulty::Normal; }
};

// A group of the balance configuration's contract: levels by index, nothing outside.
class TestGroup final : public ILevelGroupInfo, public Game::Interface::Levels::ILevelInfoProvider {
public:
    TestGroup(std::string id, bool infinite, int count) : _id(std::move(id)), _infinite(infinite) {
        // One object per index, not a shared one, so that comparing pointers shows which index a
        // lookup reached.
        for (int i = 0; i < count; ++i) _levels.push_back(std::make_shared<TestLevel>());
    }
    std::string GroupId() const override { return _id; }
    bool Infinite() const override { return _infinite; }
    int TotalLevels() const override { return static_cast<int>(_levels.size()); }
    // Writes the output on a miss too, so a caller's earlier level never survives a failed lookup.
    bool TryGetLevel(int levelID, std::shared_ptr<ILevelInfo>& levelInfo) const override {
        levelInfo = GetLevel(levelID);
        return levelInfo != nullptr;
    }
    std::shared_ptr<ILevelInfo> GetLevel(int index) const override {
        // The range check comes before the cast: a negative index turned into std::size_t would
        // become a huge offset.
        if (index < 0 || index >= TotalLevels()) return nullptr;
        return _levels[static_cast<std::size_t>(index)];
    }

private:
    std::string _id;
    bool _infinite;
    std::vector<std::shared_ptr<ILevelInfo>> _levels;
};

// Holds the groups in the order given and finds one by a linear search; with equal ids the first
// would win. A miss clears the output pointer.
class TestConfig final : public Game::Interface::Progression::IProgressionConfig {
public:
    explicit TestConfig(std::vector<std::shared_ptr<ILevelGroupInfo>> groups) : _groups(std::move(groups)) {}
    std::vector<std::shared_ptr<ILevelGroupInfo>> GetGroups() const override { return _groups; }
    bool TryGetGroup(const std::string& groupID, std::shared_ptr<ILevelGroupInfo>& groupInfo) const override {
        for (const auto& group : _groups) {
            if (group->GroupId() == groupID) {
                groupInfo = group;
                return true;
            }
        }
        groupInfo.reset();
        return false;
    }

private:
    std::vector<std::shared_ptr<ILevelGroupInfo>> _groups;
};

// A finite group followed by an infinite one, the arguments being their level counts. With
// Groups(20, 5) the global indexes 0 to 19 lie in "base" and 20 to 24 are the first pass of the
// loop. A loop count of 0 gives the empty infinite group that the load refuses.
std::shared_ptr<TestConfig> Groups(int base, int loop) {
    return std::make_shared<TestConfig>(std::vector<std::shared_ptr<ILevelGroupInfo>>{
        std::make_shared<TestGroup>("base", false, base),
        std::make_shared<TestGroup>("high_end_core_loop", true, loop)});
}

using Game::Interface::GameFlow::Testing::RecordingGateway;

// The order of the members matters: the expected lists are written as {global level, win streak,
// lose streak}. The defaulted comparison lets whole vectors be compared at once.
struct Published {
    int globalLevelId, winStreak, loseStreak;
    bool operator==(const Published&) const = default;
};

// Keeps the published values in order of arrival. It is bound in the container like the manager,
// and nothing in the fixture subscribes it by hand.
class EventRecorder : public Core::Events::HandlesEvents<EventRecorder> {
public:
    std::vector<Published> events;
    std::function<void()> onEvent;
    void OnPublish(const ProgressionEvent& e) {
        // Copies the values out before the hook runs, because a hook may tear down the container
        // in the middle of the event.
        events.push_back({e.GlobalLevelId(), e.WinStreak(), e.LoseStreak()});
        if (onEvent) onEvent();
    }
    static void DeclareHandlers(Core::Events::HandlerTable<EventRecorder>& t) {
        t.On(ProgressionEvent::PUBLISH, &EventRecorder::OnPublish);
    }
};

class ProgressionTest : public ::testing::Test {
protected:
    // Can be called again within a test: it replaces the container, dispatcher, manager, recorder
    // and analytics but reuses _profile and _gateway, which acts as a restart of the game on the
    // same stored data. The manager has no active group until Load follows.
    void Build(std::shared_ptr<TestConfig> config) {
        _root = Engine::Container::Container::CreateRoot();
        _dispatcher = Core::Events::AttachEventLayer(*_root);
        _project = _root->CreateChild("Project");
        _project->Bind<Core::Events::EventDispatcher>().FromInstance(_dispatcher);
        _project->Bind<Core::Interface::Profile::IProfileManager>().FromInstance(_profile);
        _project->Bind<Game::Interface::Progression::IProgressionConfig>().FromInstance(std::move(config));
        _project->Bind<Game::Interface::GameFlow::IGameStateGateway>().FromInstance(_gateway);
        _project->Bind<Engine::Sdk::AnalyticsSdk>().FromInstance(
            std::make_shared<Engine::Sdk::AnalyticsSdk>());
        _project->Bind<Core::Analytics::QAN>().AsSingle();
        _project->Install<ProgressionInstaller>();
        _project->Bind<EventRecorder>().AsSingle().NonLazy();
        _project->ResolveRoots();
        _manager = _project->Resolve<ProgressionManager>();
        _recorder = _project->Resolve<EventRecorder>();
        _analytics = _project->Resolve<Core::Analytics::QAN>();
    }
    // Stands for the end of a profile load. The handlers have run by the time Dispatch returns, so
    // tests read the manager straight after it. What is to be loaded must therefore be stored
    // before this call.
    void Load() {
        Core::Events::SignalEvent loaded(Core::Events::ProfileEventSignal::LOADED);
        _dispatcher->Dispatch(loaded);
    }
    // The fixture's own references go first, so that they don't keep the manager and the others
    // alive past the container's teardown. Some tests have already torn the project down
    // themselves, so Teardown can run a second time here.
    void TearDown() override {
        _manager.reset();
        _recorder.reset();
        _analytics.reset();
        if (_project) _project->Teardown();
    }
    // The record held by the memory profile itself: a change made through it, such as AddGroup, is
    // there at the next Load.
    std::shared_ptr<ProgressionProfile> Stored() { return _profile->Get<ProgressionProfile>(); }
    std::string GlobalLevelParameter() const {
        std::optional<std::string> value;
        _analytics->Parameters().TryGetValue("global_level", value);
        // A parameter that was never set reads as "(none)", which no level number can be mistaken
        // for.
        return value.value_or("(none)");
    }
    // With checkGroup false a win leaves the active group only when that group is complete; with
    // true the choice among the groups is made afresh after the win.
    void Win(int times, bool checkGroup = false) {
        for (int i = 0; i < times; ++i) _manager->LevelWin(checkGroup);
    }

    // Created with the fixture and not in Build, so both exist before the first Build and outlast
    // each project.
    std::shared_ptr<Core::Testing::MemoryProfile> _profile = std::make_shared<Core::Testing::MemoryProfile>();
    std::shared_ptr<RecordingGateway> _gateway = std::make_shared<RecordingGateway>();
    std::shared_ptr<Engine::Container::Container> _root;
    std::shared_ptr<Core::Events::EventDispatcher> _dispatcher;
    std::shared_ptr<Engine::Container::Container> _project;
    std::shared_ptr<ProgressionManager> _manager;
    std::shared_ptr<EventRecorder> _recorder;
    std::shared_ptr<Core::Analytics::QAN> _analytics;
};

TEST_F(ProgressionTest, ANewProfileStartsInTheFirstFiniteGroupAndIsStoredInItsForm) {
    Build(Groups(20, 5));
    Load();
    EXPECT_EQ(_manager->ActiveGroupID(), "base");
    EXPECT_EQ(GlobalLevelParameter(), "1");
    // The whole text is compared, so a renamed or reordered member breaks this test as it would
    // break profiles already stored. The loop has its record before any of its levels is played,
    // as the load adds one for each configured group.
    EXPECT_EQ(
        Core::Json::Json::Serialize(*Stored()),
        R"({"LevelGlobalID":0,"LoseStreak":0,"DeferredLose":false,"WinStreak":0,"CurrentGroupID":"base",)"
        R"("Groups":[{"__type":"ProgressionGroupRecord","GroupId":"base","LevelId":0,"LoopCount":0,"TotalLevels":20},)"
        R"({"__type":"ProgressionGroupRecord","GroupId":"high_end_core_loop","LevelId":0,"LoopCount":0,"TotalLevels":5}]})");
    const auto parameters = Stored()->Parameters();
    ASSERT_EQ(parameters.size(), 2u);
    EXPECT_EQ(parameters[0].first, "level");
    EXPECT_EQ(parameters[0].second.ToString(), "1");
    EXPECT_EQ(parameters[1].first, "core_group");
    EXPECT_EQ(parameters[1].second.ToString(), "base");

    // A stored profile reads back to the same place.
    const std::string text = Core::Json::Json::Serialize(*Stored());
    // These wins move the place to index 3, so the 0 read after the second load can only come from
    // the text stored next. The group count of 2 shows that loading did not add the records again.
    Win(3);
    _profile->Store(
        std::make_shared<ProgressionProfile>(Core::Json::Json::Deserialize<ProgressionProfile>(text)));
    Load();
    EXPECT_EQ(_manager->GroupLevelID(), 0);
    EXPECT_EQ(Stored()->Groups().size(), 2u);
}

TEST_F(ProgressionTest, TheBaseGroupLeadsIntoTheLoopWhichWrapsAndCountsItsPasses) {
    Build(Groups(20, 5));
    Load();
    // The twentieth win brings "base" to level 20 of 20. A finite group doesn't wrap: it stays at
    // its level count, which marks it complete, and the loop takes over at its own level 0 while
    // the global level runs on.
    Win(20);
    EXPECT_EQ(Stored()->GetGroup("base")->LevelId(), 20);
    EXPECT_EQ(_manager->ActiveGroupID(), "high_end_core_loop");
    EXPECT_EQ(_manager->GroupLevelID(), 0);
    EXPECT_EQ(_manager->GlobalLevelID(), 20);
    EXPECT_EQ(GlobalLevelParameter(), "21");
    EXPECT_EQ(Stored()->Parameters()[0].second.ToString(), "21");
    EXPECT_EQ(Stored()->Parameters()[1].second.ToString(), "high_end_core_loop");

    Win(4);
    EXPECT_EQ(_manager->GroupLevelID(), 4);
    // The fifth win in a loop of 5 takes level 4 to 5, which wraps to 0 and adds one to the loop
    // count. The infinite group is never complete, so it stays active.
    Win(1);
    EXPECT_EQ(_manager->GroupLevelID(), 0);
    EXPECT_EQ(_manager->ActiveGroupLoop(), 1);
    EXPECT_EQ(_manager->ActiveGroupID(), "high_end_core_loop");
}

TEST_F(ProgressionTest, NewBaseLevelsWaitForAWinThatChecksTheGroup) {
    Build(Groups(20, 5));
    Load();
    // Leaves "base" at 20 of 20 and the loop active, which the second Build then turns into 20 of
    // 25: unfinished again.
    Win(20);
    _project->Teardown();

    // The next version ships 25 base levels; a group that is no longer configured stays.
    Stored()->AddGroup(std::make_shared<ProgressionGroupRecord>("retired", 3));
    Build(Groups(25, 5));
    Load();
    // The load keeps the stored active group although "base" has new levels, but it already brings
    // the record's TotalLevels from 20 to 25.
    EXPECT_EQ(_manager->ActiveGroupID(), "high_end_core_loop");
    EXPECT_EQ(Stored()->GetGroup("base")->TotalLevels(), 25);
    ASSERT_NE(Stored()->GetGroup("retired"), nullptr);
    Win(1, false);
    EXPECT_EQ(_manager->ActiveGroupID(), "high_end_core_loop");
    // The win counts for the loop, which was active when it was won; only then is the group chosen
    // again. So "base" resumes at 20, its first new level, and not at 21, while the global level
    // has gone from 20 to 22.
    Win(1, true);
    EXPECT_EQ(_manager->ActiveGroupID(), "base");
    EXPECT_EQ(_manager->GroupLevelID(), 20);
    EXPECT_EQ(_manager->GlobalLevelID(), 22);
}

TEST_F(ProgressionTest, WinsAndLossesPublishTheStreaksAndALossKeepsThePlace) {
    Build(Groups(20, 5));
    Load();
    Win(3);
    // The three wins above have published too; clearing leaves just the events of the loss and the
    // win below.
    _recorder->events.clear();
    _manager->LevelLose();
    EXPECT_EQ(_manager->GlobalLevelID(), 3);
    EXPECT_EQ(_manager->GroupLevelID(), 3);
    Win(1);
    // The loss reports {3, 0, 1}: same level, win streak gone, one loss. The win reports {4, 1,
    // 0}: next level, and the lose streak gone in its turn.
    EXPECT_EQ(_recorder->events, (std::vector<Published>{{3, 0, 1}, {4, 1, 0}}));

    // An interrupted run: the flag stays through a win and goes when the next level starts.
    _manager->Deferred(2, true);
    EXPECT_EQ(_manager->LoseStreak(), 2);
    Win(1);
    EXPECT_TRUE(_manager->DeferredLose());
    _manager->LevelStart();
    EXPECT_FALSE(_manager->DeferredLose());
    // The win above had set the lose streak back to 0, so the 1 comes from the attempt passed in.
    // The attempt reaches the streak even when the flag is false.
    _manager->Deferred(1, false);
    EXPECT_EQ(_manager->LoseStreak(), 1);
}

TEST_F(ProgressionTest, LevelsAreFoundByGroupAndByGlobalIndex) {
    auto config = Groups(20, 5);
    Build(config);
    Load();
    std::shared_ptr<ILevelGroupInfo> loop;
    ASSERT_TRUE(config->TryGetGroup("high_end_core_loop", loop));
    std::shared_ptr<ILevelInfo> expected;
    loop->TryGetLevel(2, expected);
    // Index 22 lies 22 - 20 = 2 levels into the loop. Index 25 lies 5 levels in, and 5 modulo 5
    // gives the loop's level 0 again. The lookup doesn't depend on play: the profile still stands
    // at level 0.
    EXPECT_EQ(_manager->GetProgressionLevel(22), expected);
    loop->TryGetLevel(0, expected);
    EXPECT_EQ(_manager->GetProgressionLevel(25), expected);

    std::shared_ptr<ILevelInfo> level;
    EXPECT_TRUE(_manager->TryGetLevel("base", 19, level));
    EXPECT_NE(level, nullptr);
    // An unknown group, an index below 0, and 20, the first index past a group whose last is 19.
    for (auto [group, index] : {std::pair{"unknown", 0}, std::pair{"base", -1}, std::pair{"base", 20}}) {
        // Starts from a non-null pointer, so the null below proves that the failed call cleared
        // it.
        level = std::make_shared<TestLevel>();
        EXPECT_FALSE(_manager->TryGetLevel(group, index, level)) << group << " " << index;
        EXPECT_EQ(level, nullptr);
    }
}

TEST_F(ProgressionTest, TheLevelJumpPlacesEveryGroupAndEntersTheLevel) {
    Build(Groups(20, 5));
    Load();
    _recorder->events.clear();
    // The number 23 counts from 1, so the global index is 22. "base" takes 20 of it and is
    // complete; the remaining 2 become the loop's level, short of a full pass, so its loop count
    // is 0.
    EXPECT_EQ(_manager->JumpToLevel(23), 23);
    EXPECT_EQ(_manager->GlobalLevelID(), 22);
    EXPECT_EQ(Stored()->GetGroup("base")->LevelId(), 20);
    EXPECT_EQ(Stored()->GetGroup("high_end_core_loop")->LevelId(), 2);
    EXPECT_EQ(Stored()->GetGroup("high_end_core_loop")->LoopCount(), 0);
    EXPECT_EQ(GlobalLevelParameter(), "23");
    // Without propagation the jump writes the places directly: nothing is won and no event goes
    // out, yet the analytics parameter has to follow, as checked above.
    EXPECT_TRUE(_recorder->events.empty());
    // The jump enters the level itself, once, with the group and the level inside that group
    // rather than the global index; the home state is not requested.
    ASSERT_EQ(_gateway->core.size(), 1u);
    const auto& params = _gateway->core[0]->Params();
    EXPECT_EQ(params->LevelGroupId, "high_end_core_loop");
    EXPECT_EQ(params->LevelId, 2);
    EXPECT_EQ(params->Source, "admin");
    EXPECT_EQ(_gateway->meta.size(), 0u);
}

TEST_F(ProgressionTest, APropagatedJumpWinsItsWayThereAndGoesHome) {
    Build(Groups(20, 5));
    Load();
    _manager->SetPropagateWins(true);
    // Level number 4 is index 3, so three wins are played from index 0. Each publishes with the
    // win streak growing. The list was not cleared after Load, so the comparison also shows that
    // loading publishes nothing.
    _manager->JumpToLevel(4);
    EXPECT_EQ(_manager->GlobalLevelID(), 3);
    EXPECT_EQ(_recorder->events, (std::vector<Published>{{1, 1, 0}, {2, 2, 0}, {3, 3, 0}}));
    EXPECT_EQ(_gateway->meta.size(), 1u);
    EXPECT_TRUE(_gateway->core.empty());
    // Not above the current level: no win, still home.
    _manager->JumpToLevel(2);
    // Number 2 is index 1, below the current 3. Wins can't lead backwards, so the place stays and
    // only the second request for home is added.
    EXPECT_EQ(_manager->GlobalLevelID(), 3);
    EXPECT_EQ(_gateway->meta.size(), 2u);
}

TEST_F(ProgressionTest, TheCheatListStepsThroughTheLevels) {
    Build(Groups(20, 5));
    Load();
    auto admin = _project->Instantiate<ProgressionAdmin>();
    EXPECT_EQ(admin->Priority(), 3);
    const auto lists = admin->Cheats();
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].Header(), "Progression");
    EXPECT_EQ(lists[0].Priority(), 0);
    // The order of the items is part of what is checked: the text, the checkbox and the stepper
    // are reached by position below.
    const auto& items = lists[0].Cheats();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(std::dynamic_pointer_cast<Core::Admin::Text>(items[0])->Value(), "LevelGlobalID");
    auto box = std::dynamic_pointer_cast<Core::Admin::Checkbox>(items[1]);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Label(), "Propagate Wins");
    auto stepper = std::dynamic_pointer_cast<Core::Admin::IncrementInt>(items[2]);
    ASSERT_NE(stepper, nullptr);
    EXPECT_EQ(stepper->Steps, (std::vector<int>{1, 5}));
    // The stepper shows the level number counted from 1, so a new profile at global index 0 reads
    // 1.
    EXPECT_EQ(stepper->Value(), 1);

    // The data carries the new number and not the amount to add: 6 leads to number 6, index 5,
    // where adding it to 1 would give 7. Propagation is still off, so this is the direct jump.
    stepper->Execute(Core::Admin::CheatData(6));
    EXPECT_EQ(stepper->Value(), 6);
    EXPECT_EQ(_manager->GlobalLevelID(), 5);
    box->Execute(Core::Admin::CheatData(true));
    EXPECT_TRUE(_manager->PropagateWins());
    EXPECT_TRUE(box->Value());
}

// The configuration's one infinite group is where every level index ends up, modulo its
// size: a configuration without one, or with an empty one, is refused at the load.
TEST_F(ProgressionTest, AConfigurationWithoutALoopToEndInIsRefusedAtTheLoad) {
    // Pairs a configuration with the message expected for it: the first has no infinite group, the
    // second has one with no levels.
    struct Case {
        std::shared_ptr<TestConfig> config;
        const char* error;
    };
    for (const Case& c :
         {Case{std::make_shared<TestConfig>(std::vector<std::shared_ptr<ILevelGroupInfo>>{
                   std::make_shared<TestGroup>("base", false, 2)}),
               "[Progression] The progression configuration has no infinite group"},
          Case{Groups(2, 0), "[Progression] The infinite group 'high_end_core_loop' has no level"}}) {
        Build(c.config);
        Engine::Log::LogCapture log;
        // The handler throws for these configurations, yet Load returns normally; the error shows
        // up in the log, which is why the capture is opened before it.
        Load();
        EXPECT_TRUE(log.Contains(c.error)) << c.error;
        // After a refusal the manager stays as it is before a load: the readers give an empty id
        // or null, and only a win, which needs an active group, throws.
        EXPECT_EQ(_manager->ActiveGroupID(), "");
        EXPECT_EQ(_manager->GetCurrentLevel(), nullptr);
        EXPECT_EQ(_manager->GetProgressionLevel(5), nullptr);
        EXPECT_THROW(_manager->LevelWin(false), std::logic_error);
        // The fixture's reference is dropped before the teardown, as in TearDown, so the next
        // round starts without the refused manager.
        _manager.reset();
        _project->Teardown();
    }
}

// A handler of the event drops the container, the manager's only owner, mid-win.
TEST_F(ProgressionTest, AWinSurvivesAHandlerThatDropsTheManagersContainer) {
    Build(Groups(20, 5));
    Load();
    // The weak pointer observes the manager without owning it. Once _manager is reset the
    // container holds the last reference, and the raw pointer is just the means to make the call.
    std::weak_ptr<ProgressionManager> watch = _manager;
    ProgressionManager* manager = _manager.get();
    _manager.reset();
    // Runs while LevelWin is still on the stack, when its event reaches the recorder. The recorder
    // itself lives on through the fixture's _recorder.
    _recorder->onEvent = [this] { _project->Teardown(); };
    manager->LevelWin(false);
    // Expired means that whatever kept the manager alive during the call let go when it ended. The
    // parameter can still be read because the fixture holds its own reference to the analytics.
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(GlobalLevelParameter(), "2");
}

// The profile's parameters may be asked before the load corrects the record (another
// handler of the load, a request already under way): the stored level at either end of the
// int range gives its number, not a wrapped one.
TEST(ProgressionProfileTest, ParametersOfAStoredLevelAtTheIntLimitsDoNotWrap) {
    // The number is the stored level + 1: 2147483647 gives 2147483648, which no longer fits an
    // int, and -2147483648 gives -2147483647. No manager is built here, so nothing has corrected
    // the values first.
    for (const auto& [stored, level] : std::vector<std::pair<int, std::string>>{
             {INT32_MAX, "2147483648"}, {INT32_MIN, "-2147483647"}, {0, "1"}}) {
        const auto profile = Core::Json::Json::Deserialize<ProgressionProfile>(R"({"LevelGlobalID":)" +
                                                                               std::to_string(stored) + "}");
        EXPECT_EQ(profile.Parameters()[0].second.ToString(), level) << stored;
    }
}

// Stored progressions no play can give: each value is read as the nearest one play can
// give, with one line each, and what follows (the level to play, a loss, wins) stays
// defined and reachable.
struct StoredProgressionCase {
    // Becomes part of the test's name, so it has to be unique in the list and made of letters and
    // digits.
    const char* name;
    std::string stored;  // a ProgressionProfile as a file may hold it
    // From here on, what is expected after the load: global level, active group, level inside that
    // group, and the number of warnings, one for each corrected value.
    int globalLevel;
    const char* group;
    int groupLevel;
    int corrections;
};

// The profile's members before "Groups", then the base group's and the loop's records.
std::string StoredProgression(const std::string& head, int base, int baseLoops, int loop, int loopLoops) {
    // TotalLevels is left out of the records, so the counts used by the test come from the
    // configuration given to Build.
    const auto group = [](const char* id, int level, int loops) {
        return R"({"__type":"ProgressionGroupRecord","GroupId":")" + std::string(id) + R"(","LevelId":)" +
               std::to_string(level) + R"(,"LoopCount":)" + std::to_string(loops) + "}";
    };
    // The head is pasted directly before "Groups", so it must be empty or end with its own comma;
    // otherwise the text is not valid JSON.
    return "{" + head + R"("Groups":[)" + group("base", base, baseLoops) + "," +
           group("high_end_core_loop", loop, loopLoops) + "]}";
}

// Adds the case parameter to the shared fixture, so each case gets its own profile, container and
// manager.
class StoredProgressionTest : public ProgressionTest,
                              public testing::WithParamInterface<StoredProgressionCase> {};

TEST_P(StoredProgressionTest, IsReadAsThePlaceNearestToIt) {
    const StoredProgressionCase& c = GetParam();
    Build(Groups(20, 5));
    // Stored after Build and before Load: the manager reads the record when the load signal
    // arrives.
    _profile->Store(
        std::make_shared<ProgressionProfile>(Core::Json::Json::Deserialize<ProgressionProfile>(c.stored)));
    Engine::Log::LogCapture log;
    Load();
    // The first count looks for the correction lines, the second for warnings of whatever kind;
    // being equal, they show that the load warned about nothing else.
    EXPECT_EQ(log.Count("[Progression] The stored "), c.corrections);
    EXPECT_EQ(log.Texts(Engine::Log::Level::Warning).size(), static_cast<std::size_t>(c.corrections));
    EXPECT_TRUE(log.Texts(Engine::Log::Level::Error).empty());
    EXPECT_EQ(_manager->GlobalLevelID(), c.globalLevel);
    EXPECT_EQ(_manager->ActiveGroupID(), c.group);
    EXPECT_EQ(_manager->GroupLevelID(), c.groupLevel);
    EXPECT_NE(_manager->GetCurrentLevel(), nullptr);
    EXPECT_EQ(GlobalLevelParameter(), std::to_string(std::int64_t{c.globalLevel} + 1));
    EXPECT_GE(_manager->WinStreak(), 0);
    EXPECT_GE(_manager->LoseStreak(), 0);
    EXPECT_GE(_manager->ActiveGroupLoop(), 0);

    // With a lose streak stored at the int maximum, adding one would wrap to a negative number;
    // the bound of 1 shows that the count stays positive.
    _manager->LevelLose();
    EXPECT_GE(_manager->LoseStreak(), 1);
    // Two wins that also choose the group again. A case already at MaxLevelGlobalID must stay
    // exactly there, since the two bounds below then meet. With the loop at level 4 of 5 and its
    // loop count at the int maximum, the first win completes a pass and the count must not turn
    // negative.
    Win(2, true);
    EXPECT_GE(_manager->GlobalLevelID(), c.globalLevel);
    EXPECT_LE(_manager->GlobalLevelID(), ProgressionProfile::MaxLevelGlobalID);
    EXPECT_GE(_manager->WinStreak(), 1);
    EXPECT_GE(_manager->ActiveGroupLoop(), 0);
    EXPECT_NE(_manager->GetCurrentLevel(), nullptr);
    EXPECT_EQ(Stored()->Parameters()[0].second.ToString(), std::to_string(_manager->GlobalLevelID() + 1));
    EXPECT_EQ(log.Count("[Progression] The stored "), c.corrections) << "corrected once, at the load";
}

// A global level of 1000000000 comes back as 999999999 with one warning, while 999999999 itself
// passes untouched. A loop level of 9 in a group of 5 restarts at 0 instead of being taken modulo
// 5, which would give 4. "NegativeCounts" needs four corrections: both streaks and the loop counts
// of both records. Counts at the int maximum are accepted as they are. Where the head names no
// current group, the load chooses: "base" while it is unfinished, else the loop.
INSTANTIATE_TEST_SUITE_P(
    Limits, StoredProgressionTest,
    testing::Values(
        StoredProgressionCase{"HighestGlobalLevel",
                              StoredProgression(R"("LevelGlobalID":2147483647,)", 5, 0, 0, 0),
                              ProgressionProfile::MaxLevelGlobalID, "base", 5, 1},
        StoredProgressionCase{
            "LastGlobalLevel",
            StoredProgression(R"("LevelGlobalID":)" + std::to_string(ProgressionProfile::MaxLevelGlobalID) +
                                  ",",
                              5, 0, 0, 0),
            ProgressionProfile::MaxLevelGlobalID, "base", 5, 0},
        StoredProgressionCase{
            "PastTheLastGlobalLevel",
            StoredProgression(R"("LevelGlobalID":)" +
                                  std::to_string(ProgressionProfile::MaxLevelGlobalID + 1) + ",",
                              5, 0, 0, 0),
            ProgressionProfile::MaxLevelGlobalID, "base", 5, 1},
        StoredProgressionCase{"NegativeGlobalLevel",
                              StoredProgression(R"("LevelGlobalID":-2147483648,)", 5, 0, 0, 0), 0, "base", 5,
                              1},
        StoredProgressionCase{"NegativeGroupLevel", StoredProgression(R"("LevelGlobalID":3,)", -3, 0, 0, 0),
                              3, "base", 0, 1},
        StoredProgressionCase{"LowestGroupLevel", StoredProgression("", INT32_MIN, 0, 0, 0), 0, "base", 0, 1},
        StoredProgressionCase{
            "LoopLevelPastItsEnd",
            StoredProgression(R"("LevelGlobalID":30,"CurrentGroupID":"high_end_core_loop",)", 20, 0, 9, 1),
            30, "high_end_core_loop", 0, 1},
        StoredProgressionCase{"HighestLoopLevel",
                              StoredProgression(R"("LevelGlobalID":30,)", 20, 0, INT32_MAX, 0), 30,
                              "high_end_core_loop", 0, 1},
        // A finite group at or past its end is complete: it may have had more levels once.
        StoredProgressionCase{"FiniteGroupPastItsEnd",
                              StoredProgression(R"("LevelGlobalID":40,)", INT32_MAX, 0, 2, 0), 40,
                              "high_end_core_loop", 2, 0},
        StoredProgressionCase{
            "HighestCounts",
            StoredProgression(R"("LevelGlobalID":24,"WinStreak":2147483647,)"
                              R"("LoseStreak":2147483647,"CurrentGroupID":"high_end_core_loop",)",
                              20, 0, 4, INT32_MAX),
            24, "high_end_core_loop", 4, 0},
        StoredProgressionCase{
            "NegativeCounts",
            StoredProgression(R"("LevelGlobalID":22,"WinStreak":-4,"LoseStreak":-2147483648,)"
                              R"("CurrentGroupID":"high_end_core_loop",)",
                              20, -1, 2, -9),
            22, "high_end_core_loop", 2, 4}),
    [](const testing::TestParamInfo<StoredProgressionCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Game::Progression
