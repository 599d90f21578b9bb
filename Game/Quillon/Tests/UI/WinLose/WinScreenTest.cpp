/*
 * Runs the win screen through its whole flow and checks what the player sees, what the model's
 * result answers and what ends up granted. ShowWin builds the model, stores the base reward and
 * starts the flow; a test then clicks buttons by name or finishes the ad by hand, and Finish or
 * Close waits for the flow to end. Balances are polled after that, because grants land in later
 * frames. Model and flow are kept in the fixture, so a test reads the answer from the same model
 * that the screen was given.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/Lists/ProgressBar.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Input/Input.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Game/Quillon/Tests/WinLoseScreensFixture.h"
#include "Game/Quillon/UI/WinLose/WinLoseScreens.h"
#include "Game/Quillon/UI/WinLose/WinScreen.h"
#include "Game/Quillon/UI/WinLose/WinScreenFeatureUnlockView.h"
#include "Game/Quillon/UI/WinLose/WinScreenModel.h"
#include "Game/Quillon/UI/WinLose/WinScreenRewardView.h"

namespace {

using Core::Interface::Advert::AdvertResult;
using Game::Quillon::WinScreen;
using Game::Quillon::WinScreenModel;
using WinLoseScreensTesting::Coins;
using WinLoseScreensTesting::Gems;
using WinLoseScreensTesting::RewardOf;

class WinScreenTest : public ::testing::Test, public WinLoseScreensTesting::ScreensFixture {
protected:
    // Shows the win screen of the level with its base reward stored, as the win flow does.
    std::shared_ptr<WinScreen> ShowWin(int gems, int coins, bool fullBoard = false, int levelNumber = 4) {
        model = std::make_shared<WinScreenModel>(levelNumber, RewardOf(gems, coins));
        model->FullBoardFilled = fullBoard;
        model->MetaAvailable = true;
        // Type 2 is the one the first test expects to see as the "Green" background state.
        model->BackgroundType = 2;
        // Stored before the flow starts, so the reward manager already holds the reward when the
        // screen has it granted.
        rewards->Store(model->BaseReward());
        flow = screens->ShowWin(model);
        // Null when no window came up, so callers assert on it before they touch a button.
        return Shown<WinScreen>();
    }
    // Texts of the active reward views only, in the order of Views. A reward of 10 gems and 0
    // coins reads as one entry, not as "10" and "0".
    std::vector<std::string> ShownAmounts() const {
        std::vector<std::string> amounts;
        for (auto& view : Views<Game::Quillon::WinScreenRewardView>())
            if (view->GetGameObject()->ActiveSelf()) amounts.push_back(view->AmountText());
        return amounts;
    }
    std::string AdState() const { return Named<Core::UI::StateViewContainer>("Ads")->State(); }
    // Raises the click event itself, without a pointer, so the listeners run even when the
    // button's state shows it as spent or not ready. The ad tests depend on that.
    void Click(const std::string& button) { Named<Engine::UI::Button>(button)->OnClick().Invoke(); }
    // Closes through the frame's close control and waits for the flow.
    bool Close(const std::shared_ptr<WinScreen>& window) {
        window->OnCloseClick();
        return Finish(flow);
    }

    std::shared_ptr<WinScreenModel> model;
    // Stays incomplete while the window stands and completes after Next or the close control.
    Engine::Tasks::Task<> flow;
};

TEST_F(WinScreenTest, ShowsTheLevelItsPacksAndTheAdOfferAndNextAnswersTrue) {
    auto window = ShowWin(10, 25);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Named<Core::Localization::LocalizationModule>("Title")->Parameters().at(0) ==
                Core::Interface::Localization::LocalizationParameter(4));
    EXPECT_EQ(ShownAmounts(), (std::vector<std::string>{"10", "25"}));
    EXPECT_EQ(AdState(), WinScreen::Ready);
    EXPECT_EQ(rewardPlacement->displays, 1) << "the offer is reported as shown once";
    EXPECT_EQ(Named<Core::UI::StateViewContainer>("Background")->State(), "Green");
    EXPECT_TRUE(Named<Engine::UI::Button>("Home")->GetGameObject()->ActiveSelf());

    // Neither the veil nor the back key closes it.
    window->OnVeilClick();
    PressBack();
    // A few frames give a wrongly started close the time to reach the flow before it is checked.
    loop.StepFrames(5);
    EXPECT_FALSE(flow.IsCompleted());

    Click("Next");
    ASSERT_TRUE(Finish(flow));
    EXPECT_TRUE(model->ResultSource.Task().Result()) << "Next wins over the hide's false";
    // The grant is not finished when the flow ends, so the balance is polled up to a bound instead
    // of being read at once.
    ASSERT_TRUE(loop.StepUntil([&] { return Held(Gems) == 10; }, 120)) << "the base reward is granted";
    EXPECT_EQ(Held(Coins), 25);
}

// The flow ends here just as it does after Next; only the model's result tells the two choices
// apart.
TEST_F(WinScreenTest, TheCloseControlAnswersFalse) {
    auto window = ShowWin(10, 0);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(Close(window));
    EXPECT_FALSE(model->ResultSource.Task().Result());
}

TEST_F(WinScreenTest, AFlowOutlivesTheScreensServiceThatStartedIt) {
    // The flow's owner goes (its level torn down) while the window shows.
    auto owner = std::make_shared<Game::Quillon::WinLoseScreens>();
    // A service of the test's own is used because the fixture keeps its own one alive, which would
    // hide a flow that leans on its starter.
    container->Inject(owner);
    std::weak_ptr<Game::Quillon::WinLoseScreens> watch = owner;
    model = std::make_shared<WinScreenModel>(4, RewardOf(10, 0));
    rewards->Store(model->BaseReward());
    flow = owner->ShowWin(model);
    owner.reset();
    // Expired means that the running flow holds no strong reference to the service, so everything
    // after this line happens without it.
    EXPECT_TRUE(watch.expired());
    auto window = Shown<WinScreen>();
    ASSERT_NE(window, nullptr);
    Click("Next");
    ASSERT_TRUE(Finish(flow));
    EXPECT_TRUE(model->ResultSource.Task().Result());
}

// One row of the offer table: multiplier and ad readiness go in, the button's state and the
// reported displays come out.
struct OfferCase {
    const char* name;
    float multiplier;
    bool ready;
    const char* state;
    // Displays reported to the ad placement; 0 wherever no offer is made, so an offer nobody could
    // take is not counted.
    int displays;
};

class WinScreenOfferTest : public WinScreenTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(WinScreenOfferTest, TheOfferIsReadyOnlyForAPositiveMultiplierAndAReadyAd) {
    // Multiplier and ad status are set before ShowWin, because the offer is already decided when
    // the state is read right after it.
    matchConfig->SetMultipliers(2.f, {{{}, GetParam().multiplier}});
    rewardPlacement->status = GetParam().ready ? Core::Interface::Advert::AdvertStatus::Ready
                                               : Core::Interface::Advert::AdvertStatus::Unready;
    auto window = ShowWin(10, 0);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(AdState(), GetParam().state);
    EXPECT_EQ(rewardPlacement->displays, GetParam().displays);
    // The label's key is the same in all four cases, so only the container's state tells an offer
    // from none.
    EXPECT_EQ(Named<Core::Localization::LocalizationModule>("Label")->Key(), "core.winScreen.ads");
    ASSERT_TRUE(Close(window));
}

// Each refusal has one cause: Zero and Negative have a ready ad and fail on the multiplier,
// NoAdReady has a good multiplier and fails on the ad.
INSTANTIATE_TEST_SUITE_P(Offers, WinScreenOfferTest,
                         ::testing::Values(OfferCase{"Doubled", 2.f, true, "Ready", 1},
                                           OfferCase{"Zero", 0.f, true, "NotReady", 0},
                                           OfferCase{"Negative", -1.f, true, "NotReady", 0},
                                           OfferCase{"NoAdReady", 2.f, false, "NotReady", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WinScreenTest, AWatchedAdMultipliesOnceAndSpendsTheOfferUntilTheScreenCloses) {
    // The nested 3 is the ad's multiplier; the leading 2 leaves the result untouched here, where
    // the board is not full.
    matchConfig->SetMultipliers(2.f, {{{}, 3.f}});
    auto window = ShowWin(10, 0);
    ASSERT_NE(window, nullptr);

    // A failed ad keeps the offer.
    Click("Ads");
    ASSERT_EQ(rewardPlacement->watches, 1);
    rewardPlacement->Finish(AdvertResult::Failure);
    loop.StepFrames(2);
    EXPECT_EQ(AdState(), WinScreen::Ready);
    // An ad reward left on the model by the failed watch could be granted on closing, on top of
    // the base.
    EXPECT_EQ(model->AdvtReward(), nullptr);

    Click("Ads");
    rewardPlacement->Finish(AdvertResult::Success);
    loop.StepFrames(2);
    EXPECT_EQ(AdState(), WinScreen::NotReady);
    // The view shows the total, 10 x 3 = 30. Base and ad reward together make up that sum, so the
    // ad's own share is 20.
    EXPECT_EQ(ShownAmounts(), (std::vector<std::string>{"30"}));
    // The spent offer takes no second watch, whatever its button looks like.
    Click("Ads");
    // Still the failed watch and the successful one; the third click started nothing.
    EXPECT_EQ(rewardPlacement->watches, 2);

    ASSERT_TRUE(Close(window));
    ASSERT_TRUE(loop.StepUntil([&] { return Held(Gems) == 30; }, 120));
    // The balance is right already; the extra frames would let a second, late grant push it above
    // 30.
    loop.StepFrames(10);
    EXPECT_EQ(Held(Gems), 30) << "base and ad reward, each once";
}

struct AdTapCase {
    const char* name;
    float multiplier;
    int watches;
    // Final balance for a base of 10 gems, whatever the ad added.
    int gems;
};

class WinScreenAdTapTest : public WinScreenTest, public ::testing::WithParamInterface<AdTapCase> {};

// The ad button's listener stays while the offer is "NotReady": a tap watches an ad only for
// an offer the screen made, so a multiplier of 0 or less never takes the level's reward back.
TEST_P(WinScreenAdTapTest, ATapWatchesOnlyAnOfferedAdAndGrantsTheMultipliedReward) {
    matchConfig->SetMultipliers(2.f, {{{}, GetParam().multiplier}});
    auto window = ShowWin(10, 0);
    ASSERT_NE(window, nullptr);
    Click("Ads");
    ASSERT_EQ(rewardPlacement->watches, GetParam().watches);
    // With a multiplier of 0 or less no watch was started, so there is nothing to finish.
    if (rewardPlacement->watches > 0) rewardPlacement->Finish(AdvertResult::Success);
    loop.StepFrames(2);
    ASSERT_TRUE(Close(window));
    ASSERT_TRUE(loop.StepUntil([&] { return Held(Gems) == GetParam().gems; }, 120)) << Held(Gems);
    loop.StepFrames(10);
    EXPECT_EQ(Held(Gems), GetParam().gems);
}

// A multiplier of 1 is still an offer: the ad is watched and the total stays at 10 x 1 = 10. At 0
// the ad's share on top of the base would be -10, which is why no watch may start there.
INSTANTIATE_TEST_SUITE_P(Multipliers, WinScreenAdTapTest,
                         ::testing::Values(AdTapCase{"Zero", 0.f, 0, 10}, AdTapCase{"Negative", -1.f, 0, 10},
                                           AdTapCase{"One", 1.f, 1, 10}, AdTapCase{"Triple", 3.f, 1, 30}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WinScreenTest, AFullBoardShowsAndGrantsTheBonusAfterItsAnimation) {
    auto window = ShowWin(10, 5, true);
    ASSERT_NE(window, nullptr);
    // The base amounts stand first; the bonus must not show before its animation has played.
    EXPECT_EQ(ShownAmounts(), (std::vector<std::string>{"10", "5"}));
    ASSERT_TRUE(loop.StepUntil([&] { return ShownAmounts().front() == "20"; }, 120));
    // The bonus doubles the gems alone, 10 to 20, and leaves the 5 coins as they were.
    EXPECT_EQ(ShownAmounts(), (std::vector<std::string>{"20", "5"}));
    EXPECT_FALSE(window->AnimationsRunning());
    ASSERT_TRUE(Close(window));
    ASSERT_TRUE(loop.StepUntil([&] { return Held(Gems) == 20; }, 120));
    EXPECT_EQ(Held(Coins), 5);
}

TEST_F(WinScreenTest, ATouchSkipsTheFullBoardAnimationAndKeepsItsBonus) {
    auto window = ShowWin(10, 0, true);
    ASSERT_NE(window, nullptr);
    // Without a running animation the touch would have nothing to skip and the checks below would
    // prove nothing.
    ASSERT_TRUE(window->AnimationsRunning());
    auto& input = Engine::Input::Input::Instance();
    input.Enqueue(Engine::Input::InputEvent::MousePress(2.f, 2.f));
    // Press and release are kept in separate frames, so the input passes through a held state as a
    // real touch does.
    loop.StepFrames(2);
    input.Enqueue(Engine::Input::InputEvent::MouseRelease(2.f, 2.f));
    loop.Step();
    EXPECT_FALSE(window->AnimationsRunning());
    EXPECT_TRUE(model->FullBoardShown()) << "well before the animation's 0.6 s";
    EXPECT_EQ(ShownAmounts(), (std::vector<std::string>{"20"}));
    ASSERT_TRUE(Close(window));
    ASSERT_TRUE(loop.StepUntil([&] { return Held(Gems) == 20; }, 120));
}

// Next before the full-board animation has run: the screen grants what it showed, each once,
// and asks the reward manager for no reward it never stored.
TEST_F(WinScreenTest, LeavingBeforeTheFullBoardAnimationGrantsEachRewardOnceWithoutErrors) {
    // Capturing starts before the window is shown, so errors logged while it opens count too.
    Engine::Log::LogCapture log;
    auto window = ShowWin(10, 5, true);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->AnimationsRunning());
    Click("Next");
    ASSERT_TRUE(Finish(flow));
    // Leaves time for the grants to land and for a late error to be logged before both are read.
    loop.StepFrames(30);
    EXPECT_EQ(Held(Coins), 5);
    EXPECT_EQ(Held(Gems), 20) << "the bonus is kept, as by a touch";
    // The streamed front() is evaluated only when the expectation fails, and then the list has an
    // entry.
    EXPECT_TRUE(log.Texts(Engine::Log::Level::Error).empty()) << log.Texts(Engine::Log::Level::Error).front();
}

// One level and the feature bar expected on its win screen; value, end and unlock count only where
// the state is "Available".
struct FeatureCase {
    int level;
    const char* state;
    const char* value;
    // The fraction written in value, so "3/4" goes with 0.75.
    float end;
    bool unlock;
};

class WinScreenFeatureTest : public WinScreenTest, public ::testing::WithParamInterface<FeatureCase> {};

// Boosters open at level 5, bombs at 10.
TEST_P(WinScreenFeatureTest, TheBarStepsTowardTheNextFeature) {
    const auto& c = GetParam();
    auto window = ShowWin(10, 0, false, c.level);
    ASSERT_NE(window, nullptr);
    auto view = View<Game::Quillon::WinScreenFeatureUnlockView>();
    auto state = Named<Core::UI::StateViewContainer>("FeatureUnlock");
    auto bar = View<Core::UI::ProgressBar>();
    EXPECT_EQ(state->State(), c.state);
    if (std::string(c.state) == "Available") {
        EXPECT_EQ(Named<Engine::UI::Text>("Value")->GetText(), c.value);
        // The view knows its target at once, while the bar itself needs frames to get there.
        EXPECT_NEAR(view->Progress(), c.end, 1e-4f);
        // Compared exactly on purpose: the bar has to land on its end value, not just come near
        // it.
        ASSERT_TRUE(loop.StepUntil([&] { return bar->Value() == c.end; }, 120));
        auto animator = Named<Engine::Animation::Animator>("Icon");
        // An update of zero length lets a pending state change take effect without moving the
        // animation on.
        animator->Update(0.f);
        EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).IsName("Unlock"), c.unlock);
        // An unlocked feature's icon swells and settles back.
        const auto icon = animator->GetTransform();
        animator->Update(0.2f);
        EXPECT_NEAR(icon->LocalScale().x, c.unlock ? 1.25f : 1.f, 0.01f);
        // 0.2 s and 0.4 s make 0.6 s in all, by which time the icon is back at its normal size.
        animator->Update(0.4f);
        EXPECT_FLOAT_EQ(icon->LocalScale().x, 1.f);
    }
    ASSERT_TRUE(Close(window));
}

// Levels 1 to 4 lead to the feature at 5, so level 3 gives 3 of 4. The count restarts at level 5,
// so level 9 gives 9 - 5 + 1 = 5 of 5 and unlocks. From level 10 on no feature is left to wait
// for.
INSTANTIATE_TEST_SUITE_P(Levels, WinScreenFeatureTest,
                         ::testing::Values(FeatureCase{1, "Available", "1/4", 0.25f, false},
                                           FeatureCase{3, "Available", "3/4", 0.75f, false},
                                           FeatureCase{4, "Available", "4/4", 1.f, true},
                                           FeatureCase{5, "Available", "1/5", 0.2f, false},
                                           FeatureCase{9, "Available", "5/5", 1.f, true},
                                           FeatureCase{10, "Unavailable", "", 0.f, false},
                                           FeatureCase{12, "Unavailable", "", 0.f, false}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

}  // namespace
