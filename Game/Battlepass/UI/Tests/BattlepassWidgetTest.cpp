/*
 * Runs a battlepass with a chosen score and checks how its home screen widget shows it: the badge
 * and bar, the animation of levels gained, the locked state and the tap that opens the main
 * screen. The fixture keeps the model, the wallet and a stub of the player's progression, which
 * the tests change to lock or unlock the widget. Run must come before Widget, because the widget's
 * model is built from the running pass.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/Transaction.h"
#include "Core/UI/Testing/WindowTesting.h"
#include "Core/UI/Windows/UITutorialLocker.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Game/Battlepass/BattlepassDisplayAction.h"
#include "Game/Battlepass/BattlepassEvent.h"
#include "Game/Battlepass/BattlepassGlobalInstaller.h"
#include "Game/Battlepass/BattlepassGlobalModel.h"
#include "Game/Battlepass/UI/BattlepassTemplates.h"
#include "Game/Battlepass/UI/BattlepassWidget.h"
#include "Game/Interface/Progression/IProgressionManager.h"
#include "Game/Interface/Progression/Testing/ProgressionStub.h"
#include "Game/Score/ScoreInstaller.h"

namespace {

using namespace Game::Battlepass;
using Core::Interface::Items::ItemReference;

// The id equals `_scoreReference` in the pass below, which is how points granted to the wallet
// count as this pass's score.
const ItemReference Score("5c000000000000000000000000000001", "bp_score");

// Levels 0, 100, 250, 450; the widget unlocks at global level 5.
constexpr const char* PassJson = R"({"Reference":"a0000000000000000000000000000001",
  "Timing":{"__type":"DurationBattlepassTiming","Duration":3600},
  "Balance":{"ScoreConfigs":[{"__type":"GameplayScoreConfig","_id":"s","_scoreReference":"5c000000000000000000000000000001"}],
   "Segmentation":[{"__type":"BattlepassSegment","GUID":"g1","ID":"all",
     "Config":{"__type":"BattlepassRewardConfig","Levels":[0,100,250,450]}}]},
  "Visual":{"__type":"BattlepassGlobalVisual","Main":"Battlepass/Main","Widget":"Battlepass/Widget",
    "WidgetRoot":"widgets","LevelsToUnlock":5}})";

class BattlepassWidgetTest : public ::testing::Test, public WindowTesting::WindowFixture {
protected:
    // The types named by `__type` in the JSON are registered before Run parses it, and the
    // progression stub is bound before the queue executes.
    BattlepassWidgetTest() {
        Game::Score::ScoreInstaller::RegisterTypes();
        BattlepassGlobalInstaller::RegisterTypes();
        BattlepassTemplates::Register();
        container->Bind<Game::Interface::Progression::IProgressionManager>().FromInstance(progression);
        queue->Prepare();
        queue->Execute();
    }
    ~BattlepassWidgetTest() override {
        if (model) model->Destroy();
    }

    // A running pass at `score` whose widget last showed `shown`.
    void Run(int score, int shown) {
        auto config = BattlepassGlobalConfig::FromJson(PassJson);
        // A failed ASSERT returns from the function it stands in, which is why Run returns void
        // and hands the pass over through `model`.
        ASSERT_NE(config, nullptr);
        auto record =
            std::make_shared<BattlepassRecord>(config->Reference(), 1, BattlepassRetention::KeepD30);
        model = std::make_shared<BattlepassGlobalModel>(config, record, nullptr);
        BattlepassModel::Services services;
        services.Items = items;
        services.Dispatcher = dispatcher;
        services.Windows = windows;
        model->Set(services);
        ASSERT_TRUE(model->Initialize());
        model->Activate();
        // The points go in as a game transaction once the pass is active.
        ASSERT_TRUE(items->Apply(std::make_shared<Core::Items::Transaction>(
            Core::Interface::Items::TransactionType::Game,
            std::make_shared<Core::Items::ConsumablePack>(Score, score), "test")));
        // Set after the score has been granted, so the gap between `shown` and `score` is what
        // Animate finds to play.
        model->Data()->SetWidgetVisualScore(shown);
    }
    // Injects the widget before initializing it. It returns a value, so its check is an EXPECT:
    // ASSERT compiles only in functions returning void.
    std::shared_ptr<BattlepassWidget> Widget() {
        auto object = Engine::Scene::TemplateRegistry::Instance().Instantiate(
            BattlepassTemplates::WidgetAddress, canvas->GetGameObject());
        auto widget = object->GetComponent<BattlepassWidget>();
        container->Inject(widget);
        EXPECT_TRUE(Finish(
            widget->Initialize(std::make_shared<BattlepassWidgetModel>(*model->Config()->Visual(), model))));
        return widget;
    }

    // Level 7 is above the 5 the pass asks for, so a widget starts active unless a test lowers the
    // level first.
    std::shared_ptr<Game::Interface::Progression::Testing::ProgressionStub> progression =
        std::make_shared<Game::Interface::Progression::Testing::ProgressionStub>(7);
    std::shared_ptr<Core::Items::ItemManager> items = std::make_shared<Core::Items::ItemManager>();
    std::shared_ptr<BattlepassGlobalModel> model;
};

// Two levels gained since the last home screen: two whole fills, each followed by an empty bar
// and a badge one level further, then the partial fill; what it plays is stored first.
TEST_F(BattlepassWidgetTest, LevelsGainedPlayWholeFillsThenThePartOfTheLast) {
    // 20 of the first 100 points gives badge 2 and a fill of 0.2. 260 lies past the thresholds 100
    // and 250, so the badge ends at 4.
    Run(260, 20);
    auto widget = Widget();
    EXPECT_EQ(widget->State(), BattlepassWidget::ACTIVE_STATE);
    EXPECT_EQ(widget->Badge(), "2") << "as last shown";
    EXPECT_NEAR(widget->Fill(), 0.2f, 0.001f);
    auto playing = widget->Animate();
    EXPECT_EQ(model->Data()->WidgetVisualScore(), 260) << "stored before it plays";
    std::vector<std::string> badges{widget->Badge()};
    // The condition runs at every step and notes a badge only when it changes, so the list holds
    // the order of the levels shown, without repeats.
    ASSERT_TRUE(loop.StepUntil([&] {
        if (badges.back() != widget->Badge()) {
            badges.push_back(widget->Badge());
            EXPECT_LT(widget->Fill(), 0.01f) << "an empty bar with each new level";
        }
        return playing.IsCompleted();
    }));
    EXPECT_EQ(badges, (std::vector<std::string>{"2", "3", "4"}));
    // 260 is 10 points past 250, and that level spans 450 - 250 = 200 points.
    EXPECT_NEAR(widget->Fill(), 10.f / 200.f, 0.001f);
    auto again = widget->Animate();
    EXPECT_TRUE(again.IsCompleted()) << "nothing new to play";
}

// Locked below its global level: a tap tells the levels left, in the singular for one; a
// tutorial's lock swallows taps; the pass's activation turns it active.
TEST_F(BattlepassWidgetTest, ALockedWidgetCountsTheLevelsLeft) {
    // Lowered before the widget is built, since it takes its first state from this level.
    progression->Level = 4;
    Run(0, 0);
    auto widget = Widget();
    EXPECT_EQ(widget->State(), BattlepassWidget::LOCKED_STATE);
    struct Case {
        int level;
        const char* key;
        int left;
    };
    // The number left is 5 minus the level: 4 leaves 1 and takes the singular key, 3 leaves 2 and
    // 1 leaves 4, both with the plural one.
    for (const Case& each :
         {Case{4, BattlepassTemplates::LevelHintKey, 1}, Case{3, BattlepassTemplates::LevelsHintKey, 2},
          Case{1, BattlepassTemplates::LevelsHintKey, 4}}) {
        progression->Level = each.level;
        // The hint is worked out on each call: the level has changed without any event, and the
        // count must still follow.
        const auto hint = widget->LockedHint();
        EXPECT_EQ(hint.Key(), each.key);
        ASSERT_EQ(hint.Parameters().size(), 1u);
        EXPECT_EQ(hint.Parameters()[0], Core::Interface::Localization::LocalizationParameter(each.left));
    }

    progression->Level = 5;
    // The state is checked right after the dispatch with no frame in between, so the widget has to
    // switch within the event itself.
    dispatcher->Dispatch(BattlepassEvent(BattlepassEvent::ACTIVATED, model));
    EXPECT_EQ(widget->State(), BattlepassWidget::ACTIVE_STATE);
    auto locker = container->Resolve<Core::UI::UITutorialLocker>();
    locker->SetLocked(true);
    widget->OnClick();
    // A few frames pass so that a screen opened late by the swallowed tap would be noticed too.
    loop.StepFrames(3);
    EXPECT_EQ(model->MainScreenModel(), nullptr) << "the tutorial holds the input";
    locker->SetLocked(false);
    widget->OnClick();
    ASSERT_NE(model->MainScreenModel(), nullptr) << "unlocked and free, the tap opens the main screen";
    EXPECT_EQ(model->MainScreenModel()->Source(), "widget");
    // Hides the screen and lets frames run before the fixture destroys the pass.
    model->Hide();
    loop.StepFrames(30);
}

}  // namespace
