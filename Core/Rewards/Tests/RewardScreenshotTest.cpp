/*
 * Draws the reward screen in a hidden host and checks it by sampling single pixels of the captured
 * frame. The fixture joins an item manager and a reward manager to in-memory profile, texts and
 * queue. The test stores a reward of 250 coins, steps the host until the screen is shown, captures
 * it, then takes the reward and reads the balance. Capture has to come before Take, because taking
 * the reward leads to the screen being hidden.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Events/EventDispatcher.h"
#include "Core/Interface/ActionQueue/IActionQueue.h"
#include "Core/Interface/ActionQueue/Testing/QueueFakes.h"
#include "Core/Interface/Localization/ILocalizationManager.h"
#include "Core/Items/AbstractItemProvider.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/Testing/MemoryItemProvider.h"
#include "Core/Rewards/RewardManager.h"
#include "Core/Rewards/RewardScreen.h"
#include "Core/Rewards/RewardTemplates.h"
#include "Core/Testing/MemoryProfile.h"
#include "Core/UI/Layout/AnchorManager.h"
#include "Core/UI/Testing/StubTexts.h"
#include "Core/UI/Testing/WindowTesting.h"
#include "Engine/Host/EngineHost.h"
#include "Engine/Runtime/WorkerWait.h"
#include "Engine/Testing/ScreenshotFrame.h"
#include "Engine/UI/Canvas.h"

namespace {

using Core::Interface::Items::ItemReference;
using Engine::Render::Rgba8;
using Engine::Testing::Frame;
using Engine::Testing::Near;

const ItemReference Coins("coins-guid", "coins");

// Offers a single item, the coins, which is all that the test's reward refers to.
std::shared_ptr<Core::Items::Testing::MemoryItemProvider> CoinsProvider() {
    auto provider = std::make_shared<Core::Items::Testing::MemoryItemProvider>(
        "CoinsProvider", std::vector<ItemReference>{Coins});
    return provider;
}

using NoQueue = Core::Interface::ActionQueue::Testing::NoQueue;

class RewardScreenshotTest : public ::testing::Test, public WindowTesting::WindowFixture {
protected:
    RewardScreenshotTest() {
        // The header key has its own table entry. The footer key used below, rewardScreen.action,
        // has none, which leaves it to the "Take" argument.
        container->Bind<Core::Interface::Localization::ILocalizationManager>().FromInstance(
            std::make_shared<WindowTesting::StubTexts>(
                WindowTesting::StubTexts::Table{{"rewardScreen.header", "Your reward"}},
                WindowTesting::StubTexts::Always("Take")));
        Core::Rewards::RewardTemplates::Register();
        items->SetDispatcher(std::make_shared<Core::Events::EventDispatcher>());
        items->Register(CoinsProvider());
        rewards->Set(std::make_shared<Core::Testing::MemoryProfile>(), items, std::make_shared<NoQueue>(),
                     windows);
        rewards->Initialize();
        queue->Prepare();
        queue->Execute();
    }
    // The anchors are cleared through a static call, so they do not belong to this fixture and
    // would otherwise stay behind for the next test.
    ~RewardScreenshotTest() override {
        rewards->Dispose();
        Core::UI::AnchorManager::ClearAll();
    }

    // Both managers are built by their initialisers, so the constructor body above can already use
    // them.
    std::shared_ptr<Core::Items::ItemManager> items = std::make_shared<Core::Items::ItemManager>();
    std::shared_ptr<Core::Rewards::RewardManager> rewards = std::make_shared<Core::Rewards::RewardManager>();
};

TEST_F(RewardScreenshotTest, TheRewardScreenDrawsOneCoinEntryOverTheLevel) {
    auto host = Engine::Testing::CreateHiddenHost();
    // The checks below read real pixels, so a host that cannot draw ends the test here.
    ASSERT_FALSE(host->Headless());
    ScaleToReference();
    // The level behind the screen.
    auto backdrop = Engine::Testing::FillScreen("Level", canvas->GetGameObject(), "#3D8BFF");

    auto reward = std::make_shared<Core::Rewards::Reward>(
        Core::Rewards::Reward::Entries_t{std::make_shared<Core::Rewards::RewardEntry>(
            std::make_shared<Core::Rewards::RewardItem>(
                std::make_shared<Core::Items::ConsumablePack>(Coins, 250)),
            nullptr)});
    auto model = std::make_shared<Core::Rewards::RewardModel>(Core::Interface::Items::TransactionType::Game,
                                                              "payload", reward, "level_win");
    auto screen = std::make_shared<Core::Rewards::RewardScreenModel>(model->Rewards());
    screen->Header = "rewardScreen.header";
    screen->Footer = "rewardScreen.action";
    rewards->StoreAndApply(model, screen);
    // Looks the screen up anew on each call and gives null while there is none, so callers test
    // the result before they ask for Shown.
    auto view = [&]() -> std::shared_ptr<Core::Rewards::RewardScreen> {
        auto all = Views<Core::Rewards::RewardScreen>();
        return all.empty() ? nullptr : all.front();
    };
    // Its pictures load on worker threads: the bound is the wall clock.
    Engine::Runtime::StepUntil([&] { return view() && view()->Shown(); }, [&] { host->Step(); });
    // The wait above can also end because its time ran out, so the condition is checked again
    // before the view is used.
    ASSERT_TRUE(view() && view()->Shown());
    // The samples expect the entry at rest in the first row, so a few more frames pass between
    // Shown and the capture.
    for (int i = 0; i < 5; ++i) host->Step();

    Frame shot = Engine::Testing::Capture(*host, "reward-screen.png");
    ASSERT_TRUE(host->ScreenshotWritten());
    ASSERT_TRUE(shot.Valid());
    // 540 x 960: the panel spans 50..490 across and 230..730 down, its title band the top 80 px;
    // the one entry has flown from the list's origin into the middle of the first row.
    EXPECT_TRUE(Near(shot.At(20, 100), Rgba8{25, 41, 97, 255})) << "the veil dims the level";
    // The title band covers y 230 to 310, so y 250 lies inside it, and x 70 is 20 px in from the
    // panel's left edge.
    EXPECT_TRUE(Near(shot.At(70, 250), Rgba8::FromHex("#5A4FCF"))) << "the title band";
    EXPECT_TRUE(Near(shot.At(70, 500), Rgba8::FromHex("#FFFFFF"), 20)) << "the panel";
    EXPECT_TRUE(Near(shot.At(270, 490), Rgba8::FromHex("#FFC83D"), 20)) << "the coin entry's icon";
    // The strokes of the amount are thin, so a hit at either of two points 7 px apart is enough,
    // with a wide tolerance of 60.
    EXPECT_TRUE(Near(shot.At(255, 548), Rgba8::FromHex("#2A2A40"), 60) ||
                Near(shot.At(262, 548), Rgba8::FromHex("#2A2A40"), 60))
        << "its amount below it";
    EXPECT_TRUE(Near(shot.At(180, 670), Rgba8::FromHex("#3DC25B"))) << "the take button";

    // The profile is created fresh for this fixture, so the balance after the screen has hidden
    // equals the reward's 250.
    view()->Take();
    FinishOn(*host, screen->HideCompletion());
    EXPECT_EQ(items->Get<Core::Items::ConsumablePack>(Coins)->Amount(), 250);
}

}  // namespace
