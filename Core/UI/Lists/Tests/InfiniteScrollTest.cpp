/*
 * Runs a paging carousel and the scroll view helpers on real scene objects, frame by frame. The
 * first fixture builds a carousel, feeds it drags, clicks and time, and the tests read the page
 * from the content's x, where one page is 1362 units. The second fixture derives from it for the
 * loop and the clean-up, but builds a plain scroll view with round sizes so that the expected
 * values can be worked out by hand. Scenes, templates and tweens are process-wide, so they are
 * cleared around each test. A carousel must be initialized before its content is placed, or its
 * frames mean nothing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventLayer.h"
#include "Core/UI/Lists/InfiniteScroll.h"
#include "Core/UI/Lists/InfiniteScrollProgressView.h"
#include "Core/UI/Lists/ScrollRectExtensions.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Core/UI/Windows/CarouselWindowLock.h"
#include "Core/UI/Windows/WindowEvent.h"
#include "Engine/Container/Container.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/ScrollRect.h"

namespace {

using Core::UI::InfiniteScroll;
using Engine::Scene::GameObject;

constexpr float Frame = 1.f / 60.f;

// Builds carousels and drives them. The progress view and content kept here belong to the carousel
// built last, so a test that builds a second one no longer sees the first through these fields.
class InfiniteScrollTest : public ::testing::Test {
protected:
    InfiniteScrollTest() {
        scenes.Reset();
        Engine::Scene::TemplateRegistry::Instance().Clear();
        // The progress view makes its dots from this template, which is why it has to be
        // registered before a carousel is initialized. The view, its state container and its
        // button share one object and are joined through setters.
        Engine::Scene::TemplateRegistry::Instance().Register("dot", [] {
            auto root = GameObject::CreateUI("Dot");
            auto dot = root->AddComponent<Core::UI::InfiniteDotProgressView>();
            dot->SetContainer(root->AddComponent<Core::UI::StateViewContainer>());
            dot->SetButton(root->AddComponent<Engine::UI::Button>());
            return root;
        });
    }
    ~InfiniteScrollTest() override {
        scenes.Reset();
        Engine::Scene::TemplateRegistry::Instance().Clear();
        // Tweens live outside the scene; one left running would go on into the next test.
        Engine::Tween::Tweens::Clear();
    }

    // A horizontal carousel of `children` items 1312 wide, 50 apart.
    std::shared_ptr<InfiniteScroll> Carousel(int children, InfiniteScroll::Settings settings = {}) {
        auto root = GameObject::CreateUI("Carousel");
        root->GetRectTransform()->SetSizeDelta({1312.f, 600.f});
        auto content = GameObject::CreateUI("Content", root);
        auto row = content->AddComponent<Engine::UI::HorizontalLayoutGroup>();
        row->SetSpacing(50.f);
        row->SetChildForceExpandWidth(false);
        // One gap fewer than there are items: three items take 3 * 1362 - 50 = 4036.
        content->GetRectTransform()->SetSizeDelta({1362.f * children - 50.f, 600.f});
        for (int i = 0; i < children; ++i)
            GameObject::CreateUI("Item", content)->GetRectTransform()->SetSizeDelta({1312.f, 600.f});
        row->Arrange();
        auto scroll = root->AddComponent<Engine::UI::ScrollRect>();
        scroll->SetContent(content->GetRectTransform());
        scroll->SetVertical(false);
        auto carousel = root->AddComponent<InfiniteScroll>();
        carousel->SetSettings(settings);
        auto dots = GameObject::CreateUI("Dots", root);
        progress = dots->AddComponent<Core::UI::InfiniteScrollProgressView>();
        progress->SetTemplate("dot");
        carousel->SetProgressView(progress);
        contentRect = content->GetRectTransform();
        return carousel;
    }
    // Presses, moves and releases within one frame. No drag event is sent in between, so the
    // content doesn't follow the pointer and later movement comes from the carousel itself. A
    // positive distance raises the content's x.
    void Drag(InfiniteScroll& carousel, float distance) {
        Engine::UI::PointerEventData data;
        data.pressPosition = {300.f, 400.f};
        data.position = data.pressPosition;
        carousel.OnBeginDrag(data);
        data.position = {300.f + distance, 400.f};
        carousel.OnEndDrag(data);
    }
    // Hosts place the content on page 0 after filling it.
    void Start(InfiniteScroll& carousel, int count) {
        carousel.Initialize(count, count);
        contentRect->SetLocalPosition({0.f, 0.f, 0.f});
        loop.Step(Frame);
    }
    // Rounds up to whole frames: 0.3 seconds takes at least 18 steps, and rounding in the float
    // sum may add one more.
    void Run(float seconds) {
        for (float t = 0.f; t < seconds; t += Frame) loop.Step(Frame);
    }
    float ContentX() const { return contentRect->LocalPosition().x; }

    Engine::Runtime::TestLoop loop;
    Engine::Scene::SceneManager& scenes = Engine::Scene::SceneManager::Instance();
    std::shared_ptr<Core::UI::InfiniteScrollProgressView> progress;
    std::shared_ptr<Engine::Scene::RectTransform> contentRect;
};

TEST_F(InfiniteScrollTest, PageArithmeticFollowsTheChildCount) {
    auto odd = Carousel(3);
    odd->Initialize(3, 3);
    // A cell is an item plus its gap, 1312 + 50. With an odd count the offset is minus half a
    // cell, and the bounds lie one and a half cells, 2043, to either side of 0.
    EXPECT_FLOAT_EQ(odd->CellSize(), 1362.f);
    EXPECT_FLOAT_EQ(odd->Offset(), -681.f);
    EXPECT_FLOAT_EQ(odd->MinContent(), -2043.f);
    EXPECT_FLOAT_EQ(odd->MaxContent(), 2043.f);
    EXPECT_FLOAT_EQ(odd->PagePosition(0), 0.f);
    EXPECT_FLOAT_EQ(odd->PagePosition(2), 2724.f);
    // Half-way between pages goes to the even one.
    EXPECT_EQ(odd->PageOf(681.f), 0);
    // 2043 / 1362 is 1.5, which goes to 2 under the usual rounding too; the 0.5 above, which goes
    // to 0, is the case that tells the two apart.
    EXPECT_EQ(odd->PageOf(681.f + 1362.f), 2);

    auto even = Carousel(4);
    even->Initialize(4, 4);
    // With an even count the offset is 0 and the pages are shifted by half a cell instead, so page
    // 1 lies at 681 + 1362 = 2043.
    EXPECT_FLOAT_EQ(even->Offset(), 0.f);
    EXPECT_FLOAT_EQ(even->PagePosition(1), 681.f + 1362.f);
}

TEST_F(InfiniteScrollTest, LoopingPagesFoldOntoDots) {
    auto carousel = Carousel(3);
    carousel->Initialize(3, 3);
    // The remainder operator keeps the sign in C++, so -1 % 3 is -1 and needs folding to 2.
    EXPECT_EQ(carousel->GetCircularIndex(-1), 2);
    EXPECT_EQ(carousel->GetCircularIndex(-2), 1);
    // The edge of the fold: adding the count to -3 % 3 would give 3, one past the last dot.
    EXPECT_EQ(carousel->GetCircularIndex(-3), 0);
    EXPECT_EQ(carousel->GetCircularIndex(3), 0);
    EXPECT_EQ(carousel->GetCircularIndex(4), 1);
}

TEST_F(InfiniteScrollTest, BothDirectionsAreReportedAndPagingFollowsX) {
    Engine::Log::LogCapture log;
    auto carousel = Carousel(3);
    // The fixture switches vertical scrolling off, so it is switched on again before Initialize,
    // and the message is looked for after it.
    carousel->GetComponent<Engine::UI::ScrollRect>()->SetVertical(true);
    carousel->Initialize(3, 3);
    EXPECT_TRUE(log.Contains("InfiniteScroll doesn't support scrolling in both directions"));
    // One cell along x is page 1. The y lies more than three cells away, so paging that followed y
    // would not answer 1.
    contentRect->SetLocalPosition({1362.f, -5000.f, 0.f});
    loop.Step(Frame);
    EXPECT_EQ(carousel->Current(), 1);
}

TEST_F(InfiniteScrollTest, FewerThanTwoItemsSwitchTheCarouselOff) {
    for (auto [real, total] : {std::pair{1, 1}, std::pair{0, 0}}) {
        auto carousel = Carousel(3);
        // Three items first, so that the progress view is known to be on with three dots;
        // otherwise the checks after the second call could pass on a view that was never shown.
        carousel->Initialize(3, 3);
        EXPECT_TRUE(progress->Owner().ActiveSelf());
        EXPECT_EQ(progress->Dots().size(), 3u);
        carousel->Initialize(real, total);
        EXPECT_FALSE(carousel->Enabled());
        EXPECT_FALSE(progress->Owner().ActiveSelf());
    }
}

TEST_F(InfiniteScrollTest, OnlyADragLongerThanTheSwipeDistanceSnaps) {
    InfiniteScroll::Settings settings;
    // With this at 0 no automatic page comes during the waits below, so the content moves because
    // of the drags alone.
    settings.autoScrollDelay = 0.f;
    auto carousel = Carousel(3, settings);
    Start(*carousel, 3);
    // The limit itself is not enough: 100 leaves the content on page 0, while 101 below starts a
    // snap.
    Drag(*carousel, 100.f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(ContentX(), 0.f);
    EXPECT_EQ(carousel->Current(), 0);

    Drag(*carousel, 101.f);
    EXPECT_TRUE(carousel->IsSnapping());
    loop.Step(Frame);
    // The curve is entered half-way: the first frame already moves a few percent.
    EXPECT_GT(ContentX(), 0.03f * 1362.f * 0.9f);
    // The two bounds come to about 37 and 272 of the 1362 units, wide enough for the curve but too
    // tight for a jump to the end or a frame without movement.
    EXPECT_LT(ContentX(), 1362.f * 0.2f);
    Run(0.3f);
    EXPECT_FLOAT_EQ(ContentX(), 1362.f);
    EXPECT_FALSE(carousel->IsSnapping());
    EXPECT_EQ(carousel->RealIndex(), 1);
    EXPECT_EQ(progress->CurrentIndex(), 1);

    // A drag the other way steps back a page, from 1362 to 0.
    Drag(*carousel, -150.f);
    Run(0.4f);
    EXPECT_FLOAT_EQ(ContentX(), 0.f);
}

TEST_F(InfiniteScrollTest, AfterASnapTheCarouselStepsDownAPageEveryInterval) {
    auto carousel = Carousel(3);
    Start(*carousel, 3);
    // The settings are the defaults here, so automatic paging is on. The drag brings the content
    // to page 1, from where the steps are counted.
    Drag(*carousel, 200.f);
    Run(0.3f);
    EXPECT_FLOAT_EQ(ContentX(), 1362.f);
    // Long enough for the pause and the snap that follows it, yet too short for a second step, so
    // each run moves the content by exactly one page.
    Run(2.25f);
    EXPECT_FLOAT_EQ(ContentX(), 0.f);
    Run(2.25f);
    EXPECT_FLOAT_EQ(ContentX(), -1362.f);
    carousel->LockAutoScroll();
    // Longer than the 2.25 seconds that were enough for a page before, so standing still shows
    // that the lock holds.
    Run(2.5f);
    EXPECT_FLOAT_EQ(ContentX(), -1362.f);
}

TEST_F(InfiniteScrollTest, AWindowStartingToShowStopsTheAdvanceOfAHostedCarousel) {
    auto container = Engine::Container::Container::CreateRoot();
    auto dispatcher = Core::Events::AttachEventLayer(*container);
    // Sends a window event of the given type through the dispatcher attached to the container; the
    // model type is the same each time and no model is passed.
    auto announce = [&](const char* type) {
        dispatcher->Dispatch(Core::UI::WindowEvent(type, typeid(Core::UI::WindowModel), nullptr));
    };
    auto carousel = Carousel(3);
    // The lock sits on the carousel's own object and is injected from the container that carries
    // the event layer, which lets window events affect the carousel.
    container->Inject(carousel->GetGameObject()->AddComponent<Core::UI::CarouselWindowLock>());
    Start(*carousel, 3);
    Drag(*carousel, 200.f);
    Run(0.3f);
    ASSERT_FLOAT_EQ(ContentX(), 1362.f);
    announce(Core::UI::WindowEvent::SHOW_INITIATION);
    Run(2.5f);
    EXPECT_FLOAT_EQ(ContentX(), 1362.f) << "no automatic page while the window opens";
    EXPECT_FALSE(carousel->IsSnapping());
    announce(Core::UI::WindowEvent::HIDE_COMPLETION);
    Drag(*carousel, -200.f);
    Run(0.3f);
    EXPECT_FLOAT_EQ(ContentX(), 0.f) << "a swipe still snaps after the window has gone";

    // The carousel goes with its host while the lock still listens.
    Engine::Scene::DestroyImmediate(carousel->GetGameObject());
    // Lets go of the test's own reference as well, so that the events below don't find a carousel
    // that the test itself keeps alive.
    carousel.reset();
    // Nothing is asserted after these two: the test passes when the listener copes with a carousel
    // that is gone.
    announce(Core::UI::WindowEvent::SHOW_INITIATION);
    announce(Core::UI::WindowEvent::HIDE_COMPLETION);
    container->Teardown();
}

TEST_F(InfiniteScrollTest, DotClickInLoopingModeMakesThatDotActive) {
    InfiniteScroll::Settings settings;
    settings.autoScrollDelay = 0.f;
    auto carousel = Carousel(3, settings);
    Start(*carousel, 3);
    // The order ends with 0 after 2, so one click also goes from the last dot back to the first.
    // The wait after each click lets the snap finish before the indices are read.
    for (int dot : {1, 2, 0}) {
        progress->Dots()[static_cast<std::size_t>(dot)]->Button()->OnClick().Invoke();
        Run(0.4f);
        EXPECT_EQ(carousel->RealIndex(), dot);
        EXPECT_EQ(progress->CurrentIndex(), dot);
        EXPECT_EQ(progress->Dots()[static_cast<std::size_t>(dot)]
                      ->GetComponent<Core::UI::StateViewContainer>()
                      ->State(),
                  "on");
    }
}

// The scene owns the carousel; a dot's other listener destroys it in the same click, and a
// snap that was running finds it gone on its next frame.
TEST_F(InfiniteScrollTest, CarouselDestroyedByAClickListenerMidSnap) {
    std::weak_ptr<InfiniteScroll> weak;
    {
        auto carousel = Carousel(3);
        carousel->Initialize(3, 3);
        weak = carousel;
    }
    loop.Step(Frame);
    auto dot = progress->Dots()[1]->Button();
    // Captures the weak pointer on purpose: a shared one, stored in a button below the carousel,
    // would keep the carousel alive and defeat the test.
    dot->OnClick().AddListener([weak] {
        if (auto carousel = weak.lock()) Engine::Scene::Destroy(carousel->GetGameObject());
    });
    dot->OnClick().Invoke();
    Run(0.5f);
    // Either state will do. The object may be freed, or something may still hold it while it is
    // already marked as destroyed; the lock is taken just in the second case.
    EXPECT_TRUE(weak.expired() || weak.lock()->IsDestroyed());
}

// Adds a scroll view whose hidden part is easy to count: 1000 wide content in a 400 wide viewport
// hides 600. The progress view and content fields of the base stay empty here, as no carousel is
// built.
class ScrollRectExtensionsTest : public InfiniteScrollTest {
protected:
    // A 400-wide viewport over content 1000 wide, left aligned, with a 100-wide child at x.
    std::shared_ptr<Engine::UI::ScrollRect> Scroll(float contentWidth = 1000.f) {
        auto root = GameObject::CreateUI("Scroll");
        root->GetRectTransform()->SetSizeDelta({400.f, 200.f});
        auto content = GameObject::CreateUI("Content", root);
        auto rect = content->GetRectTransform();
        // Anchors and pivot on the left edge make widths and offsets count from the content's
        // start, so normalized position 0 shows 0 to 400 and 1 shows 600 to 1000.
        rect->SetAnchorMin({0.f, 0.5f});
        rect->SetAnchorMax({0.f, 0.5f});
        rect->SetPivot({0.f, 0.5f});
        rect->SetSizeDelta({contentWidth, 200.f});
        auto scroll = root->AddComponent<Engine::UI::ScrollRect>();
        scroll->SetContent(rect);
        scroll->SetVertical(false);
        scroll->SetMovementType(Engine::UI::MovementType::Clamped);
        return scroll;
    }
    std::shared_ptr<Engine::Scene::RectTransform> Child(const Engine::UI::ScrollRect& scroll, float x) {
        // Anchored like the content, so x is the child's left edge and its centre lies at x + 50.
        auto child = GameObject::CreateUI("Child", scroll.Content()->GetGameObject())->GetRectTransform();
        child->SetAnchorMin({0.f, 0.5f});
        child->SetAnchorMax({0.f, 0.5f});
        child->SetPivot({0.f, 0.5f});
        child->SetSizeDelta({100.f, 100.f});
        child->SetAnchoredPosition({x, 0.f});
        return child;
    }
};

TEST_F(ScrollRectExtensionsTest, TestViewportMeasuresWhatSticksOut) {
    auto scroll = Scroll();
    // The viewport's centre is at 200 and a child has (400 - 100) / 2 = 150 of room to either
    // side. The child at 100 is 50 off centre and gives 0; the one at 600 is 450 off, 300 too
    // many.
    scroll->SetHorizontalNormalizedPosition(0.f);
    EXPECT_FLOAT_EQ(Core::UI::ScrollRectExtensions::TestViewport(*scroll, *Child(*scroll, 100.f)), 0.f);
    // Beyond the viewport's right side: the centre lies right of it, so the value is negative.
    EXPECT_FLOAT_EQ(Core::UI::ScrollRectExtensions::TestViewport(*scroll, *Child(*scroll, 600.f)), -300.f);
    scroll->SetHorizontalNormalizedPosition(1.f);
    // Beyond the minimum (left) side now: centre 650 left of the viewport's, 150 of room.
    EXPECT_FLOAT_EQ(Core::UI::ScrollRectExtensions::TestViewport(*scroll, *Child(*scroll, 100.f)), 500.f);
}

TEST_F(ScrollRectExtensionsTest, ScrollToCenterAtOnceStaysInsideTheRange) {
    auto scroll = Scroll();
    scroll->SetHorizontalNormalizedPosition(0.f);
    auto middle = Child(*scroll, 450.f);
    auto task =
        Core::UI::ScrollRectExtensions::ScrollToCenter(scroll, middle, 0.f, Engine::Tween::Ease::Linear);
    // Checked without a step of the loop: a duration of 0 must finish within the call.
    EXPECT_TRUE(task.IsCompleted());
    // The child's centre is at 500, so the viewport has to start at 300, and 300 of 600 hidden
    // units is 0.5.
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0.5f, 1e-4f);
    // Centring this one would need a start of 800, or 1.33, beyond the end of the content; the
    // position stops at 1.
    auto far = Child(*scroll, 950.f);
    Core::UI::ScrollRectExtensions::ScrollToCenter(scroll, far, 0.f, Engine::Tween::Ease::Linear).Result();
    EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 1.f);

    // Starts from 1, where the call before left the view, so the tween has a real way to go back
    // to 0.5.
    auto tweened =
        Core::UI::ScrollRectExtensions::ScrollToCenter(scroll, middle, 0.5f, Engine::Tween::Ease::Linear);
    EXPECT_FALSE(tweened.IsCompleted());
    ASSERT_TRUE(loop.StepUntil([&] { return tweened.IsCompleted(); }, 60));
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0.5f, 1e-4f);
}

TEST_F(ScrollRectExtensionsTest, CancelledScrollStopsWhereItWas) {
    auto scroll = Scroll();
    scroll->SetHorizontalNormalizedPosition(0.f);
    Engine::Tasks::CancellationTokenSource cancel;
    auto task = Core::UI::ScrollRectExtensions::ScrollToCenter(scroll, Child(*scroll, 450.f), 1.f,
                                                               Engine::Tween::Ease::Linear, cancel.Token());
    // A quarter of the one second tween towards 0.5, so the view is on its way but well short of
    // the target when the cancel comes.
    for (int i = 0; i < 15; ++i) loop.Step(Frame);
    cancel.Cancel();
    // The cancellation may be noticed on a later frame, so a few are allowed for.
    ASSERT_TRUE(loop.StepUntil([&] { return task.IsCompleted(); }, 5));
    EXPECT_TRUE(task.IsCanceled());
    const float stopped = scroll->HorizontalNormalizedPosition();
    EXPECT_GT(stopped, 0.f);
    EXPECT_LT(stopped, 0.5f);
    // Together with the 15 frames before, this is more than the whole duration; a tween still
    // alive would have moved the view by now.
    for (int i = 0; i < 60; ++i) loop.Step(Frame);
    EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), stopped);
}

TEST_F(ScrollRectExtensionsTest, NormalizeGuardsContentThatCannotScroll) {
    auto scroll = Scroll();
    // 300 of the 600 hidden units.
    EXPECT_FLOAT_EQ(Core::UI::ScrollRectExtensions::NormalizeScrollDistance(*scroll, 0, 300.f), 0.5f);
    EXPECT_THROW(Core::UI::ScrollRectExtensions::NormalizeScrollDistance(*scroll, 3, 1.f), std::out_of_range);
    // Content as wide as the viewport hides 0, which would divide by zero; narrower content hides
    // -100, which would turn 50 into -0.5. Both must give 0.
    for (float width : {400.f, 300.f}) {
        auto small = Scroll(width);
        const float n = Core::UI::ScrollRectExtensions::NormalizeScrollDistance(*small, 0, 50.f);
        EXPECT_FLOAT_EQ(n, 0.f) << width;
        auto child = Child(*small, 250.f);
        Core::UI::ScrollRectExtensions::ScrollToCenter(small, child, 0.f, Engine::Tween::Ease::Linear)
            .Result();
        // A NaN position would spoil whatever is computed from it later, and comparisons with it
        // don't reveal it, hence the explicit test.
        EXPECT_FALSE(std::isnan(small->HorizontalNormalizedPosition()));
    }
}

}  // namespace
