#include <memory>
#include <string>
#include <vector>

#include "Core/Events/ContainerContext.h"
#include "Core/UI/Base/Timer.h"
#include "Core/UI/Tooltips/TooltipModel.h"
#include "Core/UI/Windows/AlertWindowModel.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Game/Interface/Progression/Testing/ProgressionStub.h"
#include "Game/Leaderboards/LeaderboardModel.h"
#include "Game/Leaderboards/LeaderboardRecord.h"
#include "Game/Tournaments/Sprints/UI/SprintsWelcomeWindow.h"
#include "Game/Tournaments/Sprints/UI/SprintsWidget.h"
#include "Game/Tournaments/Sprints/UI/Tests/SprintsUIFixture.h"
#include "Game/Tournaments/TournamentEvent.h"

namespace SprintsUITesting {
namespace {

using Engine::Scene::GameObject;

void Offline(bool offline) {
    Engine::Device::Network::SetOverride(offline ? Engine::Device::Reachability::NotReachable
                                                 : Engine::Device::Reachability::ViaLocalAreaNetwork);
}

// The shipped widget over a sprint model, made as the home HUD makes it.
class SprintsWidgetTest : public ::testing::Test, public SprintsUIFixture {
protected:
    SprintsWidgetTest() {
        SprintsWidget::ForgetShownPlace();
        container->Bind<Game::Interface::Progression::IProgressionManager>().FromInstance(progression);
        // The widget's animator plays with the frames, as under the home screen.
        Engine::Scene::SceneManager::Instance().AttachToLoop();
    }
    ~SprintsWidgetTest() override {
        // The cancelled waits of the widgets end with the next frame.
        for (auto& widget : Views<SprintsWidget>()) Engine::Scene::DestroyImmediate(widget->GetGameObject());
        loop.StepFrames(2);
        Engine::Scene::SceneManager::Instance().DetachFromLoop();
        SprintsWidget::ForgetShownPlace();
    }
    std::shared_ptr<SprintsWidget> Widget(const std::shared_ptr<SprintsModel>& model) {
        auto object = Engine::Scene::TemplateRegistry::Instance().Instantiate(SprintsTemplates::WidgetAddress,
                                                                              canvas->GetGameObject());
        Core::Events::ContainerContext::Instance().InjectObjectTree(object);
        auto widget = object->GetComponent<SprintsWidget>();
        Core::Events::AddHandleMethodsTopDown(*dispatcher, *container, widget);
        auto injection = model->GetWidget();
        EXPECT_NE(injection, nullptr);
        widget->Initialize(injection).Forget();
        loop.StepFrames(1);
        return widget;
    }
    static void Place(SprintsModel& model, int place) {
        auto leaderboard =
            std::dynamic_pointer_cast<Game::Leaderboards::LeaderboardModel>(model.LeaderboardModel());
        ASSERT_NE(leaderboard, nullptr);
        leaderboard->Record()->SetActualPlace("board", place);
    }
    // Started as its controller starts it, with the event the widgets hear.
    void Initiate(const std::shared_ptr<SprintsModel>& model) {
        model->Initiate();
        dispatcher->Dispatch(TournamentEvent(TournamentEvent::INITIATED, model));
    }
    // A race that has started, its place read from the player's record alone.
    std::shared_ptr<SprintsModel> Started() {
        auto model = Make(Config(400, 3, 86400));
        model->Initiate();
        EXPECT_TRUE(loop.StepUntil([&] { return model->LeaderboardModel() != nullptr; }));
        return model;
    }

    std::shared_ptr<Game::Interface::Progression::Testing::ProgressionStub> progression =
        std::make_shared<Game::Interface::Progression::Testing::ProgressionStub>(10);
};

// The state follows the unlock, the run's status and the network; the network is read again
// every five seconds of game time, the frames in between change nothing.
TEST_F(SprintsWidgetTest, TheStateFollowsTheUnlockTheRunAndTheNetworkPolledEveryFiveSeconds) {
    auto locked =
        Widget(Make(Config(400, 3, 0, R"("_unlockRequirement":{"__type":"RequirementDISABLED"},)")));
    EXPECT_EQ(locked->State(), SprintsWidget::LOCKED_STATE);
    EXPECT_TRUE(locked->Locked());

    auto model = Make(Config(400));
    auto widget = Widget(model);
    EXPECT_EQ(widget->State(), SprintsWidget::ACTIVE_STATE);
    EXPECT_FALSE(widget->Locked());
    Offline(true);
    loop.StepFrames(400, 1.f / 120.f);
    EXPECT_EQ(widget->State(), SprintsWidget::ACTIVE_STATE) << "400 frames are not five seconds";
    loop.StepSeconds(2.0);
    EXPECT_EQ(widget->State(), SprintsWidget::READY_NO_INTERNET_STATE);
    EXPECT_TRUE(widget->Locked()) << "offline it looks locked";
    EXPECT_EQ(locked->State(), SprintsWidget::LOCKED_STATE) << "a locked widget polls nothing";

    Offline(false);
    Initiate(model);
    EXPECT_EQ(widget->State(), SprintsWidget::STARTED_STATE) << "the run's start is heard at once";
    EXPECT_FALSE(widget->Locked());
    Offline(true);
    loop.StepSeconds(5.1);
    EXPECT_EQ(widget->State(), SprintsWidget::NO_INTERNET_STATE);
    Offline(false);
    loop.StepSeconds(5.1);
    EXPECT_EQ(widget->State(), SprintsWidget::STARTED_STATE);

    // Another run's start changes nothing.
    auto other = Make(Config(400));
    Offline(true);
    Initiate(other);
    EXPECT_EQ(widget->State(), SprintsWidget::STARTED_STATE);
}

// The badge shows the place (0 as 1) on the sprite of its place, the last sprite for every
// place beyond; the countdown runs while the race does.
TEST_F(SprintsWidgetTest, TheBadgeShowsThePlaceOnItsPlacesSprite) {
    auto model = Started();
    struct Case {
        int place;
        const char* shown;
        int sprite;
    };
    std::vector<std::shared_ptr<Engine::Render::Sprite>> sprites;
    for (int place = 1; place <= 4; ++place) {
        SprintsWidget::ForgetShownPlace();
        Place(*model, place);
        sprites.push_back(Widget(model)->ShownBack());
    }
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        ASSERT_NE(sprites[i], nullptr) << i;
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(sprites[i], sprites[j]) << "podium sprites differ";
    }
    for (const auto& c : {Case{0, "1", 0}, Case{4, "4", 3}, Case{5, "5", 3}, Case{30, "30", 3}}) {
        SprintsWidget::ForgetShownPlace();
        Place(*model, c.place);
        auto widget = Widget(model);
        EXPECT_EQ(widget->ShownPlace(), c.shown) << c.place;
        EXPECT_EQ(widget->ShownBack(), sprites[static_cast<std::size_t>(c.sprite)]) << c.place;
    }
    auto timer = Widget(model)->GetGameObject()->GetComponentInChildren<Core::UI::Timer>(true);
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->IsCounting());
    loop.StepFrames(1);
    EXPECT_NEAR(static_cast<double>(timer->Seconds()), static_cast<double>(model->Countdown()), 1.0);
    EXPECT_GT(timer->Seconds(), 86000);
}

// The first widget of the process shows its place at once; one made again after the place
// changed shows the old place, waits 0.75 s and plays "Position" before the new one.
TEST_F(SprintsWidgetTest, AWidgetMadeAgainPlaysTheChangeOfPlace) {
    auto model = Started();
    Place(*model, 3);
    auto first = Widget(model);
    EXPECT_EQ(first->ShownPlace(), "3");
    EXPECT_EQ(SprintsWidget::LastShownPlace(), 3);
    Engine::Scene::DestroyImmediate(first->GetGameObject());

    Place(*model, 2);
    auto again = Widget(model);
    auto animator = again->GetGameObject()->GetComponent<Engine::Animation::Animator>();
    EXPECT_EQ(again->ShownPlace(), "3") << "the old place first";
    loop.StepSeconds(0.5);
    EXPECT_EQ(again->ShownPlace(), "3");
    EXPECT_FALSE(animator->GetCurrentAnimatorStateInfo(0).IsName(SprintsWidget::POSITION));
    loop.StepSeconds(0.3);
    EXPECT_EQ(again->ShownPlace(), "2");
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(SprintsWidget::POSITION));
    EXPECT_EQ(SprintsWidget::LastShownPlace(), 2);

    // The same place made again neither waits nor plays.
    Engine::Scene::DestroyImmediate(again->GetGameObject());
    auto same = Widget(model);
    EXPECT_EQ(same->ShownPlace(), "2");

    // Destroyed during its wait, a widget leaves the place it showed to the next one.
    Engine::Scene::DestroyImmediate(same->GetGameObject());
    Place(*model, 5);
    auto gone = Widget(model);
    Engine::Scene::DestroyImmediate(gone->GetGameObject());
    loop.StepSeconds(1.0);
    EXPECT_EQ(SprintsWidget::LastShownPlace(), 2);
}

// Online the tap opens the introduction or the race; offline it tells the network is
// missing; locked it hints the levels left.
TEST_F(SprintsWidgetTest, TheTapOpensTheRaceSaysTheNetworkIsMissingOrHintsTheLevelsLeft) {
    auto model = Make(Config(400));
    auto widget = Widget(model);
    Offline(true);
    widget->OnClick();
    std::shared_ptr<Core::UI::AlertWindowModel> alert;
    ASSERT_TRUE(loop.StepUntil([&] {
        for (const auto& shown : journal->shown)
            if (auto found = std::dynamic_pointer_cast<Core::UI::AlertWindowModel>(shown)) alert = found;
        return alert != nullptr;
    }));
    EXPECT_EQ(alert->Title().Key(), "nointernet.header");
    EXPECT_EQ(alert->Description().Key(), "nointernet.text");
    EXPECT_EQ(model->Status(), TournamentStatus::Unknown);
    windows->Hide(alert);
    loop.StepFrames(30);

    Offline(false);
    widget->OnClick();
    ASSERT_TRUE(loop.StepUntil([&] { return Shown<SprintsWelcomeWindow>() != nullptr; }));

    auto locked =
        Widget(Make(Config(400, 3, 0, R"("_unlockRequirement":{"__type":"RequirementDISABLED"},)")));
    struct Case {
        int level;
        const char* key;
        int missing;
    };
    for (const auto& c :
         {Case{10, SprintsTemplates::LevelsHintKey, 2}, Case{11, SprintsTemplates::LevelHintKey, 1},
          Case{12, SprintsTemplates::LevelHintKey, 0}}) {
        progression->Level = c.level;
        const auto hint = locked->LockedHint();
        EXPECT_EQ(hint.Key(), c.key) << c.level;
        ASSERT_EQ(hint.Parameters().size(), 1u);
        EXPECT_EQ(hint.Parameters()[0], Core::Interface::Localization::LocalizationParameter(c.missing))
            << c.level;
    }
}

}  // namespace
}  // namespace SprintsUITesting
