/*
 * Checks that a hint controller drops a notice while another is current, and that it accepts a new
 * one once the first has gone or has failed to get a view. The tests step the loop themselves and
 * read the outcome from the show and hide stages of each model.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Core/UI/Testing/UITesting.h"
#include "Game/Hint/AbstractHintController.h"

namespace {

using namespace UITesting;

// Adds nothing of its own, so the tests exercise the inherited behaviour.
class Controller final : public Game::Hint::AbstractHintController<TestModel> {};

constexpr const char* Address = "Test/HintNotice";

// True only if all four stages were cancelled, so a notice that got as far as showing does not
// count as dropped.
bool AllCanceled(const Core::UI::UIModel& model) {
    return model.ShowInitiation().IsCanceled() && model.ShowCompletion().IsCanceled() &&
           model.HideInitiation().IsCanceled() && model.HideCompletion().IsCanceled();
}

class HintControllerTest : public ::testing::Test, public UIFixture {
protected:
    HintControllerTest() {
        RegisterView<TestView>(Address);
        controller = container->Instantiate<Controller>();
    }
    std::size_t Views() const {
        return canvas->GetGameObject()->GetComponentsInChildren<TestView>(false).size();
    }

    std::shared_ptr<Controller> controller;
};

TEST_F(HintControllerTest, ASecondNoticeIsDroppedUntilTheFirstHasBeenObservedToItsEnd) {
    auto first = std::make_shared<TestModel>(Address);
    controller->Show(first);
    ASSERT_TRUE(Finish(first->ShowCompletion()));

    auto second = std::make_shared<TestModel>(Address);
    controller->Show(second);
    // One step is enough for the drop to be seen; the view count of one then shows that the second
    // notice got no view.
    loop.Step(0.016f);
    EXPECT_TRUE(AllCanceled(*second));
    EXPECT_EQ(Views(), 1u);
    EXPECT_EQ(controller->Current(), first);

    controller->Hide(first);
    ASSERT_TRUE(Finish(first->HideCompletion()));
    // Current may be cleared later than the hide completes, so the test waits for it; a third
    // notice shown earlier could be dropped like the second.
    ASSERT_TRUE(loop.StepUntil([&] { return controller->Current() == nullptr; }, 60));

    auto third = std::make_shared<TestModel>(Address);
    controller->Show(third);
    ASSERT_TRUE(Finish(third->ShowCompletion()));
    EXPECT_EQ(controller->Current(), third);
    EXPECT_TRUE(NothingLogged());
}

TEST_F(HintControllerTest, ANoticeThatGetsNoViewDoesNotBlockTheNext) {
    auto lost = std::make_shared<TestModel>("Test/NoSuchNotice");
    // The fixture registers a view for Address only, so this notice finds none.
    controller->Show(lost);
    ASSERT_TRUE(loop.StepUntil([&] { return lost->ShowInitiation().IsCompleted(); }, 60));
    EXPECT_TRUE(AllCanceled(*lost));
    EXPECT_EQ(controller->Current(), nullptr);

    auto next = std::make_shared<TestModel>(Address);
    controller->Show(next);
    EXPECT_TRUE(Finish(next->ShowCompletion()));
}

}  // namespace
