/*
 * Drives the window, its links and the widget as a player would and checks the states they report,
 * then draws the window once and samples its colours. The window fixture it builds on supplies the
 * loop, the container, the canvas and the window service. Unlike the manager tests, one manager is
 * made, injected and initialised in the constructor, and tests use it directly. States settle over
 * frames, so a click or an opening is followed by stepping the loop until a condition holds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Core/Analytics/QAN.h"
#include "Core/Analytics/Testing/LoggedEvents.h"
#include "Core/Common/Time/ManualClockSource.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Core/Interface/ActionQueue/Testing/QueueFakes.h"
#include "Core/Interface/Audio/IAudioManager.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/Testing/MemoryItemProvider.h"
#include "Core/Rewards/RewardManager.h"
#include "Core/Testing/MemoryProfile.h"
#include "Core/UI/Testing/WindowTesting.h"
#include "Core/UI/Windows/UITutorialLocker.h"
#include "Engine/Assets/AssetSystem.h"
#include "Engine/Device/Network.h"
#include "Engine/Host/AssetLoaders.h"
#include "Engine/Host/EngineHost.h"
#include "Engine/Runtime/WorkerWait.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/Testing/ScreenshotFrame.h"
#include "Engine/UI/Text.h"
#include "Game/DailyReward/DailyRewardChainItem.h"
#include "Game/DailyReward/DailyRewardManager.h"
#include "Game/DailyReward/DailyRewardProfile.h"
#include "Game/DailyReward/DailyRewardTemplates.h"
#include "Game/DailyReward/DailyRewardWidget.h"
#include "Game/DailyReward/DailyRewardWindow.h"
#include "Game/DailyReward/Tests/DailyRewardFixture.h"

namespace {

using namespace DailyRewardTesting;
using Game::DailyReward::DailyRewardChainItem;
using Game::DailyReward::DailyRewardWidget;
using Game::DailyReward::DailyRewardWindow;
using Game::DailyReward::DailyRewardWindowModel;

// The window, its links and the widget over a real manager, window service and reward service.
class DailyRewardScreensTest : public ::testing::Test, public WindowTesting::WindowFixture {
protected:
    // The order matters: templates are registered before anything is created from them, and every
    // binding is in place before the manager is injected. The queue runs last, after the manager
    // has begun to initialise.
    DailyRewardScreensTest() {
        Core::Common::TimeMachine::SetClockSource(clock);
        Game::DailyReward::DailyRewardInstaller::RegisterTypes();
        Game::DailyReward::DailyRewardTemplates::Register();
        Engine::Device::Network::SetOverride(Engine::Device::Reachability::ViaLocalAreaNetwork);
        items->Register(provider);
        // Takes the window service as well, which the manager fixture leaves out.
        rewards->Set(profile, items, std::make_shared<Core::Interface::ActionQueue::Testing::NoQueue>(),
                     windows);
        rewards->Initialize();
        logged.Watch(qan);
        container->Bind<Core::Interface::Advert::IAdvertManager>().FromInstance(adverts);
        container->Bind<Core::Interface::Audio::IAudioManager>().FromInstance(sounds);
        container->Bind<Core::Interface::Profile::IProfileManager>().FromInstance(profile);
        container->Bind<Core::Rewards::RewardManager>().FromInstance(rewards);
        container->Bind<Core::Analytics::QAN>().FromInstance(qan);
        container->Bind<Game::DailyReward::DailyRewardSettings>().FromInstance(
            Game::DailyReward::DailyRewardSettings::FromJson(SettingsJson()));
        // Bound as an instance, so the window and the widget get the very manager that the tests
        // call.
        container->Bind<Game::DailyReward::DailyRewardManager>().FromInstance(manager);
        container->Inject(manager);
        manager->Initialize().Forget();
        queue->Prepare();
        queue->Execute();
    }
    ~DailyRewardScreensTest() override {
        manager->Dispose();
        rewards->Dispose();
        Engine::Device::Network::SetOverride(std::nullopt);
        Core::Common::TimeMachine::SetClockSource(nullptr);
    }

    // Returns once the showing is complete, so callers can read final states, or null if no window
    // is found. It uses EXPECT because a fatal ASSERT cannot be used in a function that returns a
    // value.
    std::shared_ptr<DailyRewardWindow> Open(bool isAuto) {
        auto lifecycle = manager->ShowWindow(isAuto);
        EXPECT_TRUE(loop.StepUntil([&] { return lifecycle->ShowCompletion().IsCompleted(); }));
        auto all = Views<DailyRewardWindow>();
        return all.empty() ? nullptr : all.front();
    }
    // Leaves out items that are not active in the scene and sorts the rest by their model, so
    // links[0] is the first link whatever order the views were found in.
    std::vector<std::shared_ptr<DailyRewardChainItem>> Links() {
        auto all = Views<DailyRewardChainItem>();
        std::vector<std::shared_ptr<DailyRewardChainItem>> shown;
        for (auto& item : all)
            if (item->GetGameObject()->ActiveInHierarchy()) shown.push_back(item);
        std::sort(shown.begin(), shown.end(),
                  [](const auto& a, const auto& b) { return a->Model() < b->Model(); });
        return shown;
    }
    // The text on the item's part of that name.
    static std::string Shown(const DailyRewardChainItem& item, const std::string& part) {
        for (auto& text : item.GetGameObject()->GetComponentsInChildren<Engine::UI::Text>(true))
            if (text->GetGameObject()->Name() == part) return text->GetText();
        // A missing part gives a text that names it, so a failed comparison tells which part was
        // absent.
        return "<no " + part + ">";
    }
    void Step(double seconds) {
        // Counts frames of a sixtieth of a second: Step(0.9) runs about 54 of them. It moves the
        // loop and leaves the manual clock to the tests.
        for (double t = 0; t < seconds; t += 1.0 / 60.0) loop.Step();
    }

    std::shared_ptr<Core::Common::ManualClockSource> clock =
        std::make_shared<Core::Common::ManualClockSource>(
            Core::Common::UtcDateTime(std::chrono::sys_days(std::chrono::year(2027) / 3 / 1)) +
                std::chrono::hours(10),
            std::chrono::hours(3));
    std::shared_ptr<Core::Testing::MemoryProfile> profile = std::make_shared<Core::Testing::MemoryProfile>();
    std::shared_ptr<Core::Items::Testing::MemoryItemProvider> provider =
        std::make_shared<Core::Items::Testing::MemoryItemProvider>("Wallet",
                                                                   std::vector<ItemReference>{Coins, Gems});
    std::shared_ptr<Core::Items::ItemManager> items = std::make_shared<Core::Items::ItemManager>();
    std::shared_ptr<Core::Rewards::RewardManager> rewards = std::make_shared<Core::Rewards::RewardManager>();
    Core::Analytics::Testing::LoggedEvents logged;
    std::shared_ptr<Core::Analytics::QAN> qan = std::make_shared<Core::Analytics::QAN>();
    std::shared_ptr<Adverts> adverts = std::make_shared<Adverts>();
    std::shared_ptr<WindowTesting::Sounds> sounds = std::make_shared<WindowTesting::Sounds>();
    // Made with the fixture, so it is there before the constructor binds and injects it.
    std::shared_ptr<Game::DailyReward::DailyRewardManager> manager =
        std::make_shared<Game::DailyReward::DailyRewardManager>();
};

TEST_F(DailyRewardScreensTest, AFreshWindowOffersTheGiftAndTheFirstLinkAndLocksTheRest) {
    auto window = Open(true);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->FreeGiftState(), "noTimer");
    EXPECT_EQ(window->ChainRewardsState(), "noTimer");
    EXPECT_EQ(window->Source(), "auto");
    // Three links against a limit of four.
    EXPECT_FALSE(window->ScrollEnabled()) << "three links are fewer than the scroll needs";
    auto links = Links();
    ASSERT_EQ(links.size(), 3u);
    EXPECT_EQ(links[0]->CollectState(), "active");
    EXPECT_TRUE(links[0]->CollectShown());
    EXPECT_FALSE(links[0]->LockedShown());
    // Starts at 1: every link after the first is locked, and its collect button stays hidden.
    for (std::size_t i = 1; i < links.size(); ++i) {
        EXPECT_EQ(links[i]->CollectState(), "locked");
        EXPECT_TRUE(links[i]->LockedShown());
        EXPECT_FALSE(links[i]->CollectShown());
    }
    // The line leaving a link turns active when the following link has been collected, not when it
    // is merely on offer.
    EXPECT_EQ(links[0]->LineState(), "default");
    EXPECT_EQ(adverts->placement->displays, 1) << "the first link's ad offer, once";
    EXPECT_EQ(logged.EventsNamed("daily_reward_show").size(), 1u);
    // The automatic showing counts for the day once the window has shown.
    EXPECT_FALSE(manager->CanAutoShowMainWindow());
}

TEST_F(DailyRewardScreensTest, ACollectedLinkTurnsCompletedAndTheNextOneUnlocks) {
    Open(false);
    EXPECT_TRUE(manager->CanAutoShowMainWindow()) << "opened by the player";
    auto links = Links();
    ASSERT_EQ(links.size(), 3u);
    // The fake ad succeeds at once, so the click leads to a paid link as soon as the loop has run
    // the collection through.
    links[0]->OnCollectClick();
    ASSERT_TRUE(loop.StepUntil([&] { return manager->GetChainRewardActiveIndex() == 1; }));
    auto window = Views<DailyRewardWindow>().front();
    // The chain's cooldown begins with its first link, so the timer shows while two links are
    // still open.
    EXPECT_EQ(window->ChainRewardsState(), "hasTimer");
    // The views fetched before the click are read again here, so the update has to change them in
    // place and not swap them for new ones.
    EXPECT_EQ(links[0]->CollectState(), "completed");
    EXPECT_EQ(sounds->played,
              std::vector<std::string>{Game::DailyReward::DailyRewardTemplates::CompletedSound});
    // The state changes at once, while the lock's picture goes on playing; the two are checked
    // separately.
    EXPECT_EQ(links[1]->CollectState(), "active");
    EXPECT_EQ(links[0]->LineState(), "default") << "the line waits for link 1";
    // The lock opens over a second and a twentieth before the collect button shows.
    EXPECT_TRUE(links[1]->LockedShown());
    // The opening takes 1.05 seconds. After 0.9 the lock must still be there; after a further 0.3,
    // 1.2 in all, it must be gone and the button shown.
    Step(0.9);
    EXPECT_TRUE(links[1]->LockedShown());
    Step(0.3);
    EXPECT_FALSE(links[1]->LockedShown());
    EXPECT_TRUE(links[1]->CollectShown());
    // The second ad offer is counted when link 1 becomes collectable, on top of the one from
    // opening the window.
    EXPECT_EQ(adverts->placement->displays, 2);
    EXPECT_EQ(links[2]->CollectState(), "locked");

    links[1]->OnCollectClick();
    ASSERT_TRUE(loop.StepUntil([&] { return manager->GetChainRewardActiveIndex() == 2; }));
    EXPECT_EQ(links[0]->LineState(), "active");
    // Links 0 and 1 together: 10 + 20.
    EXPECT_EQ(items->Get<Core::Items::ConsumablePack>(Gems)->Amount(), 30);
}

TEST_F(DailyRewardScreensTest, TheWidgetTurnsFreeWithItsBadgeInTheFrameTheGiftReturns) {
    // Takes the gift and then all three links, so nothing is left to offer and the widget has to
    // begin with its timer.
    manager->CollectFreeReward(nullptr, "user");
    for (int i = 0; i < 3; ++i) {
        auto flow = manager->TryCollectChainReward(nullptr, "user");
        ASSERT_TRUE(Finish(flow));
    }
    // The widget is created from its template and not by the window service, so the test injects
    // it itself, and does so before Initialize, which needs the manager.
    auto object = Engine::Scene::TemplateRegistry::Instance().Instantiate(
        Game::DailyReward::DailyRewardTemplates::WidgetAddress, canvas->GetGameObject());
    auto widget = object->GetComponent<DailyRewardWidget>();
    container->Inject(widget);
    ASSERT_TRUE(Finish(widget->Initialize(nullptr)));
    EXPECT_EQ(widget->State(), "timer");
    EXPECT_FALSE(widget->BadgeShown());

    // The gift's cooldown is over after 3600 seconds but the chain's runs for 7200, so the badge
    // can count the gift alone.
    clock->Advance(std::chrono::seconds(FreeCooldown));
    loop.Step();
    EXPECT_EQ(widget->State(), "timer") << "still collected at the cooldown's very end";
    // At 3601 seconds the gift is free. One loop step has to be enough for the widget to notice,
    // with no new home visit in between.
    clock->Advance(std::chrono::seconds(1));
    loop.Step();
    EXPECT_EQ(widget->State(), "free");
    EXPECT_TRUE(widget->BadgeShown());
    EXPECT_EQ(widget->Badge(), "1");

    // A tutorial's lock keeps the window shut; without it a tap opens it.
    auto locker = container->Resolve<Core::UI::UITutorialLocker>();
    locker->SetLocked(true);
    widget->OnClick();
    // Gives an opening that slipped past the lock a few frames to appear before the check that
    // there is none.
    loop.StepFrames(3);
    EXPECT_TRUE(Views<DailyRewardWindow>().empty());
    locker->SetLocked(false);
    widget->OnClick();
    EXPECT_TRUE(loop.StepUntil([&] { return !Views<DailyRewardWindow>().empty(); }));
}

// The widget outlives the manager's scene for a frame or two: it must stop polling.
TEST_F(DailyRewardScreensTest, AWidgetWhoseManagerIsDisposedStopsPolling) {
    manager->CollectFreeReward(nullptr, "user");
    auto object = Engine::Scene::TemplateRegistry::Instance().Instantiate(
        Game::DailyReward::DailyRewardTemplates::WidgetAddress, canvas->GetGameObject());
    auto widget = object->GetComponent<DailyRewardWidget>();
    container->Inject(widget);
    ASSERT_TRUE(Finish(widget->Initialize(nullptr)));
    EXPECT_EQ(widget->State(), "free") << "the chain's links are there";
    // The gift is taken, so the badge counts the chain's three links.
    EXPECT_EQ(widget->Badge(), "3");
    manager->Dispose();
    // By now the gift would be back, and a widget that still asked the manager would show 4. A
    // badge that stays at 3 shows that it has stopped.
    clock->Advance(std::chrono::seconds(FreeCooldown + 1));
    loop.StepFrames(2);
    EXPECT_EQ(widget->Badge(), "3");
    // The widget goes after its manager, and the step that follows gives the destruction a frame
    // to run in that order.
    Engine::Scene::Destroy(object);
    loop.Step();
}

}  // namespace

namespace {

using Engine::Render::Rgba8;
using Engine::Testing::Near;

TEST_F(DailyRewardScreensTest, TheWindowDrawsTheGiftAndTheChainWhereTheLayoutPutsThem) {
    auto& assets = Engine::Assets::AssetSystem::Instance();
    // The asset system is shared by the whole process, so the test empties it before loading the
    // real content and again at the end.
    assets.Reset();
    Engine::Host::RegisterDefaultLoaders(assets);
    std::string error;
    ASSERT_TRUE(assets.LoadBundle((std::filesystem::path(GAME_SOURCE_DIR) / "Content").string(), &error))
        << error;
    auto host = Engine::Testing::CreateHiddenHost();
    // A headless host would have no picture to read the colours from.
    ASSERT_FALSE(host->Headless());
    ScaleToReference();
    // Fills the screen with a known colour, so that a point outside the panel can show whether the
    // window dims what lies behind it.
    auto backdrop = Engine::Testing::FillScreen("Home", canvas->GetGameObject(), "#3D8BFF");
    auto lifecycle = manager->ShowWindow(false);
    ASSERT_TRUE(FinishOn(*host, lifecycle->ShowCompletion()));
    // The links' pictures load on worker threads: the bound is the wall clock.
    Engine::Runtime::StepUntil(
        [&] {
            // Waits for the last link's amount, 30, which shows that the whole chain has been
            // filled in and not just its first item.
            auto links = Links();
            return links.size() == 3 && Shown(*links[2], "Count") == "30";
        },
        [&] { host->Step(); });
    // Another thirty frames, half a second at sixty a second, let movement settle before the
    // picture is taken.
    for (int i = 0; i < 30; ++i) host->Step();

    auto shot = Engine::Testing::Capture(*host, "daily-reward-window.png");
    ASSERT_TRUE(host->ScreenshotWritten());
    ASSERT_TRUE(shot.Valid());
    // 540 x 960: the panel spans 45..495 across and 105..855 down; the gift's card 205..385,
    // the chain's links from 475 down, 90 tall with 10 between.
    EXPECT_FALSE(Near(shot.At(20, 100), Rgba8::FromHex("#3D8BFF"))) << "the veil dims the home screen";
    EXPECT_TRUE(Near(shot.At(70, 120), Rgba8::FromHex("#5A4FCF"))) << "the title band";
    EXPECT_TRUE(Near(shot.At(300, 300), Rgba8::FromHex("#3DC25B"))) << "the free gift's collect button";
    // Link 0 runs from 475 to 565, so 520 is its middle. The next begins at 575 after the gap and
    // ends at 665, which puts 620 in its middle.
    EXPECT_TRUE(Near(shot.At(115, 520), Rgba8::FromHex("#FFC83D"))) << "the next link's point";
    EXPECT_TRUE(Near(shot.At(115, 620), Rgba8::FromHex("#B8BCCF"))) << "a locked link's point";
    EXPECT_TRUE(Near(shot.At(165, 520), Rgba8::FromHex("#FFF4D6"))) << "the next link's card";
    // This point lies on a picture and not on a flat fill, so it gets a wider tolerance.
    EXPECT_TRUE(Near(shot.At(210, 520), Rgba8::FromHex("#37D0FF"), 40)) << "the gems' picture on link 0";
    Engine::Assets::AssetSystem::Instance().Reset();
}

}  // namespace
