/*
 * Runs the game's cheat buttons inside a composed game and checks what they do to progress, items,
 * tutorials, windows and game state. The buttons are found by label in the lists the provider
 * builds, then executed directly without the admin panel. Effects on the profile are checked
 * straight after the call, while state changes and windows are awaited by stepping the loop. One
 * test checks that the content the cheats name is there, since the other tests rely on it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Apps/Game/Composition/Tests/ComposedGame.h"
#include "Core/Admin/Button.h"
#include "Core/Admin/CheatList.h"
#include "Core/Common/Device/Constants.h"
#include "Core/GDPR/GDPRWindow.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemManager.h"
#include "Core/UI/Windows/AlertWindow.h"
#include "Engine/Device/Network.h"
#include "Game/Admin/GameCheatProvider.h"
#include "Game/Admin/MasterWindow.h"
#include "Game/Interface/GameFlow/IGameStateGateway.h"
#include "Game/Interface/Progression/IProgressionManager.h"
#include "Game/Quillon/Tutorials/LevelTutorialsInstaller.h"
#include "Game/Tutorial/TutorialProfile.h"
#include "Game/Tutorial/TutorialScriptDescriptor.h"
#include "Game/Tutorial/TutorialsConfig.h"

namespace {

using Apps::Game::Composition::Testing::ComposedGame;
using ::Game::GameCheatProvider;

// Keeps the order of the list and skips entries that are not buttons, so comparing the result
// checks both which buttons exist and how they are ordered, but says nothing of other kinds of
// entry.
std::vector<std::string> Labels(const Core::Admin::CheatList& list) {
    std::vector<std::string> labels;
    for (const auto& item : list.Cheats())
        if (auto button = std::dynamic_pointer_cast<Core::Admin::Button>(item))
            labels.push_back(button->Label());
    return labels;
}

// Searches the lists in order and returns the first button with exactly this label, or null.
// Callers use the result without a check, so a renamed label shows up as a crash rather than a
// failed expectation.
std::shared_ptr<Core::Admin::Button> Find(const std::vector<Core::Admin::CheatList>& lists,
                                          const std::string& label) {
    for (const auto& list : lists)
        for (const auto& item : list.Cheats())
            if (auto button = std::dynamic_pointer_cast<Core::Admin::Button>(item);
                button && button->Label() == label)
                return button;
    return nullptr;
}

}  // namespace

// The four tutorials and the item that "Light Start" names are shipped content.
TEST(GameCheatsTest, TheLightStartTutorialsAndItemAreShipped) {
    ComposedGame composed("game-cheats-content");
    ASSERT_TRUE(composed.loop.StepUntil([&] { return composed.game->Started(); }));
    auto config = ::Game::Quillon::Tutorials::LevelTutorialsInstaller::ReadConfig();
    ASSERT_NE(config, nullptr);
    for (const char* script : GameCheatProvider::TutorialScripts) {
        // Scripts are matched by guid, and the failing guid is printed so that the missing
        // tutorial can be told from the others.
        EXPECT_TRUE(std::any_of(config->Tutorials().begin(), config->Tutorials().end(),
                                [&](const auto& tutorial) { return tutorial->Reference().Guid() == script; }))
            << script;
    }
    EXPECT_TRUE(composed.Get<Core::Items::ItemManager>()->IsRegistered(
        Core::Interface::Items::ItemReference(GameCheatProvider::GrantedItem)));
}

// "Light Start" on a fresh profile completes the four tutorials, wins three levels, grants the
// item and goes home; the "Progression" list then goes away while "Debug" stays.
TEST(GameCheatsTest, LightStartSkipsTheOpeningAndTheDebugListStays) {
    ComposedGame composed("game-cheats");
    auto& loop = composed.loop;
    ASSERT_TRUE(loop.StepUntil([&] {
        return composed.game->Started() && composed.game->StateName() == "CoreState" &&
               !composed.game->InTransition();
    }));
    // A new provider is built with its dependencies taken from the project container, so the test
    // does not depend on how the admin panel obtains its own.
    auto provider = composed.game->Project()->Instantiate<GameCheatProvider>();
    EXPECT_EQ(provider->Priority(), 2147483647);
    auto lists = provider->Cheats();
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(lists[0].Header(), "Progression");
    EXPECT_EQ(Labels(lists[0]), (std::vector<std::string>{"Light Start"}));
    EXPECT_EQ(lists[1].Header(), "Debug");
    const std::vector<std::string> debug{"Empty Scene", "Log Network Status", "Master Window", "No Connect",
                                         "GDPR Window", "HUD Hide",           "HUD Show"};
    EXPECT_EQ(Labels(lists[1]), debug);

    auto progression = composed.Get<::Game::Interface::Progression::IProgressionManager>();
    auto items = composed.Get<Core::Items::ItemManager>();
    const Core::Interface::Items::ItemReference item(GameCheatProvider::GrantedItem);
    // Level and amount are read before the cheat runs, so the checks are on the difference and
    // hold for any starting profile. From level id 0 with 5 items, for example, the cheat must
    // give id 3 and 15 items.
    const int level = progression->GlobalLevelID();
    const auto amount = items->Get<Core::Items::ConsumablePack>(item)->Amount();
    // The returned action asks for the cheat panel to be hidden. Progress, items and tutorials
    // have already changed when the call returns, which is why no frame is stepped before they are
    // checked.
    EXPECT_EQ(Find(lists, "Light Start")->Execute({}), Core::Admin::CheatAction::Hide);
    EXPECT_EQ(progression->GlobalLevelID(), level + 3);
    EXPECT_EQ(items->Get<Core::Items::ConsumablePack>(item)->Amount(), amount + 10);
    auto tutorials =
        composed.Get<Core::Interface::Profile::IProfileManager>()->Get<::Game::Tutorial::TutorialProfile>();
    for (const char* script : GameCheatProvider::TutorialScripts)
        EXPECT_TRUE(tutorials->IsCompleted(::Game::Tutorial::TutorialScriptReference(script))) << script;
    // Going home is a change of state and takes frames, unlike the profile changes above.
    ASSERT_TRUE(loop.StepUntil(
        [&] { return composed.game->StateName() == "MetaState" && !composed.game->InTransition(); }));

    // The lists are built from the progress at the time of the call, so they must be asked for
    // again. The old copy would still hold the "Progression" list.
    lists = provider->Cheats();
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].Header(), "Debug");
    EXPECT_EQ(Labels(lists[0]), debug);

    // The override is global to the process. It is set just around the one call that reads it and
    // cleared with nullopt, so later steps and tests see the real status again.
    Engine::Device::Network::SetOverride(Engine::Device::Reachability::NotReachable);
    Find(lists, "Log Network Status")->Execute({});
    Engine::Device::Network::SetOverride(std::nullopt);
    EXPECT_TRUE(composed.log.Contains("IsNetworkReachable=false / status=NotReachable"));

    EXPECT_EQ(Find(lists, "Empty Scene")->Execute({}), Core::Admin::CheatAction::Hide);
    EXPECT_TRUE(loop.StepUntil(
        [&] { return composed.game->StateName() == "EmptyState" && !composed.game->InTransition(); }));
}

// The test windows open over the home screen, one after the other.
TEST(GameCheatsTest, TheDebugButtonsOpenTheTestWindows) {
    {
        ComposedGame composed("game-cheats-windows");
        auto& loop = composed.loop;
        ASSERT_TRUE(loop.StepUntil([&] {
            return composed.game->Started() && composed.game->StateName() == "CoreState" &&
                   !composed.game->InTransition();
        }));
        composed.Get<::Game::Interface::GameFlow::IGameStateGateway>()->EnterMeta();
        ASSERT_TRUE(loop.StepUntil(
            [&] { return composed.game->StateName() == "MetaState" && !composed.game->InTransition(); }));
        // Arriving home can bring up the daily reward window. It is closed first so that the
        // windows opened below are the ones under test.
        ASSERT_TRUE(Apps::Game::Composition::Testing::CloseDailyRewardWindow(loop));
        // A player's build registers no admin templates; the test brings the sample window's.
        if (!Core::Common::Constants::Admin()) ::Game::UI::MasterWindow::RegisterTemplate();
        auto provider = composed.game->Project()->Instantiate<GameCheatProvider>();
        const auto lists = provider->Cheats();
        using Apps::Game::Composition::Testing::OpenWindow;

        Find(lists, "Master Window")->Execute({});
        std::shared_ptr<::Game::UI::MasterWindow> master;
        // The condition also stores the window it finds, so the pointer is ready for use once the
        // wait ends.
        ASSERT_TRUE(
            loop.StepUntil([&] { return (master = OpenWindow<::Game::UI::MasterWindow>()) != nullptr; }));
        master->Ok();
        // The test gives up its reference before waiting for the window to go, so that it does not
        // prolong the window's life itself.
        master.reset();
        ASSERT_TRUE(loop.StepUntil([&] { return OpenWindow<::Game::UI::MasterWindow>() == nullptr; }));

        Find(lists, "No Connect")->Execute({});
        std::shared_ptr<Core::UI::AlertWindow> alert;
        ASSERT_TRUE(loop.StepUntil([&] { return (alert = OpenWindow<Core::UI::AlertWindow>()) != nullptr; }));
        // The view is held weakly, so it is locked just for this read. The text compared is the
        // one shown on screen.
        EXPECT_EQ(alert->Views().title.lock()->Target()->GetText(), "No connection");
        alert->Confirm();
        alert.reset();
        ASSERT_TRUE(loop.StepUntil([&] { return OpenWindow<Core::UI::AlertWindow>() == nullptr; }));

        Find(lists, "GDPR Window")->Execute({});
        EXPECT_TRUE(loop.StepUntil([&] { return OpenWindow<Core::GDPR::GDPRWindow>() != nullptr; }));
        // Mirrors the registration above under the same condition. In an admin build neither runs,
        // and the templates registered there stay in place.
        if (!Core::Common::Constants::Admin()) ::Game::UI::MasterWindow::UnregisterTemplate();
    }
}
