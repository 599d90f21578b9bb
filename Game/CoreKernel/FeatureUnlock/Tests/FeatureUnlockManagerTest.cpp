/*
 * Exercises the unlock manager in a real container, with a memory profile and a progression stub
 * behind it. A test passes its configs to Build, which wires everything and resolves the manager
 * and a recorder of announced unlocks. It then moves the stub's level, calls the manager and
 * compares answers, events and profile JSON. Build must run before _manager or _recorder is used;
 * the test that only parses JSON skips it, and TearDown allows for that.
 */
#include "Game/CoreKernel/FeatureUnlock/FeatureUnlockManager.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Core/Admin/Button.h"
#include "Core/Admin/CheatData.h"
#include "Core/Admin/CheatList.h"
#include "Core/Admin/Container.h"
#include "Core/Admin/Group.h"
#include "Core/Admin/Text.h"
#include "Core/Common/Device/Constants.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventLayer.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Json/Json.h"
#include "Core/Requirements/RequirementProjectInstaller.h"
#include "Core/Testing/MemoryProfile.h"
#include "Engine/Container/Container.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Testing/TestPaths.h"
#include "Game/CoreKernel/FeatureUnlock/FeatureUnlockAdmin.h"
#include "Game/CoreKernel/FeatureUnlock/FeatureUnlockEvent.h"
#include "Game/CoreKernel/FeatureUnlock/FeatureUnlockInstaller.h"
#include "Game/CoreKernel/FeatureUnlock/GenericFeatureUnlockConfig.h"
#include "Game/Interface/Progression/Testing/ProgressionStub.h"
#include "Game/Progression/ProgressionRequirementTypes.h"
#include "Game/Progression/RequirementCoreLevel.h"
#include "Game/Quillon/FeatureUnlock/FeatureUnlockPresentationInstaller.h"

namespace Game::CoreKernel::FeatureUnlock {
namespace {

using Core::Interface::Requirements::Operator;
using Core::Interface::Requirements::RequirementList;

using RecordProfile = Core::Testing::MemoryProfile;

using Game::Interface::Progression::Testing::ProgressionStub;

// The unlocks in the order they were announced, with what the manager said at that moment.
class UnlockRecorder : public Core::Events::HandlesEvents<UnlockRecorder> {
public:
    std::vector<std::string> ids;
    std::vector<bool> unlockedWhenSent;
    std::shared_ptr<FeatureUnlockManager> manager;

    void OnUnlocked(const FeatureUnlockEvent& event) {
        ids.push_back(event.FeatureID());
        // Asking during the dispatch shows whether Unlock stores the record before it sends the
        // event. The manager is null until the end of Build, and an event arriving earlier would
        // be noted as false.
        unlockedWhenSent.push_back(manager && manager->IsUnlocked(event.FeatureID()));
    }
    static void DeclareHandlers(Core::Events::HandlerTable<UnlockRecorder>& table) {
        table.On(FeatureUnlockEvent::UNLOCKED, &UnlockRecorder::OnUnlocked);
    }
};

// With no requirements a config is due at once, whatever level is given: boosters at 3 is due
// before the stub's level is touched.
std::shared_ptr<IFeatureUnlockConfig> Config(std::string id, int level, RequirementList requirements = {}) {
    return std::make_shared<GenericFeatureUnlockConfig>(std::move(id), level, std::move(requirements));
}

// Builds one condition on the core level, for example Level(Operator::GE, 9) for "at least nine".
std::shared_ptr<Core::Interface::Requirements::IRequirement> Level(Operator op, int value) {
    auto node = std::make_shared<Game::Progression::RequirementCoreLevel>();
    node->SetOperator(op);
    node->SetValue(value);
    return node;
}

class FeatureUnlockTest : public ::testing::Test {
protected:
    // All bindings come before ResolveRoots, which creates the non-lazy objects; a binding added
    // after it would be missing when those objects are injected.
    void Build(FeatureUnlockSettings::Configs configs) {
        Game::Progression::ProgressionRequirementTypes::Register();
        _root = Engine::Container::Container::CreateRoot();
        _dispatcher = Core::Events::AttachEventLayer(*_root);
        _project = _root->CreateChild("Project");
        _project->Bind<Core::Events::EventDispatcher>().FromInstance(_dispatcher);
        _project->Bind<Core::Interface::Profile::IProfileManager>().FromInstance(_profile);
        _project->Bind<Game::Interface::Progression::IProgressionManager>().FromInstance(_progression);
        _project->Install<Core::Requirements::RequirementProjectInstaller>();
        FeatureUnlockInstaller installer(std::make_shared<FeatureUnlockSettings>(std::move(configs)));
        _project->Install(installer);
        // NonLazy creates the recorder in ResolveRoots although nothing has asked for it yet.
        // AsSingle makes the later Resolve return that same object, so tests read the very lists
        // its handler fills.
        _project->Bind<UnlockRecorder>().AsSingle().NonLazy();
        FeatureUnlockInstaller::BindCheats(*_project);
        _project->ResolveRoots();
        _manager = _project->Resolve<FeatureUnlockManager>();
        _recorder = _project->Resolve<UnlockRecorder>();
        _recorder->manager = _manager;
    }
    void TearDown() override {
        // The recorder shares ownership of the manager, so this link is cut before the container
        // is torn down; otherwise the manager would live for as long as the recorder does. The
        // null tests cover a test that never called Build.
        if (_recorder) _recorder->manager.reset();
        _manager.reset();
        _recorder.reset();
        if (_project) _project->Teardown();
    }
    // Serializes the live record, so a test sees the order and the duplicates just as they would
    // be stored.
    std::string ProfileJson() const {
        return Core::Json::Json::Serialize(*_profile->Get<FeatureUnlockProfile>());
    }

    // The profile and the stub exist before Build binds them, so a test holds the same objects the
    // manager works with. A new _progression->Level counts from the next query on.
    std::shared_ptr<RecordProfile> _profile = std::make_shared<RecordProfile>();
    std::shared_ptr<ProgressionStub> _progression = std::make_shared<ProgressionStub>();
    std::shared_ptr<Engine::Container::Container> _root;
    std::shared_ptr<Core::Events::EventDispatcher> _dispatcher;
    std::shared_ptr<Engine::Container::Container> _project;
    std::shared_ptr<FeatureUnlockManager> _manager;
    std::shared_ptr<UnlockRecorder> _recorder;
};

TEST_F(FeatureUnlockTest, UnlockStoresAnnouncesAndClearMakesDueAgain) {
    Build({Config("boosters", 3), Config("shop", 9, {Level(Operator::GE, 9)})});
    EXPECT_TRUE(_manager->ShouldBeUnlocked("boosters"));
    EXPECT_TRUE(_manager->ShouldBeUnlocked("boosters"));  // asking changes nothing
    EXPECT_FALSE(_manager->IsUnlocked("boosters"));
    _manager->Unlock("boosters");
    EXPECT_TRUE(_manager->IsUnlocked("boosters"));
    EXPECT_FALSE(_manager->ShouldBeUnlocked("boosters"));
    _manager->Unlock("boosters");  // callers ask first: a second call records and sends again
    EXPECT_EQ(_recorder->ids, (std::vector<std::string>{"boosters", "boosters"}));
    EXPECT_EQ(_recorder->unlockedWhenSent, (std::vector<bool>{true, true}));
    EXPECT_EQ(ProfileJson(), R"({"Records":[{"ID":"boosters"},{"ID":"boosters"}]})");

    // The level condition decides, not UnlockLevel.
    _progression->Level = 7;
    // The stub's level counts one lower than the requirement's value: against "at least 9", 7
    // fails and 8 passes.
    EXPECT_FALSE(_manager->ShouldBeUnlocked("shop"));
    _progression->Level = 8;
    EXPECT_TRUE(_manager->ShouldBeUnlocked("shop"));
    // An id without a config is never due, but is recorded and announced when unlocked.
    EXPECT_FALSE(_manager->ShouldBeUnlocked("nobody"));
    _manager->Unlock("nobody");
    EXPECT_TRUE(_manager->IsUnlocked("nobody"));

    _manager->Clear();
    EXPECT_EQ(ProfileJson(), R"({"Records":[]})");
    EXPECT_TRUE(_manager->ShouldBeUnlocked("boosters"));
    // The three are boosters twice and nobody once.
    EXPECT_EQ(_recorder->ids.size(), 3u);  // nothing announced by Clear
}

TEST_F(FeatureUnlockTest, QueriesByIdAndLevel) {
    // Sorted by level, with equal levels in settings order, these are a 3, b 5, c 5, b 9, d 12.
    // The expected neighbours below follow from that row.
    Build({Config("b", 5), Config("a", 3), Config("b", 9), Config("c", 5), Config("d", 12)});
    int level = 0;
    EXPECT_TRUE(_manager->TryGetUnlockLevel("b", level));
    EXPECT_EQ(level, 5);  // the first of two configs with one id
    EXPECT_FALSE(_manager->TryGetUnlockLevel("zz", level));
    // A miss overwrites the output, here the 5 left by the first call, so a caller cannot keep a
    // default of its own in it.
    EXPECT_EQ(level, -1);
    EXPECT_EQ(_manager->GetUnlockConfig<GenericFeatureUnlockConfig>("b")->UnlockLevel(), 5);
    EXPECT_EQ(_manager->GetUnlockConfig<GenericFeatureUnlockConfig>("zz"), nullptr);

    std::shared_ptr<IFeatureUnlockConfig> next;
    EXPECT_TRUE(_manager->TryGetNextFeature(3, next));  // a config at exactly 3 is skipped
    EXPECT_EQ(next->ID(), "b");                         // the first of the two at 5
    EXPECT_TRUE(_manager->TryGetNextFeature(0, next));
    EXPECT_EQ(next->ID(), "a");
    EXPECT_TRUE(_manager->TryGetNextFeature(11, next));
    EXPECT_EQ(next->ID(), "d");
    EXPECT_FALSE(_manager->TryGetNextFeature(12, next));
    // A miss also clears the pointer, which still held d from the query for 11.
    EXPECT_EQ(next, nullptr);
    EXPECT_FALSE(_manager->TryGetNextFeature(40, next));

    const auto& configs = _manager->Settings().ConfigList();
    EXPECT_EQ(_manager->GetPrevFeature(configs[1].get()), nullptr);  // the lowest
    EXPECT_EQ(_manager->GetPrevFeature(configs[0].get()), configs[1]);
    EXPECT_EQ(_manager->GetPrevFeature(configs[3].get()), configs[1]);  // equal levels are not previous
    // Below 12 the highest is the second b, at 9. Level queries do reach it, although a lookup by
    // id stops at the first b.
    EXPECT_EQ(_manager->GetPrevFeature(configs[4].get()), configs[2]);
    EXPECT_EQ(_manager->GetPrevFeature(nullptr), nullptr);
}

TEST_F(FeatureUnlockTest, RequirementWithoutCheckerIsNeverDueAndLogsEachTime) {
    // A requirement type that exists only in this test, so no checker is registered for it.
    class RequirementStranger final : public Core::Requirements::Requirement<bool> {};
    Build({Config("x", 1, {std::make_shared<RequirementStranger>()})});
    Engine::Log::LogCapture log;
    EXPECT_FALSE(_manager->ShouldBeUnlocked("x"));
    EXPECT_FALSE(_manager->ShouldBeUnlocked("x"));
    // Two questions give two log entries: the failed check is not remembered, and it counts as a
    // requirement that does not hold. The message carries the type name both whole and without its
    // "Requirement" prefix.
    EXPECT_EQ(
        log.Count("[RequirementChecker] (RequirementStranger) / Stranger check failed: Checker not found!"),
        2);
}

TEST_F(FeatureUnlockTest, SettingsReadFromJson) {
    Game::Progression::ProgressionRequirementTypes::Register();
    // The second entry names a type that nobody registered, to show how the reader treats it.
    const auto settings = FeatureUnlockSettings::FromJson(R"({"Configs":[
        {"__type":"GenericFeatureUnlockConfig","ID":"slow_down","UnlockLevel":9,"FeatureName":"feature_slow_down",
         "UnlockRequirements":[{"__type":"RequirementCoreLevel","Operator":">=","Value":9}]},
        {"__type":"Nobody"}]})");
    // The unknown entry is left out and does not spoil the one before it.
    ASSERT_EQ(settings->ConfigList().size(), 1u);
    const auto& config = *settings->ConfigList()[0];
    EXPECT_EQ(config.ID(), "slow_down");
    EXPECT_EQ(config.ToString(), "Feature slow_down");
    EXPECT_EQ(config.UnlockLevel(), 9);
    EXPECT_EQ(config.FeatureName(), "feature_slow_down");
    EXPECT_EQ(config.UnlockRequirements().size(), 1u);
}

TEST_F(FeatureUnlockTest, ShippedSettingsOpenTheSlowDownTrickAtLevelNine) {
    std::ifstream file(std::string(GAME_SOURCE_DIR) + "/Content/FeatureUnlock/FeatureUnlockSettings.json");
    std::ostringstream text;
    text << file.rdbuf();
    // A file that did not open leaves the stream failed, so the test stops here and does not go on
    // to parse an empty text.
    ASSERT_TRUE(file);
    Game::Progression::ProgressionRequirementTypes::Register();
    // The shipped booster unlock is presented by the level's unlock window.
    Game::Quillon::FeatureUnlock::FeatureUnlockPresentationInstaller::RegisterTypes();
    // Both registrations must precede the parse: an entry of an unregistered type would be
    // dropped, and the lookup by id below would then miss.
    auto settings = FeatureUnlockSettings::FromJson(text.str());
    Build(settings->ConfigList());
    int level = 0;
    EXPECT_TRUE(_manager->TryGetUnlockLevel("95f0f35d3b7f24ab4aa9a4e436d94bfd", level));
    EXPECT_EQ(level, 9);
    // As with the shop config above, the ninth level is reached when the stub says 8.
    _progression->Level = 7;
    EXPECT_FALSE(_manager->ShouldBeUnlocked("95f0f35d3b7f24ab4aa9a4e436d94bfd"));
    _progression->Level = 8;
    EXPECT_TRUE(_manager->ShouldBeUnlocked("95f0f35d3b7f24ab4aa9a4e436d94bfd"));
}

// The cheat list and its buttons, pressed while the list is their only owner.
std::vector<std::string> Labels(const Core::Admin::Container& container) {
    std::vector<std::string> labels;
    // Expects nothing but Buttons in the container, since the result of the cast is used directly.
    for (const auto& item : container.Cheats())
        labels.push_back(std::dynamic_pointer_cast<Core::Admin::Button>(item)->Label());
    return labels;
}

TEST_F(FeatureUnlockTest, CheatsUnlockOneByOneOrAll) {
    Build({Config("a", 1), Config("b", 2), Config("c", 3)});
    auto admin = _project->Resolve<FeatureUnlockAdmin>();
    EXPECT_EQ(admin->Priority(), 10);
    _manager->Unlock("b");
    // b is unlocked before the list is taken, so only a and c get a button.
    std::vector<Core::Admin::CheatList> lists = admin->Cheats();
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].Header(), "FeatureUnlock");
    EXPECT_EQ(lists[0].Priority(), 0);
    ASSERT_EQ(lists[0].Cheats().size(), 2u);
    EXPECT_EQ(std::dynamic_pointer_cast<Core::Admin::Button>(lists[0].Cheats()[0])->Label(), "Unlock All");
    auto group = std::dynamic_pointer_cast<Core::Admin::GroupV>(lists[0].Cheats()[1]);
    ASSERT_EQ(group->Cheats().size(), 2u);
    EXPECT_EQ(std::dynamic_pointer_cast<Core::Admin::Text>(group->Cheats()[0])->Value(), "Unlock");
    auto buttons = std::dynamic_pointer_cast<Core::Admin::Container>(group->Cheats()[1]);
    EXPECT_EQ(Labels(*buttons), (std::vector<std::string>{"Feature a", "Feature c"}));

    const Core::Admin::CheatData data;
    // The press replaces the button that runs it.
    EXPECT_EQ(buttons->Cheats()[0]->Execute(data), Core::Admin::CheatAction::None);
    // The press unlocked a and rebuilt the content of the same container, so index 0 is now c and
    // the old pointer to the container still serves.
    EXPECT_EQ(Labels(*buttons), (std::vector<std::string>{"Feature c"}));
    // This press leaves nothing locked, so it answers Hide where the one before answered None.
    EXPECT_EQ(buttons->Cheats()[0]->Execute(data), Core::Admin::CheatAction::Hide);
    EXPECT_TRUE(buttons->Cheats().empty());
    EXPECT_EQ(_recorder->ids, (std::vector<std::string>{"b", "a", "c"}));

    // The list is built from the state at the time of the call. With nothing locked there is no
    // "Unlock All" button, and the group moves from index 1 to index 0.
    lists = admin->Cheats();
    ASSERT_EQ(lists[0].Cheats().size(), 1u);
    group = std::dynamic_pointer_cast<Core::Admin::GroupV>(lists[0].Cheats()[0]);
    EXPECT_EQ(std::dynamic_pointer_cast<Core::Admin::Text>(group->Cheats()[0])->Value(),
              "Everything is unlocked");

    // Clear locks all three again but leaves the recorder's ids alone, so "Unlock All" appends a,
    // b, c in settings order to the earlier b, a, c.
    _manager->Clear();
    lists = admin->Cheats();
    EXPECT_EQ(lists[0].Cheats()[0]->Execute(data), Core::Admin::CheatAction::Hide);  // Unlock All
    EXPECT_EQ(_recorder->ids, (std::vector<std::string>{"b", "a", "c", "a", "b", "c"}));
}

}  // namespace
}  // namespace Game::CoreKernel::FeatureUnlock
