/*
 * Builds a winstreak widget from bare scene objects and checks what it shows and which windows its
 * click opens. A test makes a model, changes its record if it needs progress, and then calls
 * Widget(), so the widget's first look comes from the record as it stands then. That helper also
 * fills the fixture members through which the tests read the bar, badge, states, animator and
 * face. Time moves only when a test steps the loop, which lets the progress test sample the
 * animation frame by frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Core/UI/Base/Timer.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Container/Container.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Interface/Progression/IProgressionManager.h"
#include "Game/Winstreak/Tests/WinstreakFixture.h"
#include "Game/Winstreak/UI/WinstreakTemplates.h"
#include "Game/Winstreak/UI/WinstreakWidget.h"

namespace Game::Winstreak::Testing {
namespace {

using Engine::Scene::GameObject;

class WinstreakWidgetTest : public WinstreakFixture {
protected:
    void SetUp() override {
        WinstreakFixture::SetUp();
        // The widget's animator plays with the frames, as under the home screen.
        Engine::Scene::SceneManager::Instance().AttachToLoop();
        // Bound before Widget() runs, because the widget is injected from this container there.
        // Tests then steer the player's level through the same progression object.
        container->Bind<Game::Interface::Progression::IProgressionManager>().FromInstance(progression);
    }
    void TearDown() override {
        // The scene manager is a single shared instance, so the attachment made in SetUp is undone
        // here, before the fixture tears down, and does not carry over to the next test.
        Engine::Scene::SceneManager::Instance().DetachFromLoop();
        WinstreakFixture::TearDown();
    }
    // Wires the widget in the order it needs: views first, then injection and event handlers, and
    // Initialize last. The model's events can therefore reach the widget from its first frame on.
    std::shared_ptr<WinstreakWidget> Widget(const std::shared_ptr<WinstreakModel>& model) {
        root = GameObject::CreateUI("Widget", nullptr);
        // The face is not handed over in Views; it is kept so that the progress test can read its
        // scale.
        face = GameObject::CreateUI("Face", root);
        WinstreakWidget::Views views;
        views.fill = GameObject::CreateUI("Fill", root)->AddComponent<Engine::UI::Image>();
        views.notification = GameObject::CreateUI("Badge", root);
        views.notificationText =
            GameObject::CreateUI("BadgeText", views.notification)->AddComponent<Engine::UI::Text>();
        views.checkpointText = GameObject::CreateUI("Checkpoint", root)->AddComponent<Engine::UI::Text>();
        views.timer = GameObject::CreateUI("Timer", root)->AddComponent<Core::UI::Timer>();
        views.states = GameObject::CreateUI("States", root)->AddComponent<Core::UI::StateViewContainer>();
        views.states->SetStates({"active", "started", "locked"});
        views.animator = root->AddComponent<Engine::Animation::Animator>(WinstreakWidget::Controller());
        animator = views.animator;
        views.completeLevelLocaleKey = WinstreakTemplates::LevelHintKey;
        views.completeLevelsLocaleKey = WinstreakTemplates::LevelsHintKey;
        auto widget = root->AddComponent<WinstreakWidget>();
        widget->SetViews(views);
        container->Inject(widget);
        Core::Events::AddHandleMethodsTopDown(*dispatcher, *container, widget);
        // The returned task is not awaited. One frame is stepped instead, so tests see the widget
        // as it stands after that frame.
        widget->Initialize(std::make_shared<WinStreakWidgetModel>(model, "Winstreak/Widget", "widgets"))
            .Forget();
        loop.StepFrames(1);
        fill = views.fill;
        badge = views.notification;
        badgeText = views.notificationText;
        states = views.states;
        return widget;
    }
    // Folds visibility and text into one string, so a single comparison covers both. Widget() must
    // have run first, since it sets the badge pointers.
    std::string Badge() const { return badge->ActiveSelf() ? badgeText->GetText() : "hidden"; }

    std::shared_ptr<GameObject> root;
    std::shared_ptr<GameObject> face;
    std::shared_ptr<Engine::UI::Image> fill;
    std::shared_ptr<GameObject> badge;
    std::shared_ptr<Engine::UI::Text> badgeText;
    std::shared_ptr<Core::UI::StateViewContainer> states;
    std::shared_ptr<Engine::Animation::Animator> animator;
};

TEST_F(WinstreakWidgetTest, ALockedWidgetCountsDownAndHintsTheMissingLevels) {
    // The condition with the value false is what keeps this event locked; the next test leaves it
    // out and gets "active" instead.
    auto model = Make(Config(Segment("a", {3}), true, R"({"__type": "TestPass", "Value": false})"));
    auto widget = Widget(model);
    EXPECT_EQ(states->State(), "locked");
    EXPECT_TRUE(animator->GetBool(WinstreakWidget::LOCKED));
    EXPECT_EQ(Badge(), "hidden");
    struct Case {
        int level;
        const char* key;
        int missing;
    };
    // The missing count falls as the level rises: 17 gives 3, 19 gives 1 and 21 gives -1, which
    // fits a required level of 20. Three levels take the plural key, while 1 and -1 both take the
    // singular one, and the count is not cut off at zero.
    for (const auto& c : {Case{17, "winstreak.widget.levels", 3}, Case{19, "winstreak.widget.level", 1},
                          Case{21, "winstreak.widget.level", -1}}) {
        // The level changes after the widget was initialized, so the hint has to be worked out on
        // each call.
        progression->Level = c.level;
        const auto hint = widget->LockedHint();
        EXPECT_EQ(hint.Key(), c.key) << c.level;
        ASSERT_EQ(hint.Parameters().size(), 1u);
        EXPECT_EQ(hint.Parameters()[0], Core::Interface::Localization::LocalizationParameter(c.missing))
            << c.level;
    }
    widget->OnClick();
    EXPECT_TRUE(windows.empty());
}

TEST_F(WinstreakWidgetTest, AnUnstartedWidgetOpensTheWelcomeWindowWhoseStartOpensTheLadder) {
    auto model = Make(Config(Segment("a", {3})));
    auto widget = Widget(model);
    EXPECT_EQ(states->State(), "active");
    EXPECT_EQ(Badge(), "!");
    widget->OnClick();
    ASSERT_EQ(windows.size(), 1u);
    auto welcome = std::dynamic_pointer_cast<WinstreakWelcomeWindowModel>(windows[0]);
    ASSERT_NE(welcome, nullptr);
    // A window opened by a click is not marked as coming from the queue.
    EXPECT_FALSE(welcome->FromQueue);
    // The window's start from the widget: the event starts with the source "welcome".
    model->Start("welcome", true);
    EXPECT_EQ(states->State(), "started");
    EXPECT_FALSE(animator->GetBool(WinstreakWidget::LOCKED));
    // The list keeps the welcome window at index 0, so the ladder window is the second entry.
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_NE(std::dynamic_pointer_cast<WinstreakMainScreenModel>(windows[1]), nullptr);
    const auto displays = Events("winstreak_display");
    // Two windows were opened, yet one display event is expected.
    ASSERT_EQ(displays.size(), 1u);
    EXPECT_EQ(Param(displays[0], "source"), "welcome");
    CloseWindows();
}

TEST_F(WinstreakWidgetTest, ProgressPlaysOnceFromTheLastShownValue) {
    auto model = Make(Config(Segment("a", {4, 4, 4, 4})));
    model->Start("test", false);
    // Half of the first checkpoint was shown last. The record now stands at checkpoint 2 with 1
    // win of 4, which is 2 + 1/4 = 2.25, so the bar has to run through two checkpoint ends to
    // catch up.
    model->Record()->SetProgressVisual(0.5f);
    model->Record()->SetCurrentCheckpoint(2);
    model->Record()->SetCurrentStreak(1);
    auto widget = Widget(model);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.5f);

    widget->OnTransitionEnd();
    EXPECT_FLOAT_EQ(model->Record()->ProgressVisual(), 2.25f) << "stored before it plays";
    // Before any frame is stepped the bar already holds the fraction of the target, 2.25 - 2 =
    // 0.25.
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.25f);
    std::vector<std::string> badges;
    int fullBars = 0, punches = 0;
    bool wasFull = false, wasPunched = false;
    float largest = 0.f;
    // Two hundred frames at 1/60 s give about 3.3 seconds, enough for the whole run to finish and
    // the face to settle.
    for (int frame = 0; frame < 200; ++frame) {
        loop.Step(1.f / 60.f);
        const bool full = fill->FillAmount() >= 0.999f;
        // Counts only the step from not full to full, so a bar that stays full for several frames
        // counts once. The punches below are counted the same way, with 1.05 as the threshold
        // above the resting scale of 1.
        if (full && !wasFull) ++fullBars;
        wasFull = full;
        const auto scale = face->GetTransform()->LocalScale();
        EXPECT_FLOAT_EQ(scale.x, scale.y);
        largest = std::max(largest, scale.x);
        const bool punched = scale.x > 1.05f;
        if (punched && !wasPunched) ++punches;
        wasPunched = punched;
        // Adds a badge only when it differs from the last one, which reduces 200 samples to the
        // order of changes.
        if (badges.empty() || badges.back() != Badge()) badges.push_back(Badge());
    }
    EXPECT_EQ(fullBars, 2);
    EXPECT_EQ(punches, 2) << "the face punches as each checkpoint fills";
    EXPECT_LT(largest, 1.13f);
    EXPECT_FLOAT_EQ(face->GetTransform()->LocalScale().x, 1.f) << "and is back at rest";
    EXPECT_EQ(badges, (std::vector<std::string>{"hidden", "1", "2"}));
    EXPECT_NEAR(fill->FillAmount(), 0.25f, 1e-4f);

    // Shown once: the same progress moves nothing.
    fill->SetFillAmount(0.9f);
    // The stored value is already 2.25, so nothing is left to play. The 0.9 set above matches
    // neither the old nor the new fill, so a replay would overwrite it and show up below.
    widget->OnTransitionEnd();
    loop.StepFrames(30);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.9f);
    EXPECT_EQ(Badge(), "2");
}

}  // namespace
}  // namespace Game::Winstreak::Testing
