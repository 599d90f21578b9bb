/*
 * Shows the tutorial's text, swipe and trick hints through their controllers and checks which view
 * each model gets and how that view follows it. A test creates a model, passes it to a controller,
 * waits for the model's show task and then finds the view under the canvas. Swipe hints get the
 * closest look: they turn as soon as their model changes, unsubscribe when hidden or destroyed,
 * and fade while the screen is pressed. Input is a process-wide singleton, which the fixture
 * resets on both sides of each test and attaches to the test's loop.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Core/UI/Testing/UITesting.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Game/Quillon/Hints/CoreTutorialHintController.h"
#include "Game/Quillon/Hints/TrickHintController.h"
#include "Game/Quillon/Hints/TrickHintNotice.h"
#include "Game/Quillon/Hints/TrickHintNoticeModel.h"
#include "Game/Quillon/Hints/TutorialHint.h"
#include "Game/Quillon/Hints/TutorialHintModel.h"
#include "Game/Quillon/Hints/TutorialSwipeHint.h"
#include "Game/Quillon/Hints/TutorialSwipeHintModel.h"
#include "Game/Quillon/UI/Notices/TutorialNoticeTemplates.h"

namespace {

using namespace UITesting;
using Game::Interface::Quillon::Direction;
using Game::Quillon::CoreTutorialHintController;
using Game::Quillon::TrickHintController;
using Game::Quillon::TrickHintNotice;
using Game::Quillon::TrickHintNoticeModel;
using Game::Quillon::TutorialHint;
using Game::Quillon::TutorialHintModel;
using Game::Quillon::TutorialHintType;
using Game::Quillon::TutorialSwipeHint;
using Game::Quillon::TutorialSwipeHintModel;

constexpr float Frame = 0.016f;

// An angle in [0, 360), however the rotation reads it back.
float Degrees(float angle) {
    // fmod keeps the sign, so -90 stays -90 and becomes 270 below. Values within a thousandth
    // below zero are left alone, or rounding noise around 0 would jump to almost 360.
    const float turned = std::fmod(angle, 360.f);
    return turned < -1e-3f ? turned + 360.f : turned;
}

class TutorialNoticeTest : public ::testing::Test, public UIFixture {
protected:
    // Templates are registered before a hint can be shown. Input is cleared and then attached to
    // the loop, so events queued by a test are handled as the loop steps.
    TutorialNoticeTest() {
        Game::Quillon::TutorialNoticeTemplates::Register();
        hints = container->Instantiate<CoreTutorialHintController>();
        tricks = container->Instantiate<TrickHintController>();
        Engine::Input::Input::Instance().Reset();
        Engine::Input::Input::Instance().AttachToLoop();
    }
    ~TutorialNoticeTest() override { Engine::Input::Input::Instance().Reset(); }

    // Looks through inactive views as well and takes the last one found, or null if there is none.
    template <class V>
    std::shared_ptr<V> View() const {
        auto views = canvas->GetGameObject()->GetComponentsInChildren<V>(true);
        return views.empty() ? nullptr : views.back();
    }
    // Waits until the hint is fully shown before looking for its view. A failed wait is recorded
    // without stopping the test, so callers check the returned view.
    std::shared_ptr<TutorialSwipeHint> ShowSwipe(const std::shared_ptr<TutorialSwipeHintModel>& model) {
        hints->Show(model);
        EXPECT_TRUE(Finish(model->ShowCompletion()));
        return View<TutorialSwipeHint>();
    }

    std::shared_ptr<CoreTutorialHintController> hints;
    std::shared_ptr<TrickHintController> tricks;
};

// The text notices of the level: which template a model takes and where its panel rests.
struct TextCase {
    // Also becomes the suffix of the generated test name, so it must be unique and hold only
    // letters, digits and underscores.
    const char* name;
    // A factory rather than a finished model, so each model is created inside its own test.
    std::function<std::shared_ptr<Core::UI::NoticeModel>(const std::string& key)> make;
    // Selects the controller and the view class, and must agree with the type that make returns,
    // because the casts in the test are not checked.
    bool trick;
    const char* address;
    // The vertical anchor of the text's parent: 1 is the top edge of the screen area, 0 the
    // bottom.
    float anchorY;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of its raw bytes.
void PrintTo(const TextCase& param, std::ostream* out) {
    *out << param.name;
}

class TutorialTextNoticeTest : public TutorialNoticeTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(TutorialTextNoticeTest, TakesItsTemplateAndShowsTheModelsKey) {
    const auto& param = GetParam();
    auto model = param.make("tutorial.hint.level1");
    // The template address follows from the model alone and is known before anything is shown.
    EXPECT_EQ(model->ViewAddress(), param.address);
    if (param.trick)
        tricks->Show(std::static_pointer_cast<TrickHintNoticeModel>(model));
    else
        hints->Show(std::static_pointer_cast<TutorialHintModel>(model));
    ASSERT_TRUE(Finish(model->ShowCompletion()));

    std::shared_ptr<Core::Localization::LocalizationModule> text;
    if (param.trick) {
        auto view = View<TrickHintNotice>();
        ASSERT_TRUE(view);
        text = view->Text();
    } else {
        auto view = View<TutorialHint>();
        ASSERT_TRUE(view);
        text = view->Text();
    }
    ASSERT_TRUE(text);
    EXPECT_EQ(text->Key(), "tutorial.hint.level1");
    // The anchor belongs to the panel around the text, so the check goes to the text's parent.
    auto slot = text->GetGameObject()->Parent()->GetRectTransform();
    EXPECT_FLOAT_EQ(slot->AnchorMin().y, param.anchorY);
    EXPECT_TRUE(NothingLogged());
}

INSTANTIATE_TEST_SUITE_P(
    Notices, TutorialTextNoticeTest,
    ::testing::Values(
        TextCase{"Top",
                 [](const std::string& key) {
                     return std::make_shared<TutorialHintModel>(key, TutorialHintType::Top);
                 },
                 false, TutorialHintModel::TopAddress, 1.f},
        TextCase{"Bottom",
                 [](const std::string& key) {
                     return std::make_shared<TutorialHintModel>(key, TutorialHintType::Bottom);
                 },
                 false, TutorialHintModel::BottomAddress, 0.f},
        // A settings asset may hold any number: only Top picks the top template.
        TextCase{"OtherValue",
                 [](const std::string& key) {
                     return std::make_shared<TutorialHintModel>(key, static_cast<TutorialHintType>(7));
                 },
                 false, TutorialHintModel::BottomAddress, 0.f},
        TextCase{"Trick", [](const std::string& key) { return std::make_shared<TrickHintNoticeModel>(key); },
                 true, TrickHintNoticeModel::Address, 0.f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TutorialSwipeHintModelTest, RaisesOnlyWhenTheDirectionChanges) {
    TutorialSwipeHintModel none(Direction::None);
    EXPECT_EQ(none.Direction(), Direction::None);
    TutorialSwipeHintModel model(Direction::Up);
    int raised = 0;
    model.OnDirectionChanged.Add([&] { ++raised; });
    // Setting the direction it already has raises nothing. Of the two Left calls that follow only
    // the first is a change, so the count ends at 1.
    model.SetDirection(Direction::Up);
    EXPECT_EQ(raised, 0);
    model.SetDirection(Direction::Left);
    model.SetDirection(Direction::Left);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(model.Direction(), Direction::Left);
}

TEST_F(TutorialNoticeTest, ASwipeHintTurnsAtOnceWhileShownAndLetsGoOfItsModelWhenHidden) {
    auto model = std::make_shared<TutorialSwipeHintModel>(Direction::Left);
    auto view = ShowSwipe(model);
    ASSERT_TRUE(view);
    auto states = view->DirectionState();
    ASSERT_TRUE(states);
    // The arrow is the first child of the state container; the test reads its rotation and
    // visibility directly.
    auto arrow = states->GetGameObject()->GetTransform()->GetChild(0);
    EXPECT_EQ(states->State(), "Left");
    EXPECT_TRUE(arrow->GetGameObject()->ActiveSelf());
    EXPECT_NEAR(Degrees(arrow->LocalEulerAngles().z), 90.f, 1e-2f);

    // No frame between: the shown hint turns with the model.
    model->SetDirection(Direction::Down);
    EXPECT_EQ(states->State(), "Down");
    // Degrees() turns -180 into 180, so either reading of a half turn passes.
    EXPECT_NEAR(std::abs(Degrees(arrow->LocalEulerAngles().z) - 180.f), 0.f, 1e-2f);
    model->SetDirection(Direction::None);
    EXPECT_EQ(states->State(), "None");
    EXPECT_FALSE(arrow->GetGameObject()->ActiveSelf());
    // Leaves the view on Right before it is hidden, so that a later change to Up would be
    // noticeable if it still got through.
    model->SetDirection(Direction::Right);

    hints->Hide(model);
    ASSERT_TRUE(Finish(model->HideCompletion()));
    // Checked after the hide has completed: the view has removed its handler, and the model can
    // change without touching it.
    EXPECT_EQ(model->OnDirectionChanged.Count(), 0u);
    model->SetDirection(Direction::Up);
    EXPECT_EQ(states->State(), "Right");

    // The next swipe hint, in whichever view the pool gives it, follows only its own model.
    auto next = std::make_shared<TutorialSwipeHintModel>(Direction::Down);
    auto nextView = ShowSwipe(next);
    ASSERT_TRUE(nextView);
    // The old model is still alive and changes again. A subscription left over in a reused view
    // would turn the new hint to Left.
    model->SetDirection(Direction::Left);
    EXPECT_EQ(nextView->DirectionState()->State(), "Down");
    next->SetDirection(Direction::Up);
    EXPECT_EQ(nextView->DirectionState()->State(), "Up");
    EXPECT_TRUE(NothingLogged());
}

TEST_F(TutorialNoticeTest, ASwipeHintDestroyedByAnEarlierHandlerOfItsModelIsNotTouched) {
    auto model = std::make_shared<TutorialSwipeHintModel>(Direction::Up);
    // Added before the view subscribes, so it runs first.
    std::weak_ptr<Engine::Scene::GameObject> viewObject;
    // The weak pointer is empty until the view has been found, so this handler does nothing while
    // the hint is being shown.
    model->OnDirectionChanged.Add([&] {
        if (auto object = viewObject.lock()) Engine::Scene::DestroyImmediate(object);
    });
    auto view = ShowSwipe(model);
    ASSERT_TRUE(view);
    viewObject = view->GetGameObject();
    // The test's own strong reference goes first, so it does not keep the view alive through its
    // destruction.
    view.reset();
    // The first handler destroys the view in the middle of this raise. The view's handler, next in
    // line, must then be skipped.
    model->SetDirection(Direction::Right);
    // The object may be freed already, or still be held somewhere but marked as destroyed; both
    // are accepted.
    EXPECT_TRUE(viewObject.expired() || !Engine::Scene::IsAlive(viewObject.lock()));
    // Only the test's own handler is left, so the view removed its subscription as it was
    // destroyed.
    EXPECT_EQ(model->OnDirectionChanged.Count(), 1u);
    model->SetDirection(Direction::Left);
    loop.Step(Frame);
}

// A way to press and release, with the opacity the hint should have in between: 0 for hidden, 1
// for unaffected.
struct PressCase {
    const char* name;
    std::function<void(Engine::Input::Input&)> press;
    std::function<void(Engine::Input::Input&)> release;
    float alphaWhilePressed;
};

void PrintTo(const PressCase& param, std::ostream* out) {
    *out << param.name;
}

class SwipeHintPressTest : public TutorialNoticeTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(SwipeHintPressTest, VanishesWhileTheScreenIsTouched) {
    auto& input = Engine::Input::Input::Instance();
    auto model = std::make_shared<TutorialSwipeHintModel>(Direction::Up);
    auto view = ShowSwipe(model);
    ASSERT_TRUE(view);
    auto group = view->Group();
    ASSERT_TRUE(group);
    // Sets the baseline: with nothing pressed the hint is fully opaque.
    loop.Step(Frame);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.f);

    GetParam().press(input);
    // Two frames give the queued event time to reach the input state and the hint time to read it.
    loop.Step(Frame);
    loop.Step(Frame);
    EXPECT_FLOAT_EQ(group->Alpha(), GetParam().alphaWhilePressed);

    GetParam().release(input);
    loop.Step(Frame);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.f);
}

// Down and up share the same finger id, so the release ends the touch that the press began.
Engine::Input::InputEvent Finger(Engine::Input::InputEvent::Kind kind) {
    auto event = Engine::Input::InputEvent::Make(kind);
    event.fingerId = 1;
    event.position = {100.f, 200.f};
    return event;
}

INSTANTIATE_TEST_SUITE_P(
    Presses, SwipeHintPressTest,
    ::testing::Values(PressCase{"Finger",
                                [](Engine::Input::Input& in) {
                                    in.Enqueue(Finger(Engine::Input::InputEvent::Kind::TouchDown));
                                },
                                [](Engine::Input::Input& in) {
                                    in.Enqueue(Finger(Engine::Input::InputEvent::Kind::TouchUp));
                                },
                                0.f},
                      // Not reported as a touch: the held button alone hides the hint.
                      PressCase{"PrimaryMouseButton",
                                [](Engine::Input::Input& in) {
                                    in.SetMouseAsTouch(false);
                                    in.Enqueue(Engine::Input::InputEvent::MousePress(10.f, 10.f, 0));
                                },
                                [](Engine::Input::Input& in) {
                                    in.Enqueue(Engine::Input::InputEvent::MouseRelease(10.f, 10.f, 0));
                                },
                                0.f},
                      PressCase{"SecondaryMouseButton",
                                [](Engine::Input::Input& in) {
                                    in.SetMouseAsTouch(false);
                                    // Button index 1 with touch emulation off: the hint stays
                                    // opaque, so a mouse press hides it only for index 0.
                                    in.Enqueue(Engine::Input::InputEvent::MousePress(10.f, 10.f, 1));
                                },
                                [](Engine::Input::Input& in) {
                                    in.Enqueue(Engine::Input::InputEvent::MouseRelease(10.f, 10.f, 1));
                                },
                                1.f}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// Scripts hand their hints over as the family's base model: each still gets its own view,
// and a view that does not take the model's class is refused at binding.
TEST_F(TutorialNoticeTest, HintsGivenAsTheBaseModelFindTheirViews) {
    // Declared as the base type on purpose, so the controller has to find the view from the
    // object's real class.
    std::shared_ptr<Core::UI::NoticeModel> swipe = std::make_shared<TutorialSwipeHintModel>(Direction::Up);
    hints->Show(swipe);
    ASSERT_TRUE(Finish(swipe->ShowCompletion()));
    EXPECT_TRUE(View<TutorialSwipeHint>());
    hints->Hide(swipe);
    ASSERT_TRUE(Finish(swipe->HideCompletion()));
    // The hide task can finish before the controller lets go of the notice. Waiting for it to be
    // empty, for at most 60 steps, keeps the next hint from meeting the old one.
    ASSERT_TRUE(loop.StepUntil([&] { return !hints->Current(); }, 60));

    std::shared_ptr<Core::UI::NoticeModel> text =
        std::make_shared<TutorialHintModel>("tutorial.hint.level1", TutorialHintType::Bottom);
    hints->Show(text);
    ASSERT_TRUE(Finish(text->ShowCompletion()));
    EXPECT_TRUE(View<TutorialHint>());
    EXPECT_TRUE(NothingLogged());
}
