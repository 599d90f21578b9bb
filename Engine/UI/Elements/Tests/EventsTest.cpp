/*
 * Follows events through a small tree of three levels: the order of callbacks from the root to the
 * target and back, ways to cut that path short, pointer capture, clicks, and elements removed
 * while an event is under way. Record makes a callback append its tag to the log of the Tree, so
 * one comparison checks both the order of the calls and that no others were made. Presses go in at
 * the panel, which finds the target by position, while a few events are sent straight to an
 * element.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Log/LogCapture.h"
#include "Engine/UI/Elements/Panel.h"

using namespace Engine::UI::Elements;
using Engine::Scene::Vec2;

namespace {

// root > outer (0..400) > inner (100..200 square)
struct Tree {
    Panel panel;
    std::shared_ptr<VisualElement> outer = Make<VisualElement>("outer");
    std::shared_ptr<VisualElement> inner = Make<VisualElement>("inner");
    std::vector<std::string> log;

    Tree() {
        panel.SetSize({400.f, 400.f});
        outer->Style().height = Length::Px(400.f);
        // Being absolute, inner takes no room in the flow. The point (150, 150) hits it, while
        // (350, 350) hits only outer.
        inner->Style().position = Position::Absolute;
        inner->Style().left = Length::Px(100.f);
        inner->Style().top = Length::Px(100.f);
        inner->Style().width = Length::Px(100.f);
        inner->Style().height = Length::Px(100.f);
        panel.Root()->Add(outer);
        outer->Add(inner);
    }
    template <class E>
    void Record(VisualElement& e, TrickleDown trickle, const std::string& tag) {
        // The callback keeps a pointer to this Tree and a copy of the tag, so the Tree must stay
        // in place while events are sent.
        e.RegisterCallback<E>([this, tag](E&) { log.push_back(tag); }, trickle);
    }
};

}  // namespace

TEST(EventsTest, APressTricklesFromTheRootThroughTheTargetAndBubblesBack) {
    Tree t;
    for (auto* e : {t.panel.Root().get(), t.outer.get(), t.inner.get()}) {
        // The bubbling callback is registered before the trickling one, so the expected order
        // cannot come from the order of registration.
        t.Record<PointerDownEvent>(*e, TrickleDown::No, e->Name() + " up");
        t.Record<PointerDownEvent>(*e, TrickleDown::Yes, e->Name() + " down");
    }
    EXPECT_TRUE(t.panel.PointerDown(0, 0, {150.f, 150.f}));
    EXPECT_EQ(t.log, (std::vector<std::string>{"root down", "outer down", "inner down", "inner up",
                                               "outer up", "root up"}));
}

TEST(EventsTest, StoppingAtTheTargetsTrickleDownKeepsItsBubblingCallbacksFromTheEvent) {
    Tree t;
    t.inner->RegisterCallback<ChangeEvent<int>>(
        [&](ChangeEvent<int>& e) {
            t.log.push_back("validate");
            // Stopping on the way down ends the path before it turns: neither the target's
            // bubbling callback nor the parent sees the event.
            e.StopPropagation();
            // Independent of the stop: this leaves a mark on the event that the sender can read
            // once SendEvent returns.
            e.PreventDefault();
        },
        TrickleDown::Yes);
    t.Record<ChangeEvent<int>>(*t.inner, TrickleDown::No, "listener");
    t.Record<ChangeEvent<int>>(*t.outer, TrickleDown::No, "parent");
    ChangeEvent<int> change;
    change.previousValue = 1;
    change.newValue = 9;
    t.inner->SendEvent(change);
    EXPECT_EQ(t.log, (std::vector<std::string>{"validate"}));
    EXPECT_TRUE(change.IsDefaultPrevented());

    // An immediate stop also ends the remaining callbacks of the same element.
    t.log.clear();
    t.outer->RegisterCallback<ClickEvent>([&](ClickEvent& e) {
        t.log.push_back("first");
        e.StopImmediatePropagation();
    });
    // Same element and same phase as the callback that stops, and registered after it, so it would
    // be the next to run.
    t.Record<ClickEvent>(*t.outer, TrickleDown::No, "second");
    ClickEvent click;
    t.outer->SendEvent(click);
    EXPECT_EQ(t.log, (std::vector<std::string>{"first"}));
}

TEST(EventsTest, ACapturedPointerFollowsItsElementAndCaptureLostIsRaised) {
    Tree t;
    // The capture is taken from within the press, for the pointer that made it, here 3.
    t.inner->RegisterCallback<PointerDownEvent>(
        [&](PointerDownEvent& e) { t.inner->CapturePointer(e.pointerId); });
    t.Record<PointerCaptureEvent>(*t.inner, TrickleDown::No, "inner captured");
    t.Record<PointerCaptureOutEvent>(*t.inner, TrickleDown::No, "inner lost");
    t.Record<PointerMoveEvent>(*t.inner, TrickleDown::No, "inner move");
    t.Record<PointerMoveEvent>(*t.outer, TrickleDown::No, "outer move");
    t.panel.PointerDown(3, 0, {150.f, 150.f});
    EXPECT_TRUE(t.inner->HasPointerCapture(3));
    t.panel.PointerMove(3, {350.f, 350.f});  // outside inner: still its
    // Another pointer over the same spot is not captured.
    t.panel.PointerMove(4, {350.f, 350.f});
    // The captured move goes to inner and bubbles on to outer, which makes two entries. Pointer 4
    // has outer as its target and adds one more.
    EXPECT_EQ(t.log, (std::vector<std::string>{"inner captured", "inner move", "outer move", "outer move"}));
    t.log.clear();
    // The capture passes over without a release in between. Inner is told of its loss; outer has
    // no recorder for capture events, so the log gets one entry.
    t.outer->CapturePointer(3);
    EXPECT_EQ(t.log, (std::vector<std::string>{"inner lost"}));
    EXPECT_EQ(t.panel.Capturing(3), t.outer.get());
    // Taking the capturing element out of the tree drops the capture.
    t.outer->RemoveFromHierarchy();
    EXPECT_EQ(t.panel.Capturing(3), nullptr);
}

TEST(EventsTest, AClickNeedsTheReleaseOverThePressedElementAndButtonsAreReported) {
    Tree t;
    std::vector<int> buttons;
    t.inner->RegisterCallback<ClickEvent>([&](ClickEvent& e) { buttons.push_back(e.button); });
    for (int button : {0, 1, 2}) {
        t.panel.PointerDown(0, button, {150.f, 150.f});
        // The release is 10 pixels away from the press but still within inner, so it makes a
        // click.
        t.panel.PointerUp(0, button, {160.f, 160.f});
    }
    // Pressed on inner and released over outer: inner gets no fourth click.
    t.panel.PointerDown(0, 0, {150.f, 150.f});
    t.panel.PointerUp(0, 0, {350.f, 350.f});
    EXPECT_EQ(buttons, (std::vector<int>{0, 1, 2}));
}

TEST(EventsTest, AThrowingCallbackIsLoggedAndTheNextOneRuns) {
    // Created before the click, so that it is there when the exception is logged.
    Engine::Log::LogCapture capture;
    Tree t;
    // The exception ends only this callback: the next one on the same element runs, and the event
    // still bubbles to the parent.
    t.inner->RegisterCallback<ClickEvent>([](ClickEvent&) { throw std::runtime_error("broken panel"); });
    t.Record<ClickEvent>(*t.inner, TrickleDown::No, "next");
    t.Record<ClickEvent>(*t.outer, TrickleDown::No, "parent");
    t.panel.PointerDown(0, 0, {150.f, 150.f});
    t.panel.PointerUp(0, 0, {150.f, 150.f});
    EXPECT_EQ(t.log, (std::vector<std::string>{"next", "parent"}));
    EXPECT_EQ(capture.Count("broken panel"), 1);
}

TEST(EventsTest, ACallbackMayDestroyItsNeighbourOrItsOwnElement) {
    Tree t;
    auto sibling = Make<VisualElement>("sibling");
    std::weak_ptr<VisualElement> weakSibling = sibling;
    // Moved in, so that the tree holds the only strong pointer and taking the element out destroys
    // it.
    t.outer->Add(std::move(sibling));
    std::weak_ptr<VisualElement> weakInner = t.inner;
    // The tree is the only owner of both.
    t.inner->RegisterCallback<ClickEvent>([&, w = weakSibling](ClickEvent&) {
        if (auto s = w.lock()) s->RemoveFromHierarchy();
        t.log.push_back("removed sibling");
    });
    t.inner->RegisterCallback<ClickEvent>([&](ClickEvent& e) {
        // Inner has no parent from here on, and yet outer gets the event next: the path does not
        // depend on the links as they are now.
        e.CurrentTarget()->RemoveFromHierarchy();
        t.log.push_back("removed self");
    });
    t.Record<ClickEvent>(*t.outer, TrickleDown::No, "outer");
    // The Tree's own pointer would keep inner alive. With it gone, the callback has to reach its
    // element through CurrentTarget.
    t.inner.reset();
    t.panel.PointerDown(0, 0, {150.f, 150.f});
    t.panel.PointerUp(0, 0, {150.f, 150.f});
    EXPECT_EQ(t.log, (std::vector<std::string>{"removed sibling", "removed self", "outer"}));
    EXPECT_TRUE(weakSibling.expired());
    EXPECT_TRUE(weakInner.expired());
    EXPECT_EQ(t.outer->ChildCount(), 0);
}

TEST(EventsTest, AManipulatorRegistersAndUnregistersOnItsTarget) {
    // The id returned on registering is what ties the two overrides together: without it the
    // callback could not be taken off again.
    struct Counter : Manipulator {
        int clicks = 0;
        VisualElement::CallbackId id = 0;
        void RegisterCallbacksOnTarget() override {
            id = Target()->RegisterCallback<ClickEvent>([this](ClickEvent&) { ++clicks; });
        }
        // Target() is still set while this runs and becomes null only once the removal is done.
        void UnregisterCallbacksFromTarget() override { Target()->UnregisterCallback(id); }
    };
    Tree t;
    auto counter = std::make_shared<Counter>();
    t.inner->AddManipulator(counter);
    t.panel.PointerDown(0, 0, {150.f, 150.f});
    t.panel.PointerUp(0, 0, {150.f, 150.f});
    t.inner->RemoveManipulator(counter);
    // This click comes after the removal and must leave the count at 1.
    t.panel.PointerDown(0, 0, {150.f, 150.f});
    t.panel.PointerUp(0, 0, {150.f, 150.f});
    EXPECT_EQ(counter->clicks, 1);
    EXPECT_EQ(counter->Target(), nullptr);
}

TEST(EventsTest, PickingIgnoreAndDisabledElements) {
    Tree t;
    t.Record<ClickEvent>(*t.outer, TrickleDown::No, "outer");
    // Picking passes over inner, and the point falls to its parent, which covers the same spot.
    t.inner->SetPickingMode(PickingMode::Ignore);
    EXPECT_EQ(t.panel.Pick({150.f, 150.f}), t.outer.get());
    // A disabled subtree still takes the press from what lies below, and sends nothing.
    t.outer->SetEnabled(false);
    EXPECT_TRUE(t.panel.PointerDown(0, 0, {150.f, 150.f}));
    t.panel.PointerUp(0, 0, {150.f, 150.f});
    EXPECT_TRUE(t.log.empty());
    // Nothing but the root under a point: not taken.
    Panel empty;
    EXPECT_FALSE(empty.PointerDown(0, 0, {5.f, 5.f}));
}
