/*
 * Runs the lives restore flow from end to end against real item, recharge, reward and lives
 * managers, with an in-memory profile and a small gems provider beside them. The fixture
 * constructor wires these managers together, and the tests then change the lives or gems held
 * through transactions and read what the open window shows. Window progress needs frames: tests
 * step either the fixture's loop or a hidden host, the latter where pixels are compared. The clock
 * source is global state shared between tests, so the fixture's destructor resets it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Core/Analytics/QAN.h"
#include "Core/Analytics/Testing/LoggedEvents.h"
#include "Core/Common/Time/ManualClockSource.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Core/Events/EventHandler.h"
#include "Core/Events/HandlerClass.h"
#include "Core/Interface/ActionQueue/IActionQueue.h"
#include "Core/Interface/ActionQueue/Testing/QueueFakes.h"
#include "Core/Interface/Localization/ILocalizationManager.h"
#include "Core/Items/AbstractItemProvider.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/RechargeManager.h"
#include "Core/Items/RechargeableProfile.h"
#include "Core/Items/Transaction.h"
#include "Core/Rewards/RewardManager.h"
#include "Core/Rewards/RewardScreen.h"
#include "Core/Rewards/RewardTemplates.h"
#include "Core/Testing/MemoryProfile.h"
#include "Core/UI/Hud/Widget.h"
#include "Core/UI/Hud/WidgetController.h"
#include "Core/UI/Injection/UIModuleRoot.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Core/UI/Testing/StubTexts.h"
#include "Core/UI/Testing/WindowTesting.h"
#include "Core/UI/Windows/AlertWindow.h"
#include "Core/UI/Windows/AlertWindowModel.h"
#include "Core/UI/Windows/WindowManager.h"
#include "Engine/Host/EngineHost.h"
#include "Engine/Runtime/WorkerWait.h"
#include "Engine/Testing/ScreenshotFrame.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"
#include "Game/Interface/Lives/LivesForfeit.h"
#include "Game/Lives/LivesConfig.h"
#include "Game/Lives/LivesManager.h"
#include "Game/Lives/LivesProvider.h"
#include "Game/Lives/LivesRestoreManager.h"
#include "Game/Lives/LivesRestoreWindow.h"
#include "Game/Lives/LivesTemplates.h"

namespace {

using Core::Interface::Items::ItemReference;
using Core::Items::ConsumablePack;
using Engine::Render::Rgba8;
using Engine::Testing::Near;

// The test's HUD counter returns this reference's GUID as its widget ID, which is how the window's
// lives and the counter meet.
const ItemReference Lives("lives-guid", "lives");
const ItemReference Gems("gems-guid", "gems");

// Makes gems an item the manager can hold, with a profile of its own apart from the memory profile
// that the lives use.
class GemsProvider final : public Core::Items::AbstractItemProvider {
public:
    std::shared_ptr<Core::Items::ItemProfile> Profile() override { return profile; }
    std::vector<ItemReference> Items() const override { return {Gems}; }
    std::string Name() const override { return "GemsProvider"; }
    std::shared_ptr<Core::Items::ItemProfile> profile = std::make_shared<Core::Items::ItemProfile>();
};

using NoQueue = Core::Interface::ActionQueue::Testing::NoQueue;

class LivesRestoreWindowTest : public ::testing::Test, public WindowTesting::WindowFixture {
protected:
    // The order matters: the config is filled before the provider receives it, both providers are
    // registered before the recharge and reward managers are set, and the lives profile is loaded
    // before the lives manager initializes.
    LivesRestoreWindowTest() {
        // The two titles need distinct texts because a test tells them apart; other keys fall back
        // to the one fixed text.
        container->Bind<Core::Interface::Localization::ILocalizationManager>().FromInstance(
            std::make_shared<WindowTesting::StubTexts>(
                WindowTesting::StubTexts::Table{{"livesRestore.title", "Out of lives?"},
                                                {"livesRestore.title.refill", "More lives?"}},
                WindowTesting::StubTexts::Always("Next life in")));
        Game::Lives::LivesTemplates::Register();
        Core::Rewards::RewardTemplates::Register();
        config->Items = {Lives};
        // One life returns every 1800 seconds, up to 5 lives, so a countdown that has just begun
        // reads 30:00.
        config->Rechargeables = {Core::Items::RechargeableConfig{Lives, 1800, 5}};
        config->Lives = Lives;
        // The price is per missing life: holding 1 of 5 makes the refill cost 4 x 20 = 80 gems.
        config->Price = ConsumablePack(Gems, 20);
        items->SetDispatcher(dispatcher);
        provider->Set(profile, config, recharge);
        items->Register(provider);
        items->Register(gems);
        recharge->Set(profile, {}, dispatcher, items);
        rewards->Set(profile, items, std::make_shared<NoQueue>(), windows);
        rewards->Initialize();
        // The log watches the analytics object before the lives manager receives it, so that no
        // event of the manager can come before the watching.
        logged.Watch(qan);
        lives->Set(items, recharge, rewards, config, nullptr, qan);
        provider->OnProfileLoaded();
        lives->Initialize();
        container->Bind<Game::Lives::LivesManager>().FromInstance(lives);
        restore->Set(lives, nullptr, windows);
        queue->Prepare();
        queue->Execute();
    }
    // The managers are disposed while the members they were wired to still exist, as members are
    // destroyed after this body.
    ~LivesRestoreWindowTest() override {
        lives->Dispose();
        rewards->Dispose();
        recharge->Dispose();
        // The source is static and outlives the fixture; left in place, a manual clock would
        // freeze time for the tests that run next.
        Core::Common::TimeMachine::SetClockSource(nullptr);
    }

    // A pack with a negative amount takes items away. A failed assertion returns from this helper
    // alone, so the calling test runs on, marked as failed.
    void Give(Core::Interface::Items::PackPtr pack) {
        ASSERT_TRUE(items->Apply(std::make_shared<Core::Items::Transaction>(
            Core::Interface::Items::TransactionType::Free, std::move(pack), "test")));
    }
    // Gives or takes what it takes to hold that many.
    void Hold(const ItemReference& item, int amount) {
        const int held = items->Get<ConsumablePack>(item)->Amount();
        // The signed difference is applied: going from 5 to 4 gives a pack of -1. When the amount
        // already fits, no transaction is made, so nothing is told of a change.
        if (held != amount) Give(std::make_shared<ConsumablePack>(item, amount - held));
    }
    // Gives the first restore window among the views, or null when there is none, so tests assert
    // on it before using it.
    std::shared_ptr<Game::Lives::LivesRestoreWindow> Window() {
        auto all = Views<Game::Lives::LivesRestoreWindow>();
        return all.empty() ? nullptr : all.front();
    }
    // The text the window shows on its part of that name.
    static std::string Shown(const Game::Lives::LivesRestoreWindow& window, const std::string& part) {
        for (auto& text : window.GetGameObject()->GetComponentsInChildren<Engine::UI::Text>(true))
            if (text->GetGameObject()->Name() == part) return text->GetText();
        // A missing part yields a readable mismatch in the failing expectation, and differs from a
        // part that is there but shows an empty text.
        return "<no " + part + ">";
    }
    // Reads the state by the object's name, "Restore", so renaming that object in the layout makes
    // the tests see the placeholder below.
    static std::string ButtonState(const Game::Lives::LivesRestoreWindow& window) {
        for (auto& states :
             window.GetGameObject()->GetComponentsInChildren<Core::UI::StateViewContainer>(true))
            if (states->GetGameObject()->Name() == "Restore") return states->State();
        return "<no button states>";
    }
    // Shows a silent window and waits until it has shown.
    std::shared_ptr<Game::Lives::LivesRestoreWindowModel> ShowWindow() {
        auto model = std::make_shared<Game::Lives::LivesRestoreWindowModel>("widget", true);
        windows->Show(model);
        // An EXPECT is used since gtest's fatal assertions need a void function; the caller gets
        // the model even when the window did not show in time.
        EXPECT_TRUE(loop.StepUntil([&] { return model->ShowCompletion().IsCompleted(); }));
        return model;
    }

    // These initializers run before the constructor body, so the objects all exist by the time
    // they are wired to each other.
    std::shared_ptr<Core::Testing::MemoryProfile> profile = std::make_shared<Core::Testing::MemoryProfile>();
    std::shared_ptr<Game::Lives::LivesConfig> config = std::make_shared<Game::Lives::LivesConfig>();
    std::shared_ptr<Core::Items::ItemManager> items = std::make_shared<Core::Items::ItemManager>();
    std::shared_ptr<Core::Items::RechargeManager> recharge = std::make_shared<Core::Items::RechargeManager>();
    std::shared_ptr<Game::Lives::LivesProvider> provider = std::make_shared<Game::Lives::LivesProvider>();
    std::shared_ptr<GemsProvider> gems = std::make_shared<GemsProvider>();
    std::shared_ptr<Core::Rewards::RewardManager> rewards = std::make_shared<Core::Rewards::RewardManager>();
    Core::Analytics::Testing::LoggedEvents logged;
    std::shared_ptr<Core::Analytics::QAN> qan = std::make_shared<Core::Analytics::QAN>();
    std::shared_ptr<Game::Lives::LivesManager> lives = std::make_shared<Game::Lives::LivesManager>();
    std::shared_ptr<Game::Lives::LivesRestoreManager> restore =
        std::make_shared<Game::Lives::LivesRestoreManager>();
};

TEST_F(LivesRestoreWindowTest, TheWindowShowsTheOfferRefreshesOnALifeAndDrawsWhereTheLayoutPutsIt) {
    // The test compares pixels, so it needs a host that really renders, hidden but not headless.
    auto host = Engine::Testing::CreateHiddenHost();
    ASSERT_FALSE(host->Headless());
    ScaleToReference();
    auto backdrop = Engine::Testing::FillScreen("Level", canvas->GetGameObject(), "#3D8BFF");
    // The profile starts with neither item, so these are the full amounts: 1 life of 5 and 200
    // gems.
    Give(std::make_shared<ConsumablePack>(Lives, 1));
    Give(std::make_shared<ConsumablePack>(Gems, 200));

    // The flow is kept, not waited for: it stays pending while the window is open and completes
    // once the restore further down is through.
    auto flow = restore->TryRestoreLivesAsync("widget", "restore_lives_meta");
    // The window's pictures load on worker threads: the bound is the wall clock.
    Engine::Runtime::StepUntil([&] { return Window() != nullptr; }, [&] { host->Step(); });
    auto window = Window();
    ASSERT_NE(window, nullptr);
    for (int i = 0; i < 30; ++i) host->Step();
    // With 1 of 5 lives held, 4 are missing, hence "+4" and 4 x 20 = 80 gems.
    EXPECT_EQ(window->Views().currentCount->GetText(), "1");
    EXPECT_EQ(window->Views().restoreCount->GetText(), "+4");
    EXPECT_EQ(window->Views().restorePrice->GetText(), "80");
    EXPECT_EQ(logged.EventsNamed("lives_restore_display").size(), 1u);

    auto shot = Engine::Testing::Capture(*host, "lives-restore-window.png");
    ASSERT_TRUE(host->ScreenshotWritten());
    ASSERT_TRUE(shot.Valid());
    // 540 x 960: the panel spans 50..490 across and 255..705 down.
    EXPECT_TRUE(Near(shot.At(20, 100), Rgba8{25, 41, 97, 255})) << "the veil dims the level";
    // This point is 20 px inside the panel's left edge (50) and 15 px below its top (255); the
    // veil's point at x = 20 lies outside the panel.
    EXPECT_TRUE(Near(shot.At(70, 270), Rgba8::FromHex("#5A4FCF"))) << "the title band";
    EXPECT_TRUE(Near(shot.At(180, 415), Rgba8::FromHex("#FF4D6D"), 20)) << "the lives heart";
    EXPECT_TRUE(Near(shot.At(190, 645), Rgba8::FromHex("#3DC25B"))) << "the restore button";

    // A life regenerates while the window is open.
    Give(std::make_shared<ConsumablePack>(Lives, 1));
    // No frame is stepped after the life is given, so the window must refresh within the
    // transaction itself. Three lives are missing now: 3 x 20 = 60.
    EXPECT_EQ(window->Views().currentCount->GetText(), "2");
    EXPECT_EQ(window->Views().restorePrice->GetText(), "60");
    // The display event is logged for the refresh as well as for the opening, so the count goes
    // from 1 to 2.
    EXPECT_EQ(logged.EventsNamed("lives_restore_display").size(), 2u);

    // Calls the window's restore action directly, with no pointer input.
    window->RestoreLives();
    // Frames and reward taking share one loop, because the flow does not end until the reward
    // screen of the restore has been dealt with.
    Engine::Runtime::StepUntil([&] { return flow.IsCompleted(); },
                               [&] {
                                   host->Step();
                                   // The reward screen of the restore: taken as soon as it shows.
                                   for (auto& screen : Views<Core::Rewards::RewardScreen>())
                                       if (screen->Shown()) screen->Take();
                               });
    // The wait can also end by running out of time, so completion is checked apart from it.
    EXPECT_TRUE(flow.IsCompleted());
    EXPECT_EQ(lives->CurrentLives(), 5);
    // The price charged is that of the refreshed offer: 200 - 60 = 140, where the opening price of
    // 80 would leave 120.
    EXPECT_EQ(items->Get<ConsumablePack>(Gems)->Amount(), 140);
}

TEST_F(LivesRestoreWindowTest, TheTimeToTheNextLifeCountsDownWithTheClock) {
    auto clock = std::make_shared<Core::Common::ManualClockSource>(
        Core::Common::UtcDateTime(std::chrono::sys_days(std::chrono::year(2027) / 3 / 1)));
    // The clock must be in place before the lives change, as the recharge takes its starting time
    // from it.
    Core::Common::TimeMachine::SetClockSource(clock);
    // Filling up first and then taking one life starts a new recharge at the clock's present time,
    // so the countdown begins at its full length.
    Hold(Lives, 5);
    Hold(Lives, 4);  // the next life from now on
    ShowWindow();
    auto window = Window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Shown(*window, "Timer"), "30:00");

    // 1800 - 125 = 1675 seconds, which is 27:55. The label is brought up to date by the frame,
    // hence the step after the clock moves.
    clock->Advance(std::chrono::seconds(125));
    loop.Step();
    EXPECT_EQ(Shown(*window, "Timer"), "27:55");
    clock->Advance(std::chrono::minutes(20));
    loop.Step();
    // 1675 - 1200 = 475 seconds: 7:55, with no leading zero on the minutes.
    EXPECT_EQ(Shown(*window, "Timer"), "7:55");

    // Full again: no life is on its way.
    Hold(Lives, 5);
    loop.Step();
    EXPECT_EQ(Shown(*window, "Timer"), "");
}

// The restore button's state follows the lives. The HUD's lives counter stands in front while
// the window is open; its controller stays on past the hide only when the payment failed, as the
// shop opens next.
TEST_F(LivesRestoreWindowTest, TheButtonFollowsTheLivesAndTheLivesCounterComesToTheFront) {
    // A minimal HUD widget for lives; its ID is what lets the window's controller find it.
    class LivesCounter final : public Core::UI::Widget {
    public:
        std::string ID() const override { return Lives.AssetGUID(); }
    };
    auto counter = Engine::Scene::GameObject::CreateUI("LivesCounter", canvas->GetGameObject())
                       ->AddComponent<LivesCounter>();
    // The object is built by hand, so the container has to be asked to inject it.
    container->Inject(counter);

    using Core::UI::WidgetState;
    using Game::Interface::Lives::LivesRestoreResult;
    // One round of the table: what is held, how the window is left, and what is expected while it
    // is open and after it has hidden.
    struct Case {
        const char* name;
        int lives, gems;
        bool tap;  // else closed
        // The button's state depends on missing lives alone: 30 gems do not cover 2 missing lives
        // (40), yet the state is still "Positive".
        const char* state;
        LivesRestoreResult result;
        bool controllerKept;
    };
    const Case cases[] = {
        {"full", 5, 0, true, "Negative", LivesRestoreResult::Success, false},
        {"missing, affordable", 3, 200, true, "Positive", LivesRestoreResult::Success, false},
        {"missing, not affordable", 3, 30, true, "Positive", LivesRestoreResult::Failure, true},
        {"missing, closed", 3, 200, false, "Positive", LivesRestoreResult::Cancel, false},
    };
    // The rounds share one fixture, so each sets both amounts anew: the affordable round ends with
    // a refill, and the next Hold takes the lives back to 3.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hold(Lives, c.lives);
        Hold(Gems, c.gems);
        // Also proves that the round before has returned the counter to the background.
        ASSERT_EQ(counter->State(), WidgetState::BackgroundFull);
        auto model = ShowWindow();
        auto window = Window();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(ButtonState(*window), c.state);
        EXPECT_EQ(counter->State(), WidgetState::ForegroundFull);
        if (c.tap) {
            window->RestoreLives();
        } else {
            // Hiding through the manager, with no restore asked for, leaves the result at Cancel.
            windows->Hide(model);
        }
        // The result and the controller's state are read after the hide has completed, as both
        // settle on the way there.
        ASSERT_TRUE(loop.StepUntil([&] { return model->HideCompletion().IsCompleted(); }));
        EXPECT_EQ(model->Result(), c.result);
        // The shared pointer keeps the window object readable after the hide, but the window
        // refers to its controller weakly, so the lock can come back null.
        auto controller = window->Views().controller.lock();
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(controller->Enabled(), c.controllerKept);
        // Holds for the failed payment too: its controller stays enabled, yet the counter is no
        // longer in front.
        EXPECT_EQ(counter->State(), WidgetState::BackgroundFull) << "the hidden window has let go";
    }
    // A life arriving while the window is open turns the button.
    Hold(Lives, 4);
    ShowWindow();
    EXPECT_EQ(ButtonState(*Window()), "Positive");
    Hold(Lives, 5);
    // Checked without stepping a frame: the button turns as part of the transaction.
    EXPECT_EQ(ButtonState(*Window()), "Negative");
}

// "Out of lives?" only when none is held; a life arriving while the window is open words it
// again.
TEST_F(LivesRestoreWindowTest, TheTitleFollowsTheLivesHeld) {
    // The wording changes between 0 and 1; 4 and 5 show that a full stock has no title of its own.
    const struct {
        int lives;
        const char* title;
    } cases[] = {{0, "Out of lives?"}, {1, "More lives?"}, {4, "More lives?"}, {5, "More lives?"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lives);
        Hold(Lives, c.lives);
        auto model = ShowWindow();
        auto window = Window();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(Shown(*window, "Title"), c.title);
        windows->Hide(model);
        ASSERT_TRUE(loop.StepUntil([&] { return model->HideCompletion().IsCompleted(); }, 600));
    }
    Hold(Lives, 0);
    ShowWindow();
    EXPECT_EQ(Shown(*Window(), "Title"), "Out of lives?");
    // Crosses the 0 to 1 boundary with the window open; the new title must be there before any
    // frame is stepped.
    Give(std::make_shared<ConsumablePack>(Lives, 1));
    EXPECT_EQ(Shown(*Window(), "Title"), "More lives?");
}

// The forfeit goes in as the alert's content, and the test follows it to the module mounted under
// the "Content" root, then to its pixels.
TEST_F(LivesRestoreWindowTest, TheLeaveLevelAlertShowsTheForfeitIconUnderItsContent) {
    auto host = Engine::Testing::CreateHiddenHost();
    ASSERT_FALSE(host->Headless());
    ScaleToReference();
    auto alert = std::make_shared<Core::UI::AlertWindowModel>(
        "settings.confirmation.header.exit", "", std::make_shared<Game::Interface::Lives::LivesForfeit>());
    windows->Show(alert);
    ASSERT_TRUE(FinishOn(*host, alert->ShowCompletion()));
    for (int i = 0; i < 10; ++i) host->Step();

    std::shared_ptr<Core::UI::UIModuleRoot> content;
    for (auto& root : Views<Core::UI::UIModuleRoot>())
        if (root->ID() == "Content") content = root;
    // The search leaves this null when no root has that ID, so it is asserted before the
    // injections are read.
    ASSERT_NE(content, nullptr);
    const auto modules = content->Injections();
    ASSERT_EQ(modules.size(), 1u);
    // Only the start of the name is compared, so a suffix added to the instance's name does no
    // harm.
    EXPECT_TRUE(modules[0]->GetGameObject()->Name().starts_with(
        Game::Interface::Lives::LivesForfeit::TemplateAddress));
    EXPECT_EQ(modules[0]->InstanceID(), "icon");
    EXPECT_TRUE(modules[0]->GetGameObject()->ActiveInHierarchy());

    auto shot = Engine::Testing::Capture(*host, "lives-forfeit-alert.png");
    ASSERT_TRUE(shot.Valid());
    // 540 x 960: the alert's content row sits 20 px below the middle; the heart is 54 px wide
    // with "-1" on it.
    EXPECT_TRUE(Near(shot.At(292, 500), Rgba8::FromHex("#FF4D6D"), 20)) << "the heart";
    // The row is y = 960 / 2 + 20 = 500. A 54 px heart around x = 270 covers 243..297, so 292
    // above hits bare heart, while the letters are sought nearer the middle.
    bool lettered = false;
    // Where exactly a glyph's stroke falls is left open: one near-white pixel in the row is
    // enough, and the scan stops there.
    for (int x = 256; x <= 284 && !lettered; ++x)
        lettered = Near(shot.At(x, 500), Rgba8::FromHex("#FFFFFF"), 40);
    EXPECT_TRUE(lettered) << "the lost life, \"-1\", on it";
}

}  // namespace
