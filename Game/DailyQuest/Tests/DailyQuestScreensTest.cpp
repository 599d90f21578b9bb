/*
 * Tests the daily quest window, its tooltip, its reward items and the home widget on a stepped
 * loop. The fixture wires the managers together, reports quest progress through the task
 * controller and catches reward screens in a list. The window's sequence waits on each caught
 * screen, so a test steps the loop until one arrives, checks the state at that pause and closes it
 * to let the sequence go on. The last two tests load the game's content, and the final one
 * compares pixels of a drawn frame.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Core/Analytics/QAN.h"
#include "Core/Common/Time/ManualClockSource.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Core/Events/EventHandler.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Events/SignalEvent.h"
#include "Core/Interface/ActionQueue/Testing/QueueFakes.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/Testing/MemoryItemProvider.h"
#include "Core/Items/Transaction.h"
#include "Core/Items/TransactionEvent.h"
#include "Core/Items/UnlimitedPack.h"
#include "Core/Rewards/RewardManager.h"
#include "Core/Rewards/RewardScreenModel.h"
#include "Core/Testing/MemoryProfile.h"
#include "Core/UI/Testing/WindowTesting.h"
#include "Core/UI/Tooltips/TooltipController.h"
#include "Core/UI/Tooltips/TooltipModel.h"
#include "Core/UI/Tooltips/TooltipTemplates.h"
#include "Core/UI/Windows/UITutorialLocker.h"
#include "Engine/Assets/AssetSystem.h"
#include "Engine/Host/AssetLoaders.h"
#include "Engine/Host/EngineHost.h"
#include "Engine/Runtime/WorkerWait.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/Testing/ScreenshotFrame.h"
#include "Game/DailyQuest/DailyQuestConfig.h"
#include "Game/DailyQuest/DailyQuestEvent.h"
#include "Game/DailyQuest/DailyQuestItemView.h"
#include "Game/DailyQuest/DailyQuestMetaManager.h"
#include "Game/DailyQuest/DailyQuestProfile.h"
#include "Game/DailyQuest/DailyQuestProjectTaskController.h"
#include "Game/DailyQuest/DailyQuestTaskManager.h"
#include "Game/DailyQuest/DailyQuestTemplates.h"
#include "Game/DailyQuest/DailyQuestTooltipContent.h"
#include "Game/DailyQuest/DailyQuestTracker.h"
#include "Game/DailyQuest/DailyQuestWidget.h"
#include "Game/DailyQuest/DailyQuestWindow.h"
#include "Game/Interface/Progression/ProgressionEvent.h"

namespace {

using namespace Game::DailyQuest;
using Core::Interface::Items::ItemReference;
using Engine::Render::Rgba8;
using Engine::Testing::Near;

// Coins are what the thresholds give and what one quest asks for; points are what collected quests
// pay.
const ItemReference Coins("c01e5000000040000000000000000001", "coins");
const ItemReference Points("d0175000000040000000000000000003", "item_dailyquest_points");

// Two quests worth 30 and 20 points; thresholds 20, 40 and 100 of a cap of 100.
std::string SettingsJson() {
    // One threshold with a single coin pack as its reward.
    auto threshold = [](int value, int coins) {
        return R"({"Value": )" + std::to_string(value) +
               R"(, "Reward": [{"__type": "ConsumablePack", "Reference": ")" + Coins.AssetGUID() +
               R"(", "Amount": )" + std::to_string(coins) + "}]}";
    };
    // Difficulty 0 takes the easy reward and target, 30 points for one level; difficulty 1 takes
    // the common ones, 20 points for 100 coins. Together they make 50 points, which pass the
    // thresholds 20 and 40 and stop halfway to the cap of 100.
    return R"({"_config": {"_easyReward": 30, "_commonReward": 20, "PointsCap": 100, "PointItem": ")" +
           Points.AssetGUID() + R"(",
      "QuestPool": [{"Quests": [{"Quest": "win", "Difficulty": 0}, {"Quest": "coins", "Difficulty": 1}]}],
      "RewardThresholds": [)" +
           threshold(20, 5) + "," + threshold(40, 10) + "," + threshold(100, 20) + R"(]},
      "Widget": "DailyQuest/DailyQuestWidget",
      "Quests": [{"Reference": "win", "Name": "win", "Icon": "17e30000000040000000000000000500",
                  "Task": {"Kind": "LevelCompleted"}, "_easyTarget": 1,
                  "Locale": "dailyquest.quest.win_levels"},
                 {"Reference": "coins", "Name": "coins", "Icon": "17e30000000040000000000000000100", "Task": {"Kind": "EarnItem", "Item": ")" +
           Coins.AssetGUID() + R"("}, "_commonTarget": 100, "Locale": "dailyquest.quest.earn_coins"}]})";
}

// The window, its rows and thresholds and the widget over a real manager, task manager, window
// service and reward service; reward screens are held by the test, which closes them.
class DailyQuestScreensTest : public ::testing::Test, public WindowTesting::WindowFixture {
protected:
    DailyQuestScreensTest() {
        // Set before the managers start, so that the times they read come from the test's clock.
        Core::Common::TimeMachine::SetClockSource(clock);
        DailyQuestProfile::Register();
        DailyQuestTemplates::Register();
        items->Register(provider);
        rewards->Set(profile, items, std::make_shared<Core::Interface::ActionQueue::Testing::NoQueue>(),
                     windows);
        // Reward screens are only collected here, so each one stays open until a test completes
        // it.
        rewards->SetPresenter([this](const auto& screen) { screens.push_back(screen); });
        rewards->Initialize();
        // Bound as instances, so the window and the widget are injected with the same objects the
        // tests look at.
        container->Bind<Core::Interface::Profile::IProfileManager>().FromInstance(profile);
        container->Bind<DailyQuestSettings>().FromInstance(settings);
        container->Bind<DailyQuestTaskManager>().FromInstance(tasks);
        container->Bind<DailyQuestTracker>().FromInstance(tracker);
        container->Bind<DailyQuestMetaManager>().FromInstance(manager);
        tasks->Set({settings, profile, nullptr, tracker});
        controller->Set({tasks, nullptr, profile});
        // The null entries are services these tests do without.
        manager->Set(
            {settings, nullptr, profile, windows, tasks, nullptr, items, rewards, nullptr, tracker, nullptr});
        manager->Initialize().Forget();
        manager->Activate();
        // From here on both configured quests are in play, and a test only has to complete them.
        manager->UpdateQuests();
        queue->Prepare();
        queue->Execute();
    }
    ~DailyQuestScreensTest() override {
        manager->Dispose();
        rewards->Dispose();
        // The clock source is static and would otherwise outlive this test. It is taken away after
        // both managers are disposed.
        Core::Common::TimeMachine::SetClockSource(nullptr);
    }

    // Opens the window as a user would and waits until it is fully shown. The view is found by its
    // model, so another window view in the scene is not taken for it. The result is null when none
    // matches, which is why most callers assert on it first.
    std::shared_ptr<DailyQuestWindow> Open() {
        auto lifecycle = manager->ShowWindow(false);
        EXPECT_TRUE(loop.StepUntil([&] { return lifecycle->ShowCompletion().IsCompleted(); }));
        for (auto& window : Views<DailyQuestWindow>())
            if (window->Model() == lifecycle) return window;
        return nullptr;
    }
    // Hidden row views are left out, so the size of the result is the number of rows on show.
    std::vector<std::shared_ptr<DailyQuestItemView>> Rows() {
        std::vector<std::shared_ptr<DailyQuestItemView>> shown;
        for (auto& row : Views<DailyQuestItemView>())
            if (row->GetGameObject()->ActiveInHierarchy()) shown.push_back(row);
        return shown;
    }
    int Held(const ItemReference& item) { return items->Get<Core::Items::ConsumablePack>(item)->Amount(); }
    // One published progression event meets the target of one level, and a completed transaction
    // of 100 coins meets the other quest. The transaction is only reported to the controller and
    // not applied to the items, so the wallet gains no coins from it.
    void CompleteBoth() {
        controller->OnProgression(Game::Interface::Progression::ProgressionEvent(
            Game::Interface::Progression::ProgressionEvent::PUBLISH, 1, 1, 0));
        controller->OnTransaction(Core::Items::TransactionEvent(
            Core::Items::TransactionEvent::COMPLETE,
            std::make_shared<Core::Items::Transaction>(
                Core::Interface::Items::TransactionType::Game,
                std::make_shared<Core::Items::ConsumablePack>(Coins, 100), "test")));
    }
    // Waits up to five seconds. CloseScreen takes the closed screen off the list, so the next call
    // waits for a new one.
    bool ScreenShown() {
        return loop.StepUntil([&] { return !screens.empty(); }, std::chrono::seconds(5));
    }
    // Needs a held screen, so tests assert ScreenShown first; front() on an empty list is
    // undefined.
    void CloseScreen() {
        // The copy keeps the screen alive once it has left the list.
        auto screen = screens.front();
        screens.erase(screens.begin());
        screen->HideInitiationSource->TrySetResult();
        // This is the completion AnimateProgressBar waits on before it goes to the next threshold.
        screen->HideCompletionSource->TrySetResult();
    }

    // A manual clock does not run by itself, so the quest day cannot change in the middle of a
    // test.
    std::shared_ptr<Core::Common::ManualClockSource> clock =
        std::make_shared<Core::Common::ManualClockSource>(
            Core::Common::UtcDateTime(std::chrono::sys_days(std::chrono::year(2027) / 3 / 1)) +
                std::chrono::hours(10),
            std::chrono::hours(3));
    std::shared_ptr<Core::Testing::MemoryProfile> profile = std::make_shared<Core::Testing::MemoryProfile>();
    std::shared_ptr<Core::Items::Testing::MemoryItemProvider> provider =
        std::make_shared<Core::Items::Testing::MemoryItemProvider>("Wallet",
                                                                   std::vector<ItemReference>{Coins, Points});
    std::shared_ptr<Core::Items::ItemManager> items = std::make_shared<Core::Items::ItemManager>();
    std::shared_ptr<Core::Rewards::RewardManager> rewards = std::make_shared<Core::Rewards::RewardManager>();
    std::shared_ptr<DailyQuestSettings> settings = DailyQuestSettings::FromJson(SettingsJson());
    // Members are built in the order they are declared, so the profile has to stay above the
    // tracker that takes it.
    std::shared_ptr<DailyQuestTracker> tracker =
        std::make_shared<DailyQuestTracker>(profile, std::make_shared<Core::Analytics::QAN>());
    std::shared_ptr<DailyQuestTaskManager> tasks = std::make_shared<DailyQuestTaskManager>();
    std::shared_ptr<DailyQuestProjectTaskController> controller =
        std::make_shared<DailyQuestProjectTaskController>();
    std::shared_ptr<DailyQuestMetaManager> manager = std::make_shared<DailyQuestMetaManager>();
    // Granted screens still open, oldest first.
    std::vector<std::shared_ptr<Core::Rewards::RewardScreenModel>> screens;
};

// Follows one sequence through all its pauses: the rows collect, the bar stops at 20 and at 40
// with a screen each, and comes to rest at 50.
TEST_F(DailyQuestScreensTest, QuestsCompletedWhileClosedAreCollectedThenTheBarFillsThresholdByThreshold) {
    CompleteBoth();
    auto window = Open();
    ASSERT_NE(window, nullptr);
    auto rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    // The quests are complete, but the window opens at the saved value of 0 and has yet to play
    // the gain.
    EXPECT_EQ(window->BarText(), "0/100");
    auto thresholds = window->Thresholds();
    ASSERT_EQ(thresholds.size(), static_cast<std::size_t>(DailyQuestTemplates::ThresholdViews));
    EXPECT_EQ(thresholds[0]->State(), "closed");
    // Three thresholds use the markers 0 to 2, so index 3 is the first spare one.
    EXPECT_FALSE(thresholds[3]->GetGameObject()->ActiveSelf()) << "markers beyond the thresholds are hidden";

    // Both rows animate and are collected; the bar reaches the first threshold and its screen waits.
    ASSERT_TRUE(ScreenShown());
    // The sequence is waiting on the held screen, which still counts as animation.
    EXPECT_TRUE(window->InAnimation());
    for (auto& row : rows) EXPECT_EQ(row->State(), "completed");
    // The rows have collected 30 + 20 points by now, although the bar has only come to the first
    // threshold.
    EXPECT_EQ(Held(Points), 50);
    EXPECT_EQ(thresholds[0]->GiftsOpened(), 1);
    // The text stops at the end of the first leg and not at the 50 points already held.
    EXPECT_EQ(window->BarText(), "20/100");
    EXPECT_EQ(screens[0]->Header.Key(), "dailyquest.reward.header");
    // Back, close, veil and info are ignored meanwhile.
    window->OnCloseClick();
    window->OnBackButton();
    window->OnVeilClick();
    window->OnInfoClick();
    // Gives an info window or a closing that was wrongly started a few frames to show itself
    // before the checks.
    loop.StepFrames(5);
    EXPECT_EQ(Views<DailyQuestInfoWindow>().size(), 0u);
    EXPECT_FALSE(window->Model()->HideInitiation().IsCompleted());

    CloseScreen();
    ASSERT_TRUE(ScreenShown()) << "the second threshold's screen after the first";
    EXPECT_EQ(thresholds[1]->GiftsOpened(), 1);
    EXPECT_EQ(window->BarText(), "40/100");
    CloseScreen();
    ASSERT_TRUE(loop.StepUntil([&] { return !window->InAnimation(); }, std::chrono::seconds(5)));
    // The last leg runs from 40 to the points held, and it ends without a grant.
    EXPECT_EQ(window->BarText(), "50/100");
    EXPECT_EQ(thresholds[2]->GiftsOpened(), 0);
    EXPECT_TRUE(screens.empty()) << "50 points do not reach 100";
    EXPECT_EQ(manager->GetDailyRewardGrantedIndex(), 2);
    // Saved for the next opening, which starts the bar here.
    EXPECT_EQ(manager->Profile()->DayProgressLastValue(), 50);
    EXPECT_EQ(Held(Coins), 5 + 10) << "both thresholds' rewards, once their screens closed";

    // Afterwards info opens its window and close closes.
    window->OnInfoClick();
    EXPECT_TRUE(loop.StepUntil([&] { return !Views<DailyQuestInfoWindow>().empty(); }));
}

// The window torn down while a threshold's screen shows: its sequence stops there, and the
// next threshold waits for the next opening (or the day change) instead of being granted unseen.
TEST_F(DailyQuestScreensTest, AWindowTornDownDuringAThresholdScreenGrantsNoMore) {
    CompleteBoth();
    auto window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(ScreenShown());
    // The grant is counted while its screen is still open, so tearing the window down now cannot
    // give the same reward again.
    EXPECT_EQ(manager->GetDailyRewardGrantedIndex(), 1);
    auto model = window->Model();
    // Lets go of the test's own reference first, so that it does not keep the window alive past
    // Destroy.
    window.reset();
    model->Destroy();
    CloseScreen();
    // With 50 points the second threshold is within reach, so a sequence still running would grant
    // it during these frames.
    loop.StepFrames(60);
    EXPECT_TRUE(screens.empty());
    EXPECT_EQ(manager->GetDailyRewardGrantedIndex(), 1);
    EXPECT_EQ(Held(Points), 50) << "the quests' points were collected once";
}

// Plays the whole sequence once, closes the window and opens it again; the second opening must
// change neither the gifts, the screens nor the points.
TEST_F(DailyQuestScreensTest, OpeningAgainWithNothingNewAnimatesNothing) {
    CompleteBoth();
    auto window = Open();
    // Two screens have to be closed, for the thresholds 20 and 40, before the sequence can end.
    ASSERT_TRUE(ScreenShown());
    CloseScreen();
    ASSERT_TRUE(ScreenShown());
    CloseScreen();
    // Closing is ignored during the animation, so OnCloseClick below needs it to be over.
    ASSERT_TRUE(loop.StepUntil([&] { return !window->InAnimation(); }, std::chrono::seconds(5)));
    // The model is kept to follow the closing after the window's own reference has been dropped.
    auto shown = window->Model();
    window->OnCloseClick();
    window.reset();
    ASSERT_TRUE(loop.StepUntil([&] { return shown->HideCompletion().IsCompleted(); }));

    // The gifts opened so far are the baseline, since the first opening has already opened two.
    std::vector<int> opened;
    for (auto& threshold : Views<DailyQuestThresholdView>()) opened.push_back(threshold->GiftsOpened());
    window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->BarText(), "50/100") << "the bar opens where it was last shown";
    // Points and saved value are both 50, so the sequence only sets the bar and fills nothing.
    ASSERT_TRUE(loop.StepUntil([&] { return !window->InAnimation(); }, std::chrono::seconds(5)));
    for (auto& row : Rows()) EXPECT_EQ(row->State(), "completed");
    EXPECT_TRUE(screens.empty());
    EXPECT_EQ(Held(Points), 50) << "nothing is collected twice";
    std::vector<int> after;
    for (auto& threshold : Views<DailyQuestThresholdView>()) after.push_back(threshold->GiftsOpened());
    // Whole lists are compared, so the number of threshold views has to be the same as well as
    // each count.
    EXPECT_EQ(after, opened) << "no gift opens again";
}

TEST_F(DailyQuestScreensTest, AThresholdTapShowsItsRewardAboveItAndHidingTheWindowClosesIt) {
    // The fixture registers only the daily quest templates; the tooltip's own are needed here too.
    Core::UI::TooltipTemplates::Register();
    auto window = Open();
    ASSERT_NE(window, nullptr);
    // No quest is complete, so the sequence is short, but OnCloseClick below would still be
    // ignored while it runs.
    ASSERT_TRUE(loop.StepUntil([&] { return !window->InAnimation(); }, std::chrono::seconds(5)));
    auto tooltips = container->Resolve<Core::UI::TooltipController>();
    // Index 1 is the threshold at 40, whose reward is 10 coins.
    window->Thresholds()[1]->OnClick();
    ASSERT_TRUE(loop.StepUntil([&] { return !Views<DailyQuestTooltipContent>().empty(); }));
    ASSERT_NE(tooltips->Current(), nullptr);
    EXPECT_EQ(tooltips->Current()->Parameters().Position, Core::UI::TooltipPosition::Above);
    const auto& contents = tooltips->Current()->Injections();
    // The single content entry carries the packs, and the check on its type comes before they are
    // read.
    ASSERT_EQ(contents.size(), 1u);
    auto reward = std::dynamic_pointer_cast<DailyQuestTooltipContentInjection>(contents[0]);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->InstanceID(), "dailyQuestTooltip");
    ASSERT_EQ(reward->Packs().size(), 1u);
    EXPECT_EQ(std::dynamic_pointer_cast<Core::Items::ConsumablePack>(reward->Packs()[0])->Amount(), 10)
        << "the second threshold's reward";

    // Closing reaches HideInitiation, which tells the tooltip controller to hide.
    window->OnCloseClick();
    EXPECT_TRUE(loop.StepUntil([&] { return tooltips->Current() == nullptr; }))
        << "hiding the window closes it";
}

// Takes the widget through both of its states and then taps it with and without a tutorial's lock.
TEST_F(DailyQuestScreensTest, TheWidgetCountsQuestsToCollectAndOpensTheWindow) {
    auto object = Engine::Scene::TemplateRegistry::Instance().Instantiate(DailyQuestTemplates::WidgetAddress,
                                                                          canvas->GetGameObject());
    auto widget = object->GetComponent<DailyQuestWidget>();
    // The widget is made straight from its template, so the test injects it. This comes before
    // Initialize, which reads the manager for the first status.
    container->Inject(widget);
    ASSERT_TRUE(Finish(widget->Initialize(nullptr)));
    EXPECT_EQ(widget->State(), "default");
    CompleteBoth();
    // Called directly, so the check does not depend on an event reaching the widget.
    widget->UpdateStatus();
    EXPECT_EQ(widget->State(), "hasUncollected");
    // Both quests are complete and neither is collected, as no window has been open.
    EXPECT_EQ(widget->Count(), "2");

    auto locker = container->Resolve<Core::UI::UITutorialLocker>();
    locker->SetLocked(true);
    widget->OnClick();
    // A window opened in spite of the lock would have a few frames to appear.
    loop.StepFrames(3);
    EXPECT_TRUE(Views<DailyQuestWindow>().empty()) << "a tutorial's lock keeps the window shut";
    locker->SetLocked(false);
    widget->OnClick();
    EXPECT_TRUE(loop.StepUntil([&] { return !Views<DailyQuestWindow>().empty(); }));
}

// Runs before the widget on a quest's collection and destroys the widget's object, which only
// the scene holds.
struct WidgetBreaker final : Core::Events::HandlesEvents<WidgetBreaker> {
    static void DeclareHandlers(Core::Events::HandlerTable<WidgetBreaker>& t) {
        // The widget handles the same event at 0, and -10 comes before that.
        t.On(DailyQuestEvent::QUEST_COLLECTED, &WidgetBreaker::On, -10);
    }
    void On() {
        // Counted before the destruction, so a call that finds no object left is counted too.
        ++calls;
        if (auto target = victim.lock()) Engine::Scene::Destroy(target);
    }
    std::weak_ptr<Engine::Scene::GameObject> victim;
    int calls = 0;
};

// The widget is destroyed while its own handler for the same event is still due. The dispatch has
// to get through that, and so does a second one after the object has gone.
TEST_F(DailyQuestScreensTest, AListenerDestroyingTheWidgetBeforeItsTurnLeavesTheDispatchWhole) {
    auto breaker = std::make_shared<WidgetBreaker>();
    std::weak_ptr<DailyQuestWidget> weak;
    // The count before the widget exists, so the check below sees that it really was added as a
    // listener.
    const auto listeners = dispatcher->ListenerCount();
    {
        // The block ends the test's references to the object and the widget. If they lived on,
        // they would keep the widget's memory valid and the test would prove less.
        auto object = Engine::Scene::TemplateRegistry::Instance().Instantiate(
            DailyQuestTemplates::WidgetAddress, canvas->GetGameObject());
        auto widget = object->GetComponent<DailyQuestWidget>();
        container->Inject(widget);
        ASSERT_TRUE(Finish(widget->Initialize(nullptr)));
        breaker->victim = object;
        weak = widget;
    }
    ASSERT_GT(dispatcher->ListenerCount(), listeners) << "the widget listens";
    std::shared_ptr<Core::Events::IEventHandlerOwner> owner = breaker;
    // The breaker is added after the widget, so it is the order of its handler and not the time of
    // its registration that puts it first.
    owner->EventHandlerClass().ForEachTopDown([&](const Core::Events::HandleMethodInfo& method) {
        dispatcher->AddListener(Core::Events::EventHandler(owner, "Project", method));
    });
    dispatcher->Dispatch(Core::Events::SignalEvent(DailyQuestEvent::QUEST_COLLECTED));
    // Lets the destruction finish, so the second dispatch meets a widget that is gone and not one
    // just marked.
    loop.StepFrames(2);
    dispatcher->Dispatch(Core::Events::SignalEvent(DailyQuestEvent::QUEST_COLLECTED));
    // Both dispatches reached the breaker, so the destroyed widget did not break off either of
    // them.
    EXPECT_EQ(breaker->calls, 2);
    auto widget = weak.lock();
    // The widget may be freed or still be held somewhere; in the second case it must at least no
    // longer count as alive.
    EXPECT_TRUE(!widget || !Engine::Scene::IsAlive(widget));
}

TEST_F(DailyQuestScreensTest, ARewardItemShowsAnAmountOrAPeriod) {
    auto& assets = Engine::Assets::AssetSystem::Instance();
    // The asset system is one shared instance, so it is emptied before the content is loaded and
    // again at the end, which keeps this test's assets away from the others.
    assets.Reset();
    Engine::Host::RegisterDefaultLoaders(assets);
    std::string error;
    // The reward views load their items through the asset system, so the game's content has to be
    // there.
    ASSERT_TRUE(assets.LoadBundle((std::filesystem::path(GAME_SOURCE_DIR) / "Content").string(), &error))
        << error;
    const ItemReference lives("11fe5000000040000000000000000003", "lives");
    auto object = Engine::Scene::TemplateRegistry::Instance().Instantiate(
        DailyQuestTooltipContentInjection::DefaultKey, canvas->GetGameObject());
    // Every component under the object is injected except the transforms; the search includes
    // inactive ones.
    for (auto& component : object->GetComponentsInChildren<Engine::Scene::Component>(true))
        if (!dynamic_cast<Engine::Scene::Transform*>(component.get())) container->Inject(component);
    auto content = object->GetComponent<DailyQuestTooltipContent>();
    // One pack of each kind the item view can draw. The null key selects the content's default
    // view.
    auto injection = std::make_shared<DailyQuestTooltipContentInjection>(
        std::vector<Core::Interface::Items::PackPtr>{
            std::make_shared<Core::Items::ConsumablePack>(Coins, 50),
            std::make_shared<Core::Items::UnlimitedPack>(lives, 3600)},
        nullptr, "tooltip", 0);
    auto initialize = content->Initialize(injection, {});
    // Loading goes on over several frames, so the loop is stepped until the task ends, in success
    // or failure.
    Engine::Runtime::StepUntil([&] { return initialize.IsCompleted(); }, [&] { loop.Step(); });
    if (initialize.IsFaulted()) {
        try {
            // Throws the stored error again to get at its message; the assertion below would only
            // report that the task failed.
            std::rethrow_exception(initialize.Exception());
        } catch (const std::exception& e) {
            FAIL() << e.what();
        }
    }
    ASSERT_TRUE(initialize.IsCompletedSuccessfully());
    std::vector<std::string> counts;
    // Inactive item views are passed over, as they would add counts that nobody sees.
    for (auto& item : object->GetComponentsInChildren<DailyQuestRewardItemView>())
        if (item->GetGameObject()->ActiveInHierarchy()) counts.push_back(item->Count());
    // The order of the packs is kept, and 3600 seconds read as one hour.
    EXPECT_EQ(counts, (std::vector<std::string>{"50", "1 h"}));
    assets.Reset();
}

// Draws the window at rest and checks single pixels where the layout should have put the bar, the
// gifts and the rows.
TEST_F(DailyQuestScreensTest, TheWindowDrawsTheBarAndTheRowsWhereTheLayoutPutsThem) {
    auto& assets = Engine::Assets::AssetSystem::Instance();
    assets.Reset();
    Engine::Host::RegisterDefaultLoaders(assets);
    std::string error;
    ASSERT_TRUE(assets.LoadBundle((std::filesystem::path(GAME_SOURCE_DIR) / "Content").string(), &error))
        << error;
    // Both quests collected and shown, 50 points, two thresholds granted and shown.
    CompleteBoth();
    // This and the next lines set by hand the state a finished sequence leaves behind, so that the
    // window opens with nothing to play.
    for (auto& record : manager->Profile()->Quests()) record.Collected = true;
    // Makes the progress last shown equal to the progress made, which leaves the rows no news.
    for (auto& model : tasks->LoadQuests()) model->SaveLastProgress();
    // Puts the 50 points in the wallet directly, as quests marked collected by hand have paid
    // nothing.
    items->Apply(std::make_shared<Core::Items::Transaction>(
        Core::Interface::Items::TransactionType::Game,
        std::make_shared<Core::Items::ConsumablePack>(Points, 50), "test"));
    // An index of 2 marks the thresholds 20 and 40 as granted, so no reward screen comes up.
    manager->Profile()->SetDailyRewardGrantedIndex(2);
    // Equal to the points held, so the bar is set at once and not filled.
    manager->Profile()->SetDayProgressLastValue(50);

    auto host = Engine::Testing::CreateHiddenHost();
    // The picture can only be taken from a host that really draws.
    ASSERT_FALSE(host->Headless());
    ScaleToReference();
    // A plain known color behind the window, against which the veil's dimming can be seen.
    auto backdrop = Engine::Testing::FillScreen("Home", canvas->GetGameObject(), "#3D8BFF");
    auto lifecycle = manager->ShowWindow(false);
    ASSERT_TRUE(FinishOn(*host, lifecycle->ShowCompletion()));
    std::shared_ptr<DailyQuestWindow> window = Views<DailyQuestWindow>().front();
    // Steps the host and not the bare loop, so the frames are drawn as well.
    Engine::Runtime::StepUntil([&] { return !window->InAnimation(); }, [&] { host->Step(); });
    // Some more frames let the picture settle before it is captured.
    for (int i = 0; i < 30; ++i) host->Step();
    EXPECT_TRUE(screens.empty());

    auto shot = Engine::Testing::Capture(*host, "daily-quest-window.png");
    ASSERT_TRUE(host->ScreenshotWritten());
    ASSERT_TRUE(shot.Valid());
    // 540 x 960: the panel spans 45..495 across and 105..855 down; the points card 255..355 with
    // the bar 120..460 across at 320, half full, gifts at 20, 40 and 100 of 100; the rows from
    // 370 down, 100 tall with 12 between.
    EXPECT_FALSE(Near(shot.At(20, 100), Rgba8::FromHex("#3D8BFF"))) << "the veil dims the home screen";
    EXPECT_TRUE(Near(shot.At(70, 120), Rgba8::FromHex("#5A4FCF"))) << "the title band";
    // On a bar from 120 to 460, x = 150 lies at 30 / 340, about 0.09, well inside the filled half.
    EXPECT_TRUE(Near(shot.At(150, 320), Rgba8::FromHex("#FFC83D"))) << "the bar's fill";
    // Here x = 400 lies at 280 / 340, about 0.82, past the fill's end at 0.5.
    EXPECT_TRUE(Near(shot.At(400, 320), Rgba8::FromHex("#C9CEE0"))) << "the bar's track past 50";
    EXPECT_TRUE(Near(shot.At(475, 335), Rgba8::FromHex("#B8BCCF"))) << "the closed gift at 100";
    // The first row spans 370 to 470 down, so y = 462 is close to its lower edge.
    EXPECT_TRUE(Near(shot.At(250, 462), Rgba8::FromHex("#DDF6E3"))) << "a completed row's card";
    assets.Reset();
}

}  // namespace
