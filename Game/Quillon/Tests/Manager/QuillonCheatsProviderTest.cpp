/*
 * Checks the list of cheat items that the provider builds from a level context and a set of action
 * callbacks. The fixture supplies callbacks that count, and a test picks items from the list by
 * position, executes them and reads the effect back from the counters or from static tuning
 * values. Because positions are the only handle on an item, the first test pins the order the
 * others rely on. The last test does without the provider and calls the restart callback directly
 * against a recording gateway.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Admin/Button.h"
#include "Core/Admin/Checkbox.h"
#include "Core/Admin/Group.h"
#include "Core/Admin/Increment.h"
#include "Core/Admin/Input.h"
#include "Game/Interface/GameFlow/Testing/RecordingGateway.h"
#include "Game/Interface/Progression/Testing/ProgressionStub.h"
#include "Game/Quillon/Manager/QuillonCheatsProvider.h"
#include "Game/Quillon/Manager/QuillonGameContext.h"
#include "Game/Quillon/Mechanics/PaintBucket/PaintBucketMechanicController.h"

using namespace Game::Quillon;
using namespace Core::Admin;

namespace {

// The provider edits process-wide values: each test restores them.
class QuillonCheats : public ::testing::Test {
protected:
    void SetUp() override {
        actions.ForceWin = [this] { ++wins; };
        actions.ForceLose = [this] { ++losses; };
        actions.RestartLevel = [this] { ++restarts; };
    }
    // Runs even when a failed ASSERT has ended the test early, so a changed value does not leak
    // into the next test. The radius of 2 set here is also what the paint bucket test expects to
    // read first.
    void TearDown() override {
        QuillonGameContext::SeedPreset.reset();
        QuillonGameContext::HouseMode = false;
        QuillonGameContext::ReviveTimeSeconds = 10;
        PaintBucketMechanicController::CheatRadius = 2;
    }

    // Buttons and checkboxes carry a label of their own, a group goes by the title of its first
    // item, and anything else by its own title. A group passed in must hold at least one item,
    // since front() on an empty list is undefined.
    static std::string Label(const CheatItem& item) {
        if (auto* button = dynamic_cast<const Button*>(&item)) return button->Label();
        if (auto* box = dynamic_cast<const Checkbox*>(&item)) return box->Label();
        if (auto* group = dynamic_cast<const Group*>(&item)) return group->Cheats().front()->Title();
        return item.Title();
    }

    int wins = 0;
    int losses = 0;
    int restarts = 0;
    QuillonGameContext context;
    QuillonCheatActions actions;
};

}  // namespace

TEST_F(QuillonCheats, EveryReadGivesOneCoreListOfThirtyItems) {
    QuillonCheatsProvider built(context, actions);
    EXPECT_EQ(built.Priority(), -100);
    // Reading twice shows that the lists do not pile up: the second read again gives one list of
    // 30, not two lists or 60 items.
    for (int read = 0; read < 2; ++read) {
        auto lists = built.Cheats();
        ASSERT_EQ(lists.size(), 1u);
        EXPECT_EQ(lists[0].Header(), "Core");
        EXPECT_EQ(lists[0].Priority(), 2000);
        EXPECT_EQ(lists[0].Cheats().size(), 30u);
    }
    const auto items = built.Cheats().front().Cheats();
    // An item inserted earlier in the list shifts the indices used below, such as 19 for the
    // radius and 28 for the seed.
    EXPECT_EQ(Label(*items[0]), "RestartLevel");
    EXPECT_EQ(Label(*items[1]), "WinLevel");
    EXPECT_EQ(Label(*items[2]), "Lose");
    EXPECT_EQ(Label(*items[19]), "PaintBucketRadius");
    EXPECT_EQ(Label(*items[28]), "Seed");
    EXPECT_EQ(Label(*items[29]), "Reset Seed");
}

TEST_F(QuillonCheats, ButtonsHideThePanelAndRunTheirAction) {
    QuillonCheatsProvider built(context, actions);
    const auto items = built.Cheats().front().Cheats();
    EXPECT_EQ(items[1]->Execute(CheatData{}), CheatAction::Hide);
    EXPECT_EQ(items[2]->Execute(CheatData{}), CheatAction::Hide);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(losses, 1);

    QuillonGameContext::SeedPreset = 9;
    // The reset has two effects: it empties the preset and restarts the level, so the counter goes
    // from 0 to 1.
    EXPECT_EQ(items[29]->Execute(CheatData{}), CheatAction::Hide);
    EXPECT_FALSE(QuillonGameContext::SeedPreset.has_value());
    EXPECT_EQ(restarts, 1);
}

TEST_F(QuillonCheats, SeedInputSetsClearsOrIgnores) {
    QuillonCheatsProvider built(context, actions);
    // Asks the provider anew at each call, so Value() is read from an item built or fetched after
    // the last change.
    auto find = [&] {
        auto group = std::dynamic_pointer_cast<GroupV>(built.Cheats().front().Cheats()[28]);
        return std::dynamic_pointer_cast<Input>(group->Cheats().front());
    };
    EXPECT_EQ(find()->Value(), "0");  // no preset: the running level's seed
    EXPECT_EQ(find()->Execute(CheatData{std::string("-5")}), CheatAction::None);
    EXPECT_EQ(QuillonGameContext::SeedPreset, -5);
    EXPECT_EQ(find()->Value(), "-5");
    // Only a text that is an integer as a whole counts, so "12abc" must not be taken as 12; the
    // preset stays at -5.
    find()->Execute(CheatData{std::string("abc")});
    EXPECT_EQ(QuillonGameContext::SeedPreset, -5);
    find()->Execute(CheatData{std::string("12abc")});
    EXPECT_EQ(QuillonGameContext::SeedPreset, -5);
    find()->Execute(CheatData{std::string("99999999999")});  // out of range: not an integer
    EXPECT_EQ(QuillonGameContext::SeedPreset, -5);
    find()->Execute(CheatData{std::string("   ")});
    EXPECT_FALSE(QuillonGameContext::SeedPreset.has_value());
}

TEST_F(QuillonCheats, PaintBucketRadiusInputSetsOrClearsTheOverride) {
    QuillonCheatsProvider built(context, actions);
    auto find = [&] {
        auto group = std::dynamic_pointer_cast<GroupV>(built.Cheats().front().Cheats()[19]);
        return std::dynamic_pointer_cast<Input>(group->Cheats().front());
    };
    EXPECT_EQ(find()->Value(), "2");
    find()->Execute(CheatData{std::string("3")});
    EXPECT_EQ(PaintBucketMechanicController::CheatRadius, 3);
    find()->Execute(CheatData{std::string("x")});
    EXPECT_EQ(PaintBucketMechanicController::CheatRadius, 3);
    // Zero is a number but not a radius: it empties the override, and the field then shows that
    // state as "0".
    find()->Execute(CheatData{std::string("0")});
    EXPECT_FALSE(PaintBucketMechanicController::CheatRadius.has_value());
    EXPECT_EQ(find()->Value(), "0");
}

TEST_F(QuillonCheats, ValueItemsWriteStraightIntoTheTuningValues) {
    QuillonCheatsProvider built(context, actions);
    const auto items = built.Cheats().front().Cheats();
    items[22]->Execute(CheatData{true});  // "House Mode"
    EXPECT_TRUE(QuillonGameContext::HouseMode);
    items[3]->Execute(CheatData{25});  // "Revive Seconds"
    EXPECT_EQ(QuillonGameContext::ReviveTimeSeconds, 25);
    EXPECT_EQ(items[3]->Title(), "Revive Seconds");
}

// A panel may keep the items after the level scene dropped the provider.
TEST_F(QuillonCheats, ItemsOutliveTheirProvider) {
    auto built = std::make_unique<QuillonCheatsProvider>(context, actions);
    // This list shares ownership of its items, so they live on after the reset below, and
    // executing one must not reach back into the provider.
    auto items = built->Cheats().front().Cheats();
    built.reset();
    EXPECT_EQ(items[0]->Execute(CheatData{}), CheatAction::Hide);
    EXPECT_EQ(restarts, 1);
}

// The restart enters the level-play state again for the player's current level, as the admin
// does; kept past the game's services, it does nothing.
TEST(QuillonCheatActionsTest, RestartEntersTheCurrentLevelAsTheAdmin) {
    auto gateway = std::make_shared<Game::Interface::GameFlow::Testing::RecordingGateway>();
    auto progression = std::make_shared<Game::Interface::Progression::Testing::ProgressionStub>();
    progression->Group = "base";
    progression->GroupLevel = 6;
    const auto restart = QuillonCheatActions::Restart(gateway, progression);
    restart();
    ASSERT_EQ(gateway->Entered().size(), 1u);
    EXPECT_EQ(gateway->Entered()[0]->LevelGroupId, "base");
    EXPECT_EQ(gateway->Entered()[0]->LevelId, 6);
    EXPECT_EQ(gateway->Entered()[0]->Source, "admin");
    // The callback must hold the progression weakly for this to work: once the last owner lets go,
    // the second call finds nothing and the entry count stays at 1.
    progression.reset();
    restart();
    EXPECT_EQ(gateway->Entered().size(), 1u);
}
