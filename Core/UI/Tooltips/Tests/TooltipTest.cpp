/*
 * Tests the choice of a tooltip's side, the tooltip model's contents, and the controller that
 * shows one tooltip at a time. The side cases call ResolveTooltipSide directly with viewport
 * points. The controller tests place a 120-unit target on a 1080 x 1920 canvas with Aim, show a
 * model for it, and step the loop until the model's own show or hide tasks finish. Frame limits
 * matter here: several tests rely on them being shorter than the three-second timeout, to tell one
 * cause of closing from another.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Core/Common/Base/ArgumentException.h"
#include "Core/Events/ContainerContext.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventLayer.h"
#include "Core/Events/EventMembers.h"
#include "Core/Events/EventOf.h"
#include "Core/UI/Base/ClickHandler.h"
#include "Core/UI/Testing/UITesting.h"
#include "Core/UI/Testing/WindowTesting.h"
#include "Core/UI/Tooltips/Tooltip.h"
#include "Core/UI/Tooltips/TooltipContentButton.h"
#include "Core/UI/Tooltips/TooltipContentButtonInjection.h"
#include "Core/UI/Tooltips/TooltipContentTextInjection.h"
#include "Core/UI/Tooltips/TooltipController.h"
#include "Core/UI/Tooltips/TooltipModel.h"
#include "Core/UI/Tooltips/TooltipTemplates.h"
#include "Core/UI/Tooltips/TooltipTextButton.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/Button.h"

namespace {

using namespace UITesting;
using Core::UI::TooltipModel;
using Core::UI::TooltipPosition;
using Engine::Scene::Vec2;

// One row of the table: the requested position and the target's viewport point, then the side
// expected. The name becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores.
struct Side {
    const char* name;
    TooltipPosition position;
    Vec2 viewport;
    TooltipPosition side;
};

class TooltipSideTest : public ::testing::TestWithParam<Side> {};

TEST_P(TooltipSideTest, TheSideFollowsTheTargetsPlaceOnTheScreen) {
    EXPECT_EQ(Core::UI::ResolveTooltipSide(GetParam().position, GetParam().viewport), GetParam().side);
}

// In these rows Auto looks at x first: 0.1 opens right, and 0.9 opens left even at height 0.7. In
// the middle the height decides, with y counted upwards, so 0.7 opens below. The two restricted
// modes keep to their axis: AutoVertical at x 0.1 still opens below.
INSTANTIATE_TEST_SUITE_P(
    Cases, TooltipSideTest,
    ::testing::Values(
        Side{"AutoNearTheLeftEdgeOpensRight", TooltipPosition::Auto, {0.1f, 0.5f}, TooltipPosition::Right},
        Side{"AutoInTheUpperMiddleOpensBelow", TooltipPosition::Auto, {0.5f, 0.7f}, TooltipPosition::Below},
        Side{"AutoInTheLowerMiddleOpensAbove", TooltipPosition::Auto, {0.5f, 0.3f}, TooltipPosition::Above},
        Side{"AutoNearTheRightEdgeOpensLeft", TooltipPosition::Auto, {0.9f, 0.7f}, TooltipPosition::Left},
        Side{"AutoHorizontalInTheMiddleOpensRight",
             TooltipPosition::AutoHorizontal,
             {0.5f, 0.7f},
             TooltipPosition::Right},
        Side{"AutoVerticalNearTheLeftOpensBelow",
             TooltipPosition::AutoVertical,
             {0.1f, 0.7f},
             TooltipPosition::Below},
        Side{"AFixedSideStays", TooltipPosition::Left, {0.1f, 0.5f}, TooltipPosition::Left}),
    [](const ::testing::TestParamInfo<Side>& info) { return std::string(info.param.name); });

// The cast makes a value that no enumerator has. A try block is used rather than EXPECT_THROW so
// that the message can be checked for the offending number.
TEST(TooltipSideTest, AValueOutsideTheEnumerationIsRefused) {
    try {
        Core::UI::ResolveTooltipSide(static_cast<TooltipPosition>(9), {0.5f, 0.5f});
        FAIL() << "no error";
    } catch (const Core::Common::ArgumentException& error) {
        EXPECT_NE(std::string(error.what()).find("Unexpected position: 9"), std::string::npos)
            << error.what();
    }
}

TEST(TooltipModelTest, TextContentsAreNumberedInTheOrderAdded) {
    auto model = TooltipModel::CreateTextTooltip(Core::UI::TooltipParameters(nullptr), "tip.first");
    model->AddContentText("tip.second");
    ASSERT_EQ(model->Injections().size(), 2u);
    EXPECT_EQ(model->Injections()[0]->InstanceID(), "text_0");
    EXPECT_EQ(model->Injections()[1]->InstanceID(), "text_1");
    EXPECT_EQ(model->Injections()[0]->Order(), 0);
    EXPECT_EQ(model->Injections()[1]->Order(), 1);
    EXPECT_EQ(model->ViewAddress(), TooltipModel::TextTooltipAddress);
    // Built separately with the same texts, so equality must come from the contents and not from
    // shared objects. The last check leaves out the second text: a matching beginning is not
    // enough.
    auto same = TooltipModel::CreateTextTooltip(Core::UI::TooltipParameters(nullptr), "tip.first");
    same->AddContentText("tip.second");
    EXPECT_TRUE(model->ContentEquals(*same));
    EXPECT_FALSE(model->ContentEquals(
        *TooltipModel::CreateTextTooltip(Core::UI::TooltipParameters(nullptr), "tip.first")));
}

// Carries nothing but its type string. The controller test below closes a tooltip with it, which
// shows that the type string is what the controller reacts to, not the event's class.
class WindowShown final : public Core::Events::EventOf<WindowShown> {
public:
    explicit WindowShown(std::string type) : EventOf(std::move(type)) {}
    static void DescribeMembers(Core::Events::EventMembers<WindowShown>&) {}
};

class TooltipControllerTest : public ::testing::Test, public UIFixture {
protected:
    // Both anchors sit on one corner, so the size delta is the target's real size, 120 x 120,
    // whatever the size of the parent. The canvas is placed before the target is added, and the
    // step lets a frame pass before a test measures anything.
    TooltipControllerTest() {
        tooltips = container->Resolve<Core::UI::TooltipController>();
        Core::UI::TooltipTemplates::Register();
        Core::Events::ContainerContext::Instance().Setup(*container);
        // The screen-space canvas covers the 1080 x 1920 screen.
        canvas->GetComponent<Engine::UI::Canvas>()->UpdatePlacement();
        auto object = Engine::Scene::GameObject::CreateUI("Button", canvas->GetGameObject());
        target = object->GetRectTransform();
        target->SetAnchorMin({0.f, 0.f});
        target->SetAnchorMax({0.f, 0.f});
        target->SetSizeDelta({120.f, 120.f});
        loop.Step();
    }
    ~TooltipControllerTest() override { Engine::Runtime::Time::SetTimeScale(1.f); }

    // Puts the target's centre at that viewport point.
    void Aim(Vec2 viewport) { target->SetPosition({viewport.x * 1080.f, viewport.y * 1920.f, 0.f}); }
    // Waits up to 120 frames for the entrance to end. IsCompleted says nothing about how it ended,
    // so a test that cares about the outcome checks IsCompletedSuccessfully as well.
    std::shared_ptr<TooltipModel> Open(TooltipPosition position = TooltipPosition::Auto) {
        auto model = TooltipModel::CreateTextTooltip(target, "tip.text", position);
        tooltips->Show(model);
        EXPECT_TRUE(loop.StepUntil([&] { return model->ShowCompletion().IsCompleted(); }, 120));
        return model;
    }
    // The loop returns at its first pass: it yields the first tooltip found under the canvas, or
    // null when there is none.
    std::shared_ptr<Core::UI::Tooltip> View() const {
        for (auto& tooltip : canvas->GetGameObject()->GetComponentsInChildren<Core::UI::Tooltip>())
            return tooltip;
        return nullptr;
    }
    // Steps the loop itself, so game time moves on while it waits. False means the hide had not
    // completed within that many frames.
    bool Closed(const std::shared_ptr<TooltipModel>& model, int frames = 120) {
        return loop.StepUntil([&] { return model->HideCompletion().IsCompleted(); }, frames);
    }

    std::shared_ptr<Core::UI::TooltipController> tooltips;
    // Tests may reset this: the close-callback test gives it up so that the fixture does not keep
    // the target alive.
    std::shared_ptr<Engine::Scene::RectTransform> target;
};

TEST_F(TooltipControllerTest, AnAutoTooltipOpensBesideItsTargetOnTheSideWithRoom) {
    Aim({0.1f, 0.5f});
    auto model = Open();
    ASSERT_TRUE(model->ShowCompletion().IsCompletedSuccessfully());
    auto view = View();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Side(), TooltipPosition::Right);
    auto corners = view->Root()->WorldCorners();
    // The centre is at 0.1 * 1080 = 108 and half the width is 60, so the bubble's left edge is
    // expected at 168.
    EXPECT_NEAR(corners[0].x, 0.1f * 1080.f + 60.f, 1.f) << "the bubble starts at the target's right edge";
    EXPECT_EQ(tooltips->Current(), model);
    // The first tooltip has to be gone before the next Open: showing one for the same target while
    // it is still up would close it and open none.
    tooltips->Hide();
    ASSERT_TRUE(Closed(model));
    Aim({0.5f, 0.7f});
    Open();
    EXPECT_EQ(View()->Side(), TooltipPosition::Below);
}

TEST_F(TooltipControllerTest, TheBubbleShiftsInsideTheScreenAndTheArrowStaysOverTheTarget) {
    Aim({0.02f, 0.5f});
    auto model = Open(TooltipPosition::Above);
    loop.Step();
    auto view = View();
    auto corners = view->Root()->WorldCorners();
    EXPECT_GE(corners[0].x, -0.5f) << "the bubble does not leave the screen on the left";
    // Centred on the target at x 21.6, a 640-unit bubble would start at 21.6 - 320 = -298.4, so it
    // has to be moved right and the offset must be positive.
    EXPECT_GT(view->Offset().x, 0.f);
    std::shared_ptr<Engine::Scene::RectTransform> arrow;
    for (auto& rect : view->Root()->GetGameObject()->GetComponentsInChildren<Engine::Scene::RectTransform>())
        if (rect->Name() == "ArrowBottom") arrow = rect;
    ASSERT_NE(arrow, nullptr) << "the bottom arrow points down at the target";
    // The target (x 21.6) lies left of the bubble's reach: the arrow stops 50 units inside
    // its 640-unit side.
    EXPECT_NEAR(arrow->AnchoredPosition().x, -270.f, 0.5f);
    EXPECT_NEAR(arrow->AnchoredPosition().y, 0.f, 1e-3f);
    EXPECT_TRUE(NothingLogged());
}

TEST_F(TooltipControllerTest, TappingTheSameTargetAgainClosesItsTooltipAndOpensNone) {
    Aim({0.5f, 0.7f});
    auto first = Open();
    auto again = TooltipModel::CreateTextTooltip(target, "tip.text", TooltipPosition::Auto);
    // Show works as a toggle for a target whose tooltip is open. The new model never gets a view,
    // so its show task ends as cancelled and nobody awaiting it is left hanging.
    tooltips->Show(again);
    ASSERT_TRUE(Closed(first));
    EXPECT_TRUE(again->ShowInitiation().IsCanceled()) << "the second model is destroyed";
    EXPECT_EQ(tooltips->Current(), nullptr);
}

TEST_F(TooltipControllerTest, ATooltipOfAnotherTargetReplacesTheOldOne) {
    Aim({0.5f, 0.7f});
    auto first = Open();
    auto button = Engine::Scene::GameObject::CreateUI("Other", canvas->GetGameObject())->GetRectTransform();
    button->SetPosition({540.f, 600.f, 0.f});
    auto other = TooltipModel::CreateTextTooltip(button, "tip.other", TooltipPosition::Auto);
    tooltips->Show(other);
    ASSERT_TRUE(Closed(first));
    // The new entrance is awaited after the old tooltip has closed, and Current must then be the
    // new model: the old one's closing must not clear it.
    ASSERT_TRUE(loop.StepUntil([&] { return other->ShowCompletion().IsCompleted(); }, 120));
    EXPECT_EQ(tooltips->Current(), other);
}

TEST_F(TooltipControllerTest, ItClosesThreeSecondsAfterItsEntranceButNeverWhileTimeStands) {
    Aim({0.5f, 0.7f});
    auto model = Open();
    loop.StepFrames(170);  // 2.83 s
    EXPECT_FALSE(model->HideInitiation().IsCompleted());
    // At 60 frames a second this allows until about 3.8 s after the entrance, enough for the
    // timeout and the fade.
    EXPECT_TRUE(Closed(model, 60)) << "it fades out from 3 s on";

    auto paused = Open();
    Engine::Runtime::Time::SetTimeScale(0.f);
    // 600 frames would be 10 s of running time, far beyond the timeout, so a timer that ignored
    // the time scale would have closed the tooltip.
    loop.StepFrames(600);
    EXPECT_FALSE(paused->HideInitiation().IsCompleted()) << "a paused game holds the timeout";
    Engine::Runtime::Time::SetTimeScale(1.f);
    // 240 frames are 4 s, room for a full three-second timeout in case none of it had passed
    // before the pause.
    EXPECT_TRUE(Closed(paused, 240));
}

TEST_F(TooltipControllerTest, ItsCallerOrAWindowStartingToShowClosesIt) {
    Aim({0.5f, 0.7f});
    auto model = Open();
    model->Parameters().TimeoutCompletionSource->TrySetResult();
    // 40 frames are about 0.67 s, well short of the three-second timeout, so the tooltip can only
    // pass by closing for the reason under test. The same limit serves the window event below.
    EXPECT_TRUE(Closed(model, 40));
    auto second = Open();
    dispatcher->Dispatch(WindowShown("WindowEvent.SHOW_INITIATION"));
    EXPECT_TRUE(Closed(second, 40));
}

TEST_F(TooltipControllerTest, ACloseCallbackThatDestroysTheTargetWithTheControllerAsOnlyHolder) {
    Aim({0.5f, 0.7f});
    // A weak reference, so neither the test nor the callback that captures it keeps the target
    // alive.
    std::weak_ptr<Engine::Scene::RectTransform> watch = target;
    auto model = TooltipModel::CreateTextTooltip(target, "tip.text", TooltipPosition::Auto);
    target.reset();
    model->CloseCallback = [watch] {
        // The lock holds the transform while its object is being destroyed, and a target that has
        // already gone is skipped.
        if (auto gone = watch.lock()) Engine::Scene::DestroyImmediate(gone->GetGameObject());
    };
    // Moved in, so the test keeps neither the model nor the target; hiding must then survive the
    // callback destroying the target in the middle of the controller's work.
    tooltips->Show(std::move(model));
    loop.StepFrames(30);
    tooltips->Hide();
    loop.StepFrames(60);
    EXPECT_EQ(tooltips->Current(), nullptr);
    // Either outcome will do: the transform has been freed, or something still holds it but its
    // object is destroyed.
    EXPECT_TRUE(watch.expired() || !Engine::Scene::IsAlive(watch.lock()));
}

TEST_F(TooltipControllerTest, ATooltipButtonOpensItsTextTooltipAndASecondTapClosesIt) {
    Aim({0.5f, 0.7f});
    auto button = target->GetGameObject()->AddComponent<Core::UI::TooltipTextButton>();
    button->SetText("tip.button");
    button->SetPosition(TooltipPosition::Above);
    // The component was added by hand, not made by the container, so it is injected explicitly
    // before the first click needs its services.
    container->Inject(button);
    target->GetGameObject()->GetComponent<Engine::UI::Button>()->OnClick().Invoke();
    ASSERT_TRUE(loop.StepUntil([&] { return tooltips->Current() != nullptr; }, 60));
    auto model = tooltips->Current();
    EXPECT_EQ(model->Parameters().Position, TooltipPosition::Above) << "the button's own parameters";
    ASSERT_TRUE(loop.StepUntil([&] { return model->ShowCompletion().IsCompleted(); }, 120));
    // The second click takes the same route as the first; with the tooltip for this target still
    // open, it ends in the controller's toggle.
    target->GetGameObject()->GetComponent<Engine::UI::Button>()->OnClick().Invoke();
    EXPECT_TRUE(Closed(model, 60));
}

TEST_F(TooltipControllerTest, AButtonContentRunsItsCallbackAndAReusedButtonForgetsTheOldOne) {
    Aim({0.5f, 0.7f});
    int clicks = 0;
    auto model = TooltipModel::CreateTextTooltip(target, "tip.text", TooltipPosition::Auto);
    // The tap closes the tooltip that holds the button.
    model->AddContent(std::make_shared<Core::UI::TooltipContentButtonInjection>(
        "tip.go",
        [&] {
            ++clicks;
            tooltips->Hide();
        },
        1));
    tooltips->Show(model);
    ASSERT_TRUE(loop.StepUntil([&] { return model->ShowCompletion().IsCompleted(); }, 120));
    auto button = View()->GetGameObject()->GetComponentInChildren<Core::UI::TooltipContentButton>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Injection()->InstanceID(), "button");
    button->GetComponent<Core::UI::ClickHandler>()->OnClickHandler();
    EXPECT_EQ(clicks, 1);
    ASSERT_TRUE(Closed(model));

    auto silent = TooltipModel::CreateTextTooltip(target, "tip.text", TooltipPosition::Below);
    // Same kind of content with a null callback: a button view taken over from the first tooltip
    // must drop the action it had then.
    silent->AddContent(std::make_shared<Core::UI::TooltipContentButtonInjection>("tip.go", nullptr, 1));
    tooltips->Show(silent);
    ASSERT_TRUE(loop.StepUntil([&] { return silent->ShowCompletion().IsCompleted(); }, 120));
    auto again = View()->GetGameObject()->GetComponentInChildren<Core::UI::TooltipContentButton>();
    ASSERT_NE(again, nullptr);
    again->GetComponent<Core::UI::ClickHandler>()->OnClickHandler();
    // The old action would have left two traces: clicks at 2 and the tooltip hidden. So Current is
    // checked too.
    EXPECT_EQ(clicks, 1) << "no callback, no action of the earlier tooltip";
    EXPECT_EQ(tooltips->Current(), silent);
}

TEST_F(TooltipControllerTest, TheBubbleIsCappedByTheMaximaOfEachShowAndPlaysItsSound) {
    auto sounds = std::make_shared<WindowTesting::Sounds>();
    container->Bind<Core::Interface::Audio::IAudioManager>().FromInstance(sounds);
    Aim({0.5f, 0.7f});
    // Both maxima lie below the bubble's uncapped 640 x 168, so width and height are each cut.
    auto narrow = TooltipModel::CreateTextTooltip(
        Core::UI::TooltipParameters(target, TooltipPosition::Below, 400, 120), "tip.text");
    tooltips->Show(narrow);
    ASSERT_TRUE(loop.StepUntil([&] { return narrow->ShowCompletion().IsCompleted(); }, 120));
    auto view = View();
    EXPECT_FLOAT_EQ(view->Root()->SizeDelta().x, 400.f);
    EXPECT_FLOAT_EQ(view->Root()->SizeDelta().y, 120.f);
    EXPECT_TRUE(sounds->played.empty()) << "the kit's bubble has no sound";
    // Set on the view after its first show, so it is the next show of this same bubble that plays
    // it.
    view->SetSoundShow(Core::Interface::Audio::AudioReference("pop"));
    tooltips->Hide();
    ASSERT_TRUE(Closed(narrow));

    // The defaults: 1200 wide at most, no height limit.
    auto wide = Open(TooltipPosition::Below);
    ASSERT_EQ(View(), view) << "the pooled bubble again";
    // Back at its uncapped size: the 400 x 120 limits belonged to the earlier show and must not
    // stay with the pooled bubble.
    EXPECT_FLOAT_EQ(view->Root()->SizeDelta().x, 640.f);
    EXPECT_FLOAT_EQ(view->Root()->SizeDelta().y, 168.f);
    // Exactly one entry: the sound plays once for the second show, and hiding the first tooltip
    // added nothing.
    EXPECT_EQ(sounds->played, (std::vector<std::string>{"pop"}));
}

}  // namespace
