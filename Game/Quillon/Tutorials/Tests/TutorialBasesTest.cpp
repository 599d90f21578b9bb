/*
 * Runs two minimal tutorials, one on the simple script base and one on the trick script base, in
 * the level scene of the fixture, and checks where they start, what they show and how they end. A
 * test enters a level with its tutorial, starts the game and lets frames pass, since hints and
 * waits need frames to progress. It then sends gameplay or trick events, or calls the script
 * directly, and looks at the hint, the pointer, the boosters panel, the reported steps and the
 * completion.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Core/Items/AbstractItemProvider.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/ItemProfile.h"
#include "Core/Items/Testing/MemoryItemProvider.h"
#include "Core/Items/Transaction.h"
#include "Game/CoreKernel/Tricks/GenericTrickConfigData.h"
#include "Game/CoreKernel/Tricks/ITrickHandler.h"
#include "Game/CoreKernel/Tricks/TrickEvent.h"
#include "Game/CoreKernel/Tricks/TricksConfig.h"
#include "Game/CoreKernel/Tricks/TricksManager.h"
#include "Game/Quillon/Tutorials/SimpleTutorialScript.h"
#include "Game/Quillon/Tutorials/Tests/InLevelTutorialFixture.h"
#include "Game/Quillon/Tutorials/TrickTutorialScript.h"

namespace {

using namespace Game::Quillon;
using namespace Game::Quillon::Tutorials;
using namespace Game::Quillon::Tutorials::Testing;
using Core::Interface::Items::ItemReference;
using Game::CoreKernel::Tricks::TrickEvent;
using Strings = std::vector<std::string>;

// Used both in the trick's data and in the tutorial's config. The trick base waits for a button
// under the id built from the data's FeatureID(), but fetches it by the GUID of the config's item,
// so both have to lead to the same anchor, here "trick_trick-guid".
const ItemReference TrickItem("trick-guid", "Trick");

// ---- a simple tutorial of level 3 -------------------------------------------------------

class TestSimpleConfig final : public SimpleTutorialScriptConfig {
public:
    // Defined after the script class, because each needs the other: the script's base takes this
    // config as its template argument, and the definition names the script.
    Game::Tutorial::TutorialScriptType ScriptType() const override;
    template <class V>
    void Describe(V& v) {
        SimpleTutorialScriptConfig::Describe(v);
    }
};

// Supplies the level and the event names that the tests later look for in Steps(). The using
// declarations make the base's hint and milestone calls public, so a test can make them at a
// chosen moment.
class TestSimpleTutorial final
    : public Core::Events::HandlesEvents<TestSimpleTutorial, SimpleTutorialScript<TestSimpleConfig>> {
public:
    using SimpleTutorialScript::ClearHint;
    using SimpleTutorialScript::ShowHint;
    using SimpleTutorialScript::TriggerMilestone;

protected:
    int Level() const override { return 3; }
    std::string StartEvent() const override { return "test_01"; }
    std::string EndEvent() const override { return "test_03"; }
    std::string MilestoneEvent() const override { return "test_02"; }
};

Game::Tutorial::TutorialScriptType TestSimpleConfig::ScriptType() const {
    return Game::Tutorial::TutorialScriptType::Of<TestSimpleTutorial>();
}

// The default key is the one SimplePanelTest expects in the shown hint; tests that tell two hints
// apart pass their own.
std::shared_ptr<TestSimpleConfig> SimpleConfig(TutorialHintType type, std::string hint = "hint.simple") {
    auto config = std::make_shared<TestSimpleConfig>();
    config->SetHint(std::move(hint));
    config->SetHintType(type);
    return config;
}

// ---- a trick tutorial of level 4 --------------------------------------------------------

class TaughtHandler final : public Game::CoreKernel::Tricks::ITrickHandler {
public:
    Engine::Tasks::Task<bool> Activate() override { return Engine::Tasks::FromResult(true); }
    void Deactivate() override {}
};
// Differs from TaughtHandler only in its class, and that is what matters: the trick base compares
// the typeid of an event's handler with the taught trick's HandlerType(), so events with this
// handler must be ignored.
class OtherHandler final : public Game::CoreKernel::Tricks::ITrickHandler {
public:
    Engine::Tasks::Task<bool> Activate() override { return Engine::Tasks::FromResult(true); }
    void Deactivate() override {}
};

// Ties TaughtHandler to TrickItem, which makes events carrying a TaughtHandler count as the taught
// trick.
class TaughtTrickData final : public Game::CoreKernel::Tricks::GenericTrickConfigData<TaughtHandler> {
public:
    TaughtTrickData() { SetItem(TrickItem); }
    std::string AnalyticSourceName() const override { return "trick_taught"; }
};

class TestTrickConfig final : public TrickTutorialScriptConfig {
public:
    Game::Tutorial::TutorialScriptType ScriptType() const override;
    template <class V>
    void Describe(V& v) {
        TrickTutorialScriptConfig::Describe(v);
    }
};

// Points at the button once the trick is ready and waits until it has been used.
class TestTrickTutorial final
    : public Core::Events::HandlesEvents<TestTrickTutorial, TrickTutorialScript<TestTrickConfig>> {
protected:
    std::shared_ptr<Game::CoreKernel::Tricks::TrickConfigData> TrickConfig() const override { return _data; }
    int Level() const override { return 4; }
    // The order matters. TrickActivationStep() looks the button up at once, so WaitReady() must
    // have seen it first. The base ignores an ACTIVATED or USED event whose wait has not begun, as
    // there is no source to complete yet.
    Engine::Tasks::Task<> Step1(Engine::Tasks::CancellationToken token) override {
        co_await WaitReady(token);
        co_await TrickActivationStep(token);
        co_await WaitTrickUsed(token);
    }

private:
    // Kept for the script's lifetime, since the base asks for the data when it triggers and again
    // for each trick event.
    std::shared_ptr<TaughtTrickData> _data = std::make_shared<TaughtTrickData>();
};

Game::Tutorial::TutorialScriptType TestTrickConfig::ScriptType() const {
    return Game::Tutorial::TutorialScriptType::Of<TestTrickTutorial>();
}

// The item tells the base which pack to count and which button to fetch; the angle of 30 is
// expected again as the pointer's rotation.
std::shared_ptr<TestTrickConfig> TrickConfig() {
    auto config = std::make_shared<TestTrickConfig>();
    config->SetTrickItem(TrickItem);
    config->SetHandRotation(30.f);
    return config;
}

std::shared_ptr<Core::Items::Testing::MemoryItemProvider> TrickItems() {
    auto provider = std::make_shared<Core::Items::Testing::MemoryItemProvider>(
        "TrickItems", std::vector<ItemReference>{TrickItem});
    // The trick base reads the held amount from a ConsumablePack, so the item has to be a
    // consumable. None is held until a test calls Give().
    provider->consumable = {TrickItem};
    return provider;
}

// The level scene with the player's items and the level's tricks.
class TutorialBasesTest : public InLevelTutorialTest {
protected:
    // The trick base takes the ItemManager and the TricksManager from the container in its
    // Inject(), so both are bound here for the scripts to find.
    void BindServices(Engine::Container::Container& c) override {
        items->SetDispatcher(dispatcher);
        items->Register(TrickItems());
        c.Bind<Core::Items::ItemManager>().FromInstance(items);
        c.Bind<Game::CoreKernel::Tricks::TricksConfig>().FromInstance(
            std::make_shared<Game::CoreKernel::Tricks::TricksConfig>());
        c.Bind<Game::CoreKernel::Tricks::TricksManager>().AsSingle();
    }
    // A failed ASSERT_TRUE leaves only this helper; the test that called it goes on.
    void Give(int amount) {
        ASSERT_TRUE(items->Apply(std::make_shared<Core::Items::Transaction>(
            Core::Interface::Items::TransactionType::Free,
            std::make_shared<Core::Items::ConsumablePack>(TrickItem, amount), "test")));
    }
    // Registers the button under the id the trick base searches for, "trick_" plus the item's
    // GUID. The strong reference in panels keeps the button alive for tests that ignore the
    // result.
    std::shared_ptr<Engine::Scene::GameObject> AddTrickButton() {
        auto button = Engine::Scene::GameObject::CreateUI("TrickButton");
        Core::UI::AnchorManager::Register("trick_" + *TrickItem.Guid(), button->GetTransform());
        panels.push_back(button);
        return button;
    }
    // The handler's class, not the event type, tells the tutorial which trick is meant.
    void Trick(const char* type, std::shared_ptr<Game::CoreKernel::Tricks::ITrickHandler> handler) {
        dispatcher->Dispatch(TrickEvent(type, std::move(handler)));
    }

    // Created with the fixture, so that Give() and the injected scripts work on the same manager.
    std::shared_ptr<Core::Items::ItemManager> items = std::make_shared<Core::Items::ItemManager>();
};

// ---- where the bases run ----------------------------------------------------------------

struct RunCase {
    const char* name;
    // True picks the trick tutorial, which belongs to level 4; false the simple one, which belongs
    // to level 3.
    bool trick;
    int level;
    bool levelScene;
    bool runs;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const RunCase& param, std::ostream* out) {
    *out << param.name;
}

class TutorialBasesRunTest : public TutorialBasesTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(TutorialBasesRunTest, RunOnlyOnTheirLevelInALevelScene) {
    const auto& param = GetParam();
    auto tutorial = param.trick ? Tutorial("Trick", TrickConfig())
                                : Tutorial("Simple", SimpleConfig(TutorialHintType::Top));
    Enter(param.level, {tutorial}, Board(3, 3), param.levelScene);
    StartGame();
    Frames(2);
    auto script = manager->GetScript(tutorial);
    // The script is expected even where it must not run: an unmet condition leaves it idle rather
    // than removing it.
    ASSERT_TRUE(script);
    EXPECT_EQ(script->IsRunning(), param.runs);
    // Only a running simple tutorial reports a step. SimpleOnItsLevel expects a non-empty list,
    // while TrickOnItsLevel expects an empty one although it runs, because the trick base's single
    // step is passive.
    EXPECT_EQ(Steps().empty(), !param.runs || param.trick);
    // A script that did not run waits for the next level start; none completed.
    EXPECT_FALSE(IsCompleted(tutorial));
}

// Each base is tried on its own level, on the other base's level, and on its own level outside a
// level scene.
INSTANTIATE_TEST_SUITE_P(Bases, TutorialBasesRunTest,
                         ::testing::Values(RunCase{"SimpleOnItsLevel", false, 3, true, true},
                                           RunCase{"SimpleOnAnotherLevel", false, 4, true, false},
                                           RunCase{"SimpleOutsideALevelScene", false, 3, false, false},
                                           RunCase{"TrickOnItsLevel", true, 4, true, true},
                                           RunCase{"TrickOnAnotherLevel", true, 3, true, false},
                                           RunCase{"TrickOutsideALevelScene", true, 4, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the simple base's hint and boosters panel ------------------------------------------

enum class End { Milestone, Win, Disposal };

struct PanelCase {
    const char* name;
    TutorialHintType hintType;
    End end;
    // The step events expected in order over the whole run, starting with the one sent when the
    // tutorial starts.
    Strings steps;
    // True only for a win: the milestone takes the hint away but does not complete the tutorial.
    bool completed;
};
void PrintTo(const PanelCase& param, std::ostream* out) {
    *out << param.name;
}

class SimplePanelTest : public TutorialBasesTest, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(SimplePanelTest, ABottomHintHidesTheBoostersPanelUntilTheMilestoneTheEndOrTheDisposal) {
    const auto& param = GetParam();
    auto panel = AddTricksPanel();
    auto tutorial = Tutorial("Simple", SimpleConfig(param.hintType));
    Enter(3, {tutorial});
    StartGame();
    Frames(3);
    const bool bottom = param.hintType == TutorialHintType::Bottom;
    // Only a bottom hint hides the panel; with a top hint it stays active throughout.
    EXPECT_EQ(panel->ActiveSelf(), !bottom);
    auto shown = std::dynamic_pointer_cast<TutorialHintModel>(ShownHint());
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->Text().Key(), "hint.simple");
    EXPECT_EQ(shown->ViewAddress(),
              bottom ? TutorialHintModel::BottomAddress : TutorialHintModel::TopAddress);

    switch (param.end) {
        case End::Milestone:
            Script<TestSimpleTutorial>(tutorial)->TriggerMilestone();
            Script<TestSimpleTutorial>(tutorial)->TriggerMilestone();  // once per script
            break;
        case End::Win:
            Dispatch(CoreGameplayEvent::WIN);
            break;
        case End::Disposal:
            // Disposal adds no step and completes nothing, so BottomDisposal ends with just
            // "test_01", but the panel must still come back.
            manager->TerminateAll();
            break;
    }
    Frames(2);
    // Holds for all the endings: the panel is active and no hint is left, whichever way the
    // tutorial stopped.
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_FALSE(hints->Current());
    EXPECT_EQ(Steps(), param.steps);
    EXPECT_EQ(IsCompleted(tutorial), param.completed);
}

INSTANTIATE_TEST_SUITE_P(
    Bases, SimplePanelTest,
    ::testing::Values(
        PanelCase{"TopMilestone", TutorialHintType::Top, End::Milestone, {"test_01", "test_02"}, false},
        PanelCase{"TopWin", TutorialHintType::Top, End::Win, {"test_01", "test_03"}, true},
        PanelCase{"BottomMilestone", TutorialHintType::Bottom, End::Milestone, {"test_01", "test_02"}, false},
        PanelCase{"BottomWin", TutorialHintType::Bottom, End::Win, {"test_01", "test_03"}, true},
        PanelCase{"BottomDisposal", TutorialHintType::Bottom, End::Disposal, {"test_01"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// With a bottom hint the script first waits for the boosters panel. A win during that wait does
// not count as its end, so the script keeps waiting and hides the panel once it appears.
TEST_F(TutorialBasesTest, AWinBeforeTheBottomHintShowsDoesNotCompleteTheSimpleTutorial) {
    auto tutorial = Tutorial("Simple", SimpleConfig(TutorialHintType::Bottom));
    Enter(3, {tutorial});
    StartGame();
    Frames(3);  // no boosters panel yet
    Dispatch(CoreGameplayEvent::WIN);
    auto panel = AddTricksPanel();
    Frames(3);
    EXPECT_FALSE(IsCompleted(tutorial));
    EXPECT_FALSE(panel->ActiveSelf());  // hidden until the level scene goes
    manager->TerminateAll();
    // Disposal gives the panel back even though the win came and went before it was hidden.
    EXPECT_TRUE(panel->ActiveSelf());
}

TEST_F(TutorialBasesTest, ABoostersPanelGoneWhileHiddenIsLeftAlone) {
    auto panel = AddTricksPanel();
    auto tutorial = Tutorial("Simple", SimpleConfig(TutorialHintType::Bottom));
    Enter(3, {tutorial});
    StartGame();
    Frames(3);
    ASSERT_FALSE(panel->ActiveSelf());
    // A weak reference lets the test see whether the script holds a strong one. The test's own
    // two, the local and the one in panels, have to go first, or the check would say nothing about
    // the script.
    std::weak_ptr<Engine::Scene::GameObject> watch = panel;
    Engine::Scene::DestroyImmediate(panel);
    panel.reset();
    panels.clear();
    EXPECT_TRUE(watch.expired());  // the tutorial does not keep it
    // The end normally shows the panel again; with the panel destroyed it must skip that and still
    // complete.
    Dispatch(CoreGameplayEvent::WIN);
    EXPECT_TRUE(IsCompleted(tutorial));
}

// ---- hints one after another -----------------------------------------------------------

TEST_F(TutorialBasesTest, AHintGivenWhileThePreviousOneHidesShowsOnceThatOneHasHidden) {
    auto tutorial = Tutorial("Simple", SimpleConfig(TutorialHintType::Top, "hint.first"));
    Enter(3, {tutorial});
    StartGame();
    Frames(3);
    auto first = ShownHint();
    ASSERT_TRUE(first);

    // A static flag shared by the views of this model. It is set before the next ShowHint(),
    // because that call starts hiding the first hint, and cleared again so that the hide can
    // finish.
    HintView<TutorialHintModel>::holdHide = true;  // the first hint takes its time to hide
    auto script = Script<TestSimpleTutorial>(tutorial);
    script->ShowHint("hint.second", TutorialHintType::Bottom);
    Frames(3);
    // The controller still has the first hint while the script already returns the second from
    // Hint(): the script's own hint can run ahead of what is on screen.
    EXPECT_EQ(hints->Current(), first);
    auto second = std::dynamic_pointer_cast<TutorialHintModel>(script->Hint());
    ASSERT_TRUE(second);
    EXPECT_EQ(second->Text().Key(), "hint.second");
    EXPECT_FALSE(TutorialModels::HasEnded(*second));  // waiting, not dropped

    HintView<TutorialHintModel>::holdHide = false;
    Frames(3);
    EXPECT_EQ(ShownHint(), second);
    // The waiting model itself is shown, not a copy made later, so the script can still clear it.
    EXPECT_EQ(script->Hint(), second);
    // The shown hint is the script's: the milestone clears it.
    script->TriggerMilestone();
    Frames(2);
    EXPECT_FALSE(hints->Current());
}

TEST_F(TutorialBasesTest, AHintTheControllerDropsIsForgotten) {
    auto tutorial = Tutorial("Simple", SimpleConfig(TutorialHintType::Top));
    Enter(3, {tutorial});
    StartGame();
    Frames(3);
    auto script = Script<TestSimpleTutorial>(tutorial);
    // With no view registered under this address the controller cannot show a swipe hint, which is
    // how the test gets one dropped.
    Engine::Scene::TemplateRegistry::Instance().Unregister(TutorialSwipeHintModel::Address);
    script->ShowHint(Game::Interface::Quillon::Direction::Left);
    Frames(3);
    EXPECT_FALSE(script->Hint());  // no view to show it: dropped, so not kept
    // Registered again so that the next swipe hint can be shown.
    UITesting::RegisterView<HintView<TutorialSwipeHintModel>>(TutorialSwipeHintModel::Address);
    script->ShowHint(Game::Interface::Quillon::Direction::Up);  // a new swipe hint, not a turn
    Frames(3);
    auto swipe = std::dynamic_pointer_cast<TutorialSwipeHintModel>(ShownHint());
    ASSERT_TRUE(swipe);
    // The dropped hint pointed Left, so Up shows that this model comes from the second call.
    EXPECT_EQ(swipe->Direction(), Game::Interface::Quillon::Direction::Up);
}

TEST_F(TutorialBasesTest, AHintClearedAsSoonAsGivenNeverShows) {
    auto tutorial = Tutorial("Simple", SimpleConfig(TutorialHintType::Top));
    Enter(3, {tutorial});
    StartGame();
    Frames(3);
    auto script = Script<TestSimpleTutorial>(tutorial);
    // Removes the hint given at the start and lets it go, so that the final check speaks only of
    // "hint.brief".
    script->ClearHint();
    Frames(2);
    script->ShowHint("hint.brief", TutorialHintType::Top);
    // No frame passes between giving and clearing, so the hint is withdrawn before it can appear.
    script->ClearHint();
    Frames(3);
    EXPECT_FALSE(hints->Current());
}

TEST_F(TutorialBasesTest, AScriptDisposedWhileItsHintWaitsNeverShowsIt) {
    auto tutorial = Tutorial("Simple", SimpleConfig(TutorialHintType::Top, "hint.first"));
    Enter(3, {tutorial});
    StartGame();
    Frames(3);
    HintView<TutorialHintModel>::holdHide = true;
    Script<TestSimpleTutorial>(tutorial)->ShowHint("hint.second", TutorialHintType::Top);
    // The level is left: the manager disposes the script while its hint waits.
    manager->TerminateAll();
    // Letting the first hint finish hiding is the moment the waiting one would show; the frames
    // that follow give it the chance to.
    HintView<TutorialHintModel>::holdHide = false;
    Frames(5);
    EXPECT_FALSE(hints->Current());
}

// ---- the trick base ---------------------------------------------------------------------

TEST_F(TutorialBasesTest, ATrickTutorialPointsAtTheButtonOnceTheTrickIsHeldAndShown) {
    auto tutorial = Tutorial("Trick", TrickConfig());
    Enter(4, {tutorial});
    StartGame();
    auto script = Script<TestTrickTutorial>(tutorial);
    // The id is built when the tutorial triggers, so it is known before any button exists: the
    // prefix "trick_" plus "trick-guid".
    EXPECT_EQ(script->AnchorId(), "trick_trick-guid");
    Frames(10);
    EXPECT_FALSE(script->Advisor());  // nothing held

    Give(1);
    // The item alone gets the script only past the first wait of WaitReady(); the second one still
    // looks for the button.
    Frames(10);
    EXPECT_FALSE(script->Advisor());  // no button

    auto button = AddTrickButton();
    Frames(3);
    EXPECT_FALSE(script->Advisor());  // a tenth of a second first
    // WaitReady() delays 0.1 seconds after finding the button. Three frames fall short of that,
    // these ten more go past it.
    Frames(10);
    auto pointer = script->Advisor();
    ASSERT_TRUE(pointer);
    EXPECT_EQ(pointer->Anchor(), button->GetTransform());
    EXPECT_TRUE(pointer->IsUI());
    EXPECT_FLOAT_EQ(pointer->Rotation(), 30.f);

    Trick(TrickEvent::ACTIVATED, std::make_shared<OtherHandler>());
    EXPECT_TRUE(script->Advisor());  // another trick
    Trick(TrickEvent::ACTIVATED, std::make_shared<TaughtHandler>());
    // Checked without a frame in between: the event completes the wait, and the step goes on to
    // hide the pointer at once.
    EXPECT_FALSE(script->Advisor());
    EXPECT_TRUE(pointer->HideInitiation().IsCompleted());
    // Ends the last wait of Step1, and with it the tutorial.
    Trick(TrickEvent::USED, std::make_shared<TaughtHandler>());
    EXPECT_TRUE(IsCompleted(tutorial));
    // Completion is the only event seen, as the passive step reports nothing of its own.
    EXPECT_EQ(events->seen, (Strings{"TutorialEvent.COMPLETED Trick"}));
}

class TrickEndTest : public TutorialBasesTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(TrickEndTest, ARunningTrickTutorialCompletesAtOnceOnAWinOrARevive) {
    auto tutorial = Tutorial("Trick", TrickConfig());
    Enter(4, {tutorial});
    // The item and the button are there before the game starts, so only the 0.1 second delay is
    // left and 12 frames are enough for the pointer to show.
    Give(1);
    AddTrickButton();
    StartGame();
    Frames(12);
    auto pointer = Script<TestTrickTutorial>(tutorial)->Advisor();
    ASSERT_TRUE(pointer);
    // The trick was neither activated nor used, so Step1 is still waiting. Both events reach the
    // same handler, which force-completes a running tutorial without regard to its steps.
    Dispatch(GetParam());
    EXPECT_TRUE(IsCompleted(tutorial));
    EXPECT_EQ(events->seen, (Strings{"TutorialEvent.COMPLETED Trick"}));
    // A completed tutorial has no script any more, unlike one that did not run, whose script stays
    // with the manager.
    EXPECT_FALSE(manager->GetScript(tutorial));
    EXPECT_TRUE(pointer->HideInitiation().IsCompleted());
}

INSTANTIATE_TEST_SUITE_P(Bases, TrickEndTest,
                         ::testing::Values(CoreGameplayEvent::WIN, CoreGameplayEvent::REVIVE),
                         [](const auto& info) {
                             // Wrapping the parameter in std::string compares the text; two plain
                             // const char* would compare addresses.
                             return std::string(info.param) == CoreGameplayEvent::WIN ? "Win" : "Revive";
                         });

}  // namespace
