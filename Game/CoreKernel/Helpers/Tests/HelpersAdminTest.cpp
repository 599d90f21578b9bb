/*
 * Presses the helpers' cheat buttons by label and checks their effect on unlocks, held items and
 * recorded transactions. The fixture binds the cheats into the level's container and resolves the
 * admin object from there, so the cheats act on the same services the tests read.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Core/Admin/Button.h"
#include "Core/Admin/CheatData.h"
#include "Core/Admin/CheatList.h"
#include "Core/Common/Device/Constants.h"
#include "Game/CoreKernel/Helpers/HelpersAdmin.h"
#include "Game/CoreKernel/Helpers/Tests/HelpersTesting.h"

namespace {

using namespace HelpersTesting;

// Meant for lists made of buttons only: the result of the cast is used without a check.
std::vector<std::string> Labels(const Core::Admin::CheatList& list) {
    std::vector<std::string> labels;
    for (const auto& item : list.Cheats())
        labels.push_back(std::dynamic_pointer_cast<Core::Admin::Button>(item)->Label());
    return labels;
}

class HelpersAdminTest : public HelpersFixture {
protected:
    HelpersAdminTest() {
        // The cheats are bound separately from the kit's own installer, and this has to come
        // before the resolve below.
        HelpersInstaller::BindCheats(*level);
        admin = level->Resolve<HelpersAdmin>();
    }
    // Runs the first button with this label, looking through the lists in order. An unknown label
    // marks the test as failed, so the None returned then cannot pass for a cheat's own None.
    Core::Admin::CheatAction Press(const std::string& label) {
        for (const auto& list : admin->Cheats())
            for (const auto& item : list.Cheats())
                if (auto button = std::dynamic_pointer_cast<Core::Admin::Button>(item);
                    button->Label() == label)
                    return button->Execute(Core::Admin::CheatData{});
        ADD_FAILURE() << "no cheat " << label;
        return Core::Admin::CheatAction::None;
    }

    std::shared_ptr<HelpersAdmin> admin;
};

TEST_F(HelpersAdminTest, ListsTheHelpersAndTheirWindows) {
    EXPECT_EQ(admin->Priority(), 10);
    const auto lists = admin->Cheats();
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(lists[0].Header(), "Helpers");
    EXPECT_EQ(lists[1].Header(), "UI");
    EXPECT_EQ(lists[0].Priority(), 0);
    EXPECT_EQ(lists[1].Priority(), 0);
    // Clearing comes first, then one unlock for each helper in config order, then one use for
    // each.
    EXPECT_EQ(Labels(lists[0]), (std::vector<std::string>{"Clear ALL Unlocks", "Unlock: hammer",
                                                          "Unlock: bomb", "Apply: hammer", "Apply: bomb"}));
    EXPECT_EQ(Labels(lists[1]), (std::vector<std::string>{"Buy hammer Window", "Unlock hammer Window",
                                                          "Buy bomb Window", "Unlock bomb Window"}));
}

TEST_F(HelpersAdminTest, UnlocksAppliesThroughTheConsumerAndClearsEverything) {
    Press("Unlock: hammer");
    EXPECT_TRUE(unlockManager->IsUnlocked(Hammer.AssetGUID()));
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"HelperEvent.UNLOCK"}));

    Press("Apply: hammer");
    EXPECT_EQ(Held(Hammer), 0) << "no consumer: the item is taken back";
    // The cheat first grants the hammer and then takes it back as nobody used it, hence two
    // transactions and none held.
    ASSERT_EQ(recorder->transactions.size(), 2u);
    EXPECT_EQ(recorder->transactions[0]->Source(), "admin");
    EXPECT_EQ(recorder->transactions[0]->Type(), TransactionType::Game);

    Give(Hammer, 4);
    EXPECT_EQ(Press("Clear ALL Unlocks"), Core::Admin::CheatAction::None);
    EXPECT_FALSE(unlockManager->IsUnlocked(Hammer.AssetGUID()));
    EXPECT_EQ(Held(Hammer), 0);
}

}  // namespace
