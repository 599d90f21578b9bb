#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Apps/Game/Composition/GameComposition.h"
#include "Apps/Game/Composition/Tests/ComposedGame.h"
#include "Apps/Game/Composition/Tests/ShippedHost.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Core/Interface/Notifications/INotificationProducer.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemConfig.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/Transaction.h"
#include "Engine/Container/Container.h"
#include "Engine/Device/DataFolder.h"
#include "Engine/Host/EngineHost.h"
#include "Engine/Runtime/WorkerWait.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Testing/ScreenshotFrame.h"
#include "Game/Battlepass/BattlepassConfig.h"
#include "Game/Battlepass/BattlepassGlobalConfig.h"
#include "Game/Battlepass/BattlepassGlobalModel.h"
#include "Game/Battlepass/BattlepassNotificationProducer.h"
#include "Game/Battlepass/UI/BattlepassMainScreen.h"
#include "Game/Battlepass/UI/BattlepassWidget.h"
#include "Game/DailyReward/DailyRewardWindow.h"
#include "Game/Interface/GameFlow/IGameStateGateway.h"

// The game's pass in the composed game, from the catalog as a campaign would bring it: its
// widget on the home HUD, the main screen opened from it with its grid, a claim.
namespace {

using Apps::Game::Composition::Testing::ComposedGame;
using Apps::Game::Composition::Testing::OpenWindow;
using namespace ::Game::Battlepass;

constexpr const char* Guid = "ba770000000040000000000000000011";
constexpr const char* ScoreGuid = "ba775c00000040000000000000000012";

// Levels 0, 100, 250, 450; a free line of coins and a paid line that is never bought here.
constexpr const char* PassJson = R"({"Reference":"ba770000000040000000000000000011","Retention":20,
 "Timing":{"__type":"DurationBattlepassTiming","Duration":3600},
 "Settings":{"__type":"TriggerBattlepassSettings","AutoDisplay":false},
 "Balance":{"ScoreConfigs":[{"__type":"GameplayScoreConfig","_id":"bp_global","_scoreReference":"ba775c00000040000000000000000012"}],
  "Segmentation":[{"__type":"BattlepassSegment","GUID":"seg-all","ID":"all","Config":{"__type":"BattlepassRewardConfig",
   "Levels":[0,100,250,450],
   "Lines":[{"Levels":[
     {"Rewards":[{"Reward":{"Entries":[{"Item":{"Pack":{"__type":"ConsumablePack","Reference":"c01e5000000040000000000000000001","Amount":11}}}]}}]},
     {"Rewards":[{"Reward":{"Entries":[{"Item":{"Pack":{"__type":"ConsumablePack","Reference":"c01e5000000040000000000000000001","Amount":22}}}]}}]},
     {"Rewards":[{"Reward":{"Entries":[{"Item":{"Pack":{"__type":"ConsumablePack","Reference":"c01e5000000040000000000000000001","Amount":33}}}]}}]},
     {"Rewards":[{"Reward":{"Entries":[{"Item":{"Pack":{"__type":"ConsumablePack","Reference":"c01e5000000040000000000000000001","Amount":44}}}]}}]}]},
    {"Requirement":{"__type":"RequirementDISABLED"},"Levels":[
     {"Rewards":[{"Reward":{"Entries":[{"Item":{"Pack":{"__type":"ConsumablePack","Reference":"9e350000000040000000000000000002","Amount":1}}}]}}]},
     {"Rewards":[{"Reward":{"Entries":[{"Item":{"Pack":{"__type":"ConsumablePack","Reference":"9e350000000040000000000000000002","Amount":2}}}]}}]},
     {"Rewards":[{"Reward":{"Entries":[{"Item":{"Pack":{"__type":"ConsumablePack","Reference":"9e350000000040000000000000000002","Amount":3}}}]}}]},
     {"Rewards":[{"Reward":{"Entries":[{"Item":{"Pack":{"__type":"ConsumablePack","Reference":"9e350000000040000000000000000002","Amount":4}}}]}}]}]}]}}]},
 "Visual":{"__type":"BattlepassGlobalVisual","Main":"Battlepass/Main","Widget":"Battlepass/Widget","WidgetRoot":"widgets",
  "ResultState":"MetaState","LevelsToUnlock":0,"RewardScreenHeader":"battlepass.reward.header"},
 "Notifications":[{"_id":"battlepass_progress","_priority":5,"_delay":600,"_range":600,
  "_title":"battlepass.notif.progress.head","_text":"battlepass.notif.progress.desc","_sound":true}]})";

int Amount(::Core::Items::ItemManager& items, const ::Core::Interface::Items::ItemReference& item) {
    return items.Get<::Core::Items::ConsumablePack>(item)->Amount();
}

template <class T>
std::shared_ptr<T> Shown() {
    for (auto& found : Engine::Scene::SceneManager::Instance().FindObjectsOfType<T>())
        if (Engine::Scene::IsAlive(found) && found->GetGameObject()->ActiveInHierarchy()) return found;
    return nullptr;
}

std::shared_ptr<BattlepassGlobalConfig> Pass() {
    auto config = BattlepassGlobalConfig::FromJson(PassJson);
    if (config) config->SetReference(BattlepassReference(Guid, "GlobalSeason"));
    return config;
}

// The catalog's pass runs as the game's, with 120 points: the third level is worked towards.
std::shared_ptr<BattlepassGlobalModel> RunPass(ComposedGame& play, const std::function<void()>& step) {
    auto manager = play.Get<BattlepassGlobalManager>();
    std::shared_ptr<BattlepassGlobalModel> model;
    Engine::Runtime::StepUntil(
        [&] { return (model = manager->Model()) && model->Status() == BattlepassStatus::Active; }, step);
    if (!model) return nullptr;
    auto items = play.Get<::Core::Items::ItemManager>();
    items->Apply(std::make_shared<::Core::Items::Transaction>(
        ::Core::Interface::Items::TransactionType::Game,
        std::make_shared<::Core::Items::ConsumablePack>(::Core::Interface::Items::ItemReference(ScoreGuid),
                                                        120),
        "test"));
    return model;
}

// The home HUD shows the pass's widget, which plays the points gained since the last home
// screen and opens the main screen (which the first home visit has opened by itself); there the grid shows
// its reached cells ready, the paid line locked, and a tap pays a cell once.
TEST(BattlepassGlobalTest, TheWidgetOpensTheMainScreenWhereACellIsClaimed) {
    ComposedGame play("battlepass-global");
    play.Get<BattlepassCatalog>()->Battlepass().push_back(Pass());
    auto model = RunPass(play, [&] { play.loop.Step(); });
    ASSERT_NE(model, nullptr) << "the pass did not run";
    EXPECT_NE(play.Get<BattlepassGlobalManager>()->GetWidget(), nullptr);

    play.Get<::Game::Interface::GameFlow::IGameStateGateway>()->EnterMeta();
    ASSERT_TRUE(play.loop.StepUntil(
        [&] { return play.game->StateName() == "MetaState" && !play.game->InTransition(); }));
    // Never shown yet: the home state queues the screen by itself, beside the day's first daily
    // reward window; each is closed as it shows, in whichever order the queue runs them.
    std::string source;
    bool daily = false;
    ASSERT_TRUE(play.loop.StepUntil([&] {
        if (auto window = OpenWindow<::Game::DailyReward::DailyRewardWindow>()) {
            daily = true;
            window->OnCloseClick();
        }
        if (auto screen = OpenWindow<BattlepassMainScreen>()) {
            source = screen->Model()->Source();
            screen->OnCloseClick();
        }
        return daily && !source.empty() && !OpenWindow<BattlepassMainScreen>() &&
               !OpenWindow<::Game::DailyReward::DailyRewardWindow>();
    })) << "the pass did not open by itself";
    EXPECT_EQ(source, "auto");
    EXPECT_EQ(model->Data()->LevelAutoShow(), 3);
    EXPECT_NE(model->Record()->DisplayTimestamp(), 0);
    std::shared_ptr<BattlepassMainScreen> screen;

    std::shared_ptr<BattlepassWidget> widget;
    ASSERT_TRUE(play.loop.StepUntil([&] {
        widget = Shown<BattlepassWidget>();
        return widget && widget->Badge() == "3" && widget->Fill() > 0.13f && widget->Fill() < 0.14f;
    })) << "the home HUD shows no played widget";
    EXPECT_EQ(widget->State(), BattlepassWidget::ACTIVE_STATE);
    EXPECT_EQ(model->Data()->WidgetVisualScore(), 120);

    widget->OnClick();
    ASSERT_TRUE(play.loop.StepUntil([&] { return (screen = OpenWindow<BattlepassMainScreen>()) != nullptr; }))
        << "the widget opened no main screen";
    EXPECT_EQ(screen->Model()->Source(), "widget");
    EXPECT_EQ(model->Data()->LevelAutoShow(), 3) << "opened by hand";
    EXPECT_EQ(screen->LevelText(), "3");
    EXPECT_EQ(screen->ProgressText(), "20/150");
    EXPECT_EQ(screen->PassKey(), BattlepassMainScreen::ActivateKey);
    ASSERT_EQ(screen->Cells().size(), 8u) << "four levels of a free and a paid cell";
    std::vector<std::string> states;
    for (const auto& cell : screen->Cells()) states.push_back(cell->State());
    EXPECT_EQ(states, (std::vector<std::string>{"ready", "notBought", "ready", "notBought", "notReached",
                                                "notBought", "notReached", "notBought"}));
    EXPECT_EQ(model->Data()->VisualScore(), 120);

    auto items = play.Get<::Core::Items::ItemManager>();
    const auto coins = play.Get<::Core::Items::ItemConfig>()->Soft;
    const int before = Amount(*items, coins);
    EXPECT_TRUE(screen->Cells()[2]->OnClick());
    EXPECT_EQ(screen->Cells()[2]->State(), "claimed");
    EXPECT_FALSE(screen->Cells()[2]->OnClick()) << "paid once";
    EXPECT_FALSE(screen->Cells()[1]->OnClick()) << "the paid line is not bought";
    EXPECT_EQ(Amount(*items, coins), before + 22);

    screen->OnCloseClick();
    ASSERT_TRUE(play.loop.StepUntil([&] { return OpenWindow<BattlepassMainScreen>() == nullptr; }));

    // Its notification producer is the scheduler's.
    bool produced = false;
    for (const auto& producer :
         play.game->Project()->ResolveAll<::Core::Interface::Notifications::INotificationProducer>())
        if (std::dynamic_pointer_cast<BattlepassNotificationProducer>(producer)) produced = true;
    EXPECT_TRUE(produced);
    screen.reset();
    widget.reset();
    Core::Common::TimeMachine::SetTimelapse(0);
}

}  // namespace
