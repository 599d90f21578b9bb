/*
 * Tests the tutorial cheats by pressing the controls of the admin list and then reading the
 * completions, events and active scripts that result. Start brings up a level first and makes the
 * provider second, so that the level's scene is already the container context. The helpers ask the
 * provider for its controls again on each call, so labels are compared with the present state.
 * They rely on a fixed order: the checkbox at 0, Skip at 1, Complete All at 2 and the Reset group
 * at 3.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Admin/Button.h"
#include "Core/Admin/CheatData.h"
#include "Core/Admin/CheatList.h"
#include "Core/Admin/Checkbox.h"
#include "Core/Admin/Group.h"
#include "Core/Common/Device/Constants.h"
#include "Core/Events/ContainerContext.h"
#include "Game/Tutorial/TutorialCheatsProvider.h"
#include "TutorialTestKit.h"

namespace TutorialTesting {
namespace {

using Core::Admin::CheatAction;
using Core::Admin::CheatData;
using Game::Tutorial::TutorialCheatsProvider;
using Game::Tutorial::TutorialsConfig;
using Game::Tutorial::TutorialScriptReference;

class TutorialCheatsTest : public TutorialTest {
protected:
    void Start(std::vector<std::shared_ptr<Game::Tutorial::TutorialScriptDescriptor>> list) {
        StartLevel(std::make_shared<TutorialsConfig>(std::move(list)));
        MakeCheats();
    }
    // As the game has it: the provider in the application container, the manager in the
    // current scene. BindCheats binds it in admin builds only; the tests want it in both.
    void MakeCheats() {
        // Without a level there is no scene to set, and the provider is made all the same; one
        // test depends on that.
        if (scene) Core::Events::ContainerContext::Instance().Setup(*scene);
        cheats = project->Instantiate<TutorialCheatsProvider>();
    }
    // The one list's controls, as the panel shows them now.
    std::vector<std::shared_ptr<Core::Admin::CheatItem>> Controls() {
        auto lists = cheats->Cheats();
        EXPECT_EQ(lists.size(), 1u);
        if (lists.empty()) return {};
        EXPECT_EQ(lists[0].Header(), "Tutorial");
        EXPECT_EQ(lists[0].Priority(), 0);
        return lists[0].Cheats();
    }
    // Gives null both for an index past the end and for a control of another type, so a changed
    // order shows up as a null pointer.
    template <class T>
    std::shared_ptr<T> Control(std::size_t index) {
        auto controls = Controls();
        return index < controls.size() ? std::dynamic_pointer_cast<T>(controls[index]) : nullptr;
    }
    Strings ResetLabels() {
        Strings labels;
        auto group = Control<Core::Admin::GroupV>(3);
        // The placeholder keeps a missing group apart from an empty one, which would otherwise
        // both compare equal to an empty list.
        if (!group) return {"<no group>"};
        EXPECT_EQ(group->Title(), "Reset");
        for (const auto& item : group->Cheats())
            labels.push_back(std::dynamic_pointer_cast<Core::Admin::Button>(item)->Label());
        return labels;
    }
    // Looks through the top-level buttons first and the Reset group second, and presses the first
    // match. A tutorial titled "Skip" would therefore never be reached here, so test titles must
    // differ from the fixed labels.
    CheatAction Press(const std::string& label) {
        auto controls = Controls();
        for (const auto& item : controls) {
            if (auto button = std::dynamic_pointer_cast<Core::Admin::Button>(item);
                button && button->Label() == label)
                return button->Execute(CheatData{});
        }
        for (const auto& item : std::dynamic_pointer_cast<Core::Admin::GroupV>(controls.at(3))->Cheats()) {
            if (auto button = std::dynamic_pointer_cast<Core::Admin::Button>(item);
                button && button->Label() == label)
                return button->Execute(CheatData{});
        }
        // An unknown label fails the test, and None is returned only so that the caller can go on.
        ADD_FAILURE() << "no button " << label;
        return CheatAction::None;
    }

    std::shared_ptr<TutorialCheatsProvider> cheats;
};

TEST_F(TutorialCheatsTest, TheListShowsItsControlsAndResetsLiveTutorialsFirst) {
    // Completed before the level starts, so the level begins with one finished and two live
    // tutorials.
    Tutorials()->CompleteTutorial(TutorialScriptReference("guid-a"));
    Start({Tutorial("guid-a", "Done", {"Step1"}), Tutorial("guid-b", "Live", {"Step1"}),
           Tutorial("guid-c", "AlsoLive", {"Step1"})});
    EXPECT_EQ(cheats->Priority(), 1000);
    auto enabled = Control<Core::Admin::Checkbox>(0);
    ASSERT_TRUE(enabled);
    EXPECT_EQ(enabled->Label(), "Enabled");
    EXPECT_TRUE(enabled->Value());
    EXPECT_EQ(Control<Core::Admin::Button>(1)->Label(), "Skip");
    EXPECT_EQ(Control<Core::Admin::Button>(2)->Label(), "Complete All");
    // "Done" comes first in the config but last here, since live tutorials are listed ahead of
    // completed ones.
    EXPECT_EQ(ResetLabels(), (Strings{"Live", "AlsoLive", "Done"}));

    EXPECT_EQ(Press("Done"), CheatAction::Hide);
    EXPECT_FALSE(Completed("guid-a"));
    // The order is the same as before the press but for another reason: "Done" is now live too,
    // and joins behind the two that were live already.
    EXPECT_EQ(ResetLabels(), (Strings{"Live", "AlsoLive", "Done"})) << "the restarted one is live at the end";
}

TEST_F(TutorialCheatsTest, WithNoTutorialTheResetGroupIsEmpty) {
    Start({});
    EXPECT_EQ(Controls().size(), 4u);
    // The group itself must still be there, as a missing one would give the placeholder label.
    EXPECT_EQ(ResetLabels(), Strings{});
}

TEST_F(TutorialCheatsTest, OutsideALevelTheSwitchStillHoldsForTheNextOne) {
    MakeCheats();
    EXPECT_EQ(Controls().size(), 4u);
    EXPECT_EQ(ResetLabels(), Strings{});
    // With no level running there is nothing to complete, yet the button must still answer as
    // usual.
    EXPECT_EQ(Press("Complete All"), CheatAction::Hide);
    // The switch is turned off before any level exists, and the level started next must then
    // create no script.
    Control<Core::Admin::Checkbox>(0)->Execute(CheatData{false});
    StartLevel(std::make_shared<TutorialsConfig>(
        TutorialsConfig::Descriptors{Tutorial("guid-a", "Intro", {"Step1"})}));
    EXPECT_TRUE(manager->GetActiveTutorials().empty());
}

TEST(TutorialCheatsBindingTest, TheCheatsAreBoundBehindTheCheatContract) {
    auto root = Engine::Container::Container::CreateRoot();
    auto project = root->CreateChild("Project");
    Game::Tutorial::TutorialInstaller::BindCheats(*project);
    EXPECT_TRUE(project->HasBinding<Core::Admin::ICheatProvider>());
    project->Teardown();
}

TEST_F(TutorialCheatsTest, SwitchingOffTerminatesAndARestartStillCreatesTheScript) {
    // The step is opened in advance, so once the script is started it can run through to
    // completion without further help.
    for (const char* key : {"Intro:Step1"}) board->Open(key);
    Start({Tutorial("guid-a", "Intro", {"Step1"})});
    auto enabled = Control<Core::Admin::Checkbox>(0);
    EXPECT_EQ(enabled->Execute(CheatData{false}), CheatAction::None);
    EXPECT_FALSE(enabled->Value());
    EXPECT_FALSE(Game::Tutorial::TutorialManager::IsEnabled());
    EXPECT_TRUE(manager->GetActiveTutorials().empty());
    EXPECT_FALSE(Completed("guid-a")) << "switching off completes nothing";
    // The control is fetched again to show that a newly built list also reads the switch as off,
    // not just the checkbox that was pressed.
    EXPECT_FALSE(Control<Core::Admin::Checkbox>(0)->Value());

    // The same trigger is fired before and after the restart: the first time nothing may start,
    // the second time the restarted script must.
    Fire();
    EXPECT_TRUE(board->started.empty());
    manager->RestartTutorial(manager->Tutorials()[0]);
    EXPECT_EQ(manager->GetActiveTutorials().size(), 1u) << "a restart ignores the switch";
    Fire();
    EXPECT_EQ(board->started, Strings{"Intro:Step1"});
    EXPECT_TRUE(Completed("guid-a"));
}

TEST_F(TutorialCheatsTest, SkipCompletesTheRunningTutorialWithoutAnEvent) {
    // The board is not opened for "Running:Step1", so that step is still under way when Skip is
    // pressed. The second tutorial waits for a trigger that this test never fires, which shows
    // that Skip leaves a tutorial that is not running alone.
    Start(
        {Tutorial("guid-a", "Running", {"Step1"}, true),
         Tutorial("guid-b", "Waiting", {"Step1"}, false, {Core::Interface::Triggers::TriggerData("Nope")})});
    trigger->FireNow();
    ASSERT_EQ(board->started, Strings{"Running:Step1"});
    EXPECT_EQ(Press("Skip"), CheatAction::Hide);
    // Gives the stopped run frames to unwind before its results are read.
    loop.StepFrames(2);
    EXPECT_TRUE(Completed("guid-a"));
    EXPECT_FALSE(Completed("guid-b"));
    EXPECT_TRUE(events->seen.empty());
    // The step was started but never finished: the tutorial counts as completed although its
    // script was cut short.
    EXPECT_TRUE(board->finished.empty());
    EXPECT_EQ(ResetLabels(), (Strings{"Waiting", "Running"}));
}

TEST_F(TutorialCheatsTest, ResetAfterCompleteAllClearsEveryCompletion) {
    // The tutorial is already complete when the level starts, and Complete All then completes it
    // once more. Reset has to remove both entries; if one were left, the tutorial would still
    // count as completed and the second level would not create it.
    Tutorials()->CompleteTutorial(TutorialScriptReference("guid-a"));
    const auto config = std::make_shared<TutorialsConfig>(
        TutorialsConfig::Descriptors{Tutorial("guid-a", "Intro", {"Step1"})});
    StartLevel(config);
    MakeCheats();
    EXPECT_EQ(Press("Complete All"), CheatAction::Hide);
    EXPECT_EQ(events->seen, Strings{"COMPLETED Intro"});
    Press("Intro");
    EXPECT_FALSE(Completed("guid-a")) << "both completion entries go";
    // Starts a second level from the same config, so the cleared completion is what lets the
    // script be created.
    StartLevel(config);
    EXPECT_EQ(manager->GetActiveTutorials().size(), 1u) << "the next level creates it again";
}

}  // namespace
}  // namespace TutorialTesting
