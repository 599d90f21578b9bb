/*
 * Runs the lose screen from its show to its answer and checks the result, the coins left and the
 * analytics logged. ShowLose builds a model and starts a flow whose task stays open until the
 * player's choice is accepted; Answer steps it to its end and reads the result. Clicks are sent by
 * button name, and an ad watch stays pending until the test finishes it. Coins, ad status and
 * revive parameters are set before the show, because the first states and the show event depend on
 * them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Core/Items/ConsumablePack.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Game/Advisor/QuillonTapAdvisorModel.h"
#include "Game/Quillon/Tests/WinLoseScreensFixture.h"
#include "Game/Quillon/UI/WinLose/LoseScreen.h"
#include "Game/Quillon/UI/WinLose/LoseScreenModel.h"

namespace {

using Core::Interface::Advert::AdvertResult;
using Game::Quillon::LoseReason;
using Game::Quillon::LoseScreen;
using Game::Quillon::LoseScreenModel;
using Game::Quillon::LoseWindowResult;
using Game::Quillon::ReviveParams;
using WinLoseScreensTesting::Coins;

// The price pack is filled in even for a free or unavailable revive. Those tests thereby show that
// the screen ignores it: the logged price is "0" while the pack holds 10.
ReviveParams Revive(bool available, bool free, int price = 10, bool tutorial = false) {
    ReviveParams revive;
    revive.IsAvailable = available;
    revive.IsFree = free;
    revive.Price = std::make_shared<Core::Items::ConsumablePack>(Coins, price);
    revive.IsTutorialActive = tutorial;
    return revive;
}

class LoseScreenTest : public ::testing::Test, public WinLoseScreensTesting::ScreensFixture {
protected:
    // Keeps the model and the flow in members so that Answer can finish the flow later. Tests
    // check the returned window for null before they use the screen.
    std::shared_ptr<LoseScreen> ShowLose(const ReviveParams& revive,
                                         LoseReason reason = LoseReason::Undefined) {
        model = std::make_shared<LoseScreenModel>(6, revive, reason, LoseScreenModel::Injections{});
        // Has to be set before the show; the free revive test expects the Violet background for
        // this value.
        model->BackgroundType = 3;
        flow = screens->ShowLose(model);
        return Shown<LoseScreen>();
    }
    std::string State(const std::string& name) const {
        return Named<Core::UI::StateViewContainer>(name)->State();
    }
    void Click(const std::string& button) { Named<Engine::UI::Button>(button)->OnClick().Invoke(); }
    // Empty when the flow did not finish, and also when it finished without an answer, so a
    // comparison with a LoseWindowResult fails in both cases.
    std::optional<LoseWindowResult> Answer() {
        if (!Finish(flow)) return std::nullopt;
        return flow.Result();
    }
    // The properties of the last analytics event of that name, or none.
    std::optional<std::map<std::string, std::string>> Event(const std::string& name) const {
        std::optional<std::map<std::string, std::string>> found;
        for (const auto& event : logged.Events()) {
            if (event.name != name) continue;
            // Starts an empty map for each match, so a later event replaces an earlier one whole.
            // Merging would let an old source leak into an event that has none.
            found.emplace();
            for (const auto& parameter : event.parameters) (*found)[parameter.name] = parameter.value;
        }
        return found;
    }

    std::shared_ptr<LoseScreenModel> model;
    // Stays incomplete while the screen waits, so IsCompleted being false shows that a click was
    // ignored.
    Engine::Tasks::Task<std::optional<LoseWindowResult>> flow;
};

TEST_F(LoseScreenTest, AFreeReviveSpendsNothingAndIsNeverOfferedForAnAd) {
    Give(Coins, 15);
    auto window = ShowLose(Revive(true, true));
    ASSERT_NE(window, nullptr);
    // A free revive is offered on the coin button alone: the ad side is NotReady and the placement
    // counts no display.
    EXPECT_EQ(State("Revive"), "NotReady");
    EXPECT_EQ(State("ReviveCoins"), "Free");
    EXPECT_EQ(State("Background"), "Violet");
    EXPECT_EQ(revivePlacement->displays, 0);
    auto show = Event("lose_screen_show");
    ASSERT_TRUE(show);
    EXPECT_EQ(show->at("price"), "0");
    EXPECT_EQ(show->at("ads_available"), "False");
    // The source names what was tapped, so the show event must not carry one.
    EXPECT_EQ(show->count("source"), 0u);

    Click("ReviveCoins");
    EXPECT_EQ(Answer(), LoseWindowResult::Revive);
    EXPECT_EQ(Held(Coins), 15);
    EXPECT_EQ(Event("lose_screen_continue")->at("source"), "coins");
}

// Coins held before the click, the expected answer, the coins left after it, and whether a
// continue event is logged.
struct PriceCase {
    const char* name;
    int held;
    LoseWindowResult answer;
    int left;
    bool continued;
};

class LoseScreenPriceTest : public LoseScreenTest, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(LoseScreenPriceTest, APaidReviveSpendsThePriceOrAnswersNoMoney) {
    Give(Coins, GetParam().held);
    auto window = ShowLose(Revive(true, false, 10));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(State("ReviveCoins"), "Paid");
    EXPECT_EQ(Named<Engine::UI::Text>("Amount")->GetText(), "10");
    EXPECT_EQ(Event("lose_screen_show")->at("price"), "10");
    Click("ReviveCoins");
    EXPECT_EQ(Answer(), GetParam().answer);
    EXPECT_EQ(Held(Coins), GetParam().left);
    EXPECT_EQ(Event("lose_screen_tap_continue")->at("source"), "coins");
    // The tap is logged in every case, the continue only when the revive was paid: with 9 coins
    // there is a tap event and no continue event.
    EXPECT_EQ(Event("lose_screen_continue").has_value(), GetParam().continued);
}

// Against a price of 10, holding 15 leaves 5, holding exactly 10 is enough and leaves 0, and
// holding 9 answers NoMoney and leaves all 9.
INSTANTIATE_TEST_SUITE_P(Prices, LoseScreenPriceTest,
                         ::testing::Values(PriceCase{"Enough", 15, LoseWindowResult::Revive, 5, true},
                                           PriceCase{"Exact", 10, LoseWindowResult::Revive, 0, true},
                                           PriceCase{"TooFew", 9, LoseWindowResult::NoMoney, 9, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoseScreenTest, AReviveThatIsNotAvailableIsNeitherOfferedNorTakenByItsButtons) {
    // 50 coins would cover the price of 10, so the refusal comes from the revive being unavailable
    // and not from a lack of money.
    Give(Coins, 50);
    auto window = ShowLose(Revive(false, false, 10));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(State("Revive"), "NotAvailable");
    EXPECT_EQ(revivePlacement->displays, 0) << "no placement looked up";
    auto show = Event("lose_screen_show");
    EXPECT_EQ(show->at("price"), "0");
    EXPECT_EQ(show->at("ads_available"), "False");

    // The buttons are hidden, but their handlers check for themselves.
    Click("ReviveCoins");
    Click("Ads");
    // Gives a wrongly accepted click time to complete the flow before the check.
    loop.StepFrames(3);
    EXPECT_FALSE(flow.IsCompleted());
    EXPECT_EQ(Held(Coins), 50);
    EXPECT_EQ(revivePlacement->watches, 0);

    // The ignored clicks must not block the screen: the restart link still ends the flow.
    Click("RestartLink");
    EXPECT_EQ(Answer(), LoseWindowResult::RestartLink);
    EXPECT_EQ(Event("lose_screen_try_again")->at("source"), "try_again_link");
}

TEST_F(LoseScreenTest, AnAdReviveAnswersOnlyAfterASuccessfulWatch) {
    auto window = ShowLose(Revive(true, false));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(State("Revive"), "Ready");
    EXPECT_EQ(revivePlacement->displays, 1);
    EXPECT_EQ(Event("lose_screen_show")->at("ads_available"), "True");

    Click("Ads");
    // The watch is now pending. Finish hands it a result, so the test picks both the moment and
    // the outcome.
    ASSERT_EQ(revivePlacement->watches, 1);
    revivePlacement->Finish(AdvertResult::Dismiss);
    loop.StepFrames(3);
    EXPECT_FALSE(flow.IsCompleted()) << "a dismissed ad keeps the window";

    // A second tap must be accepted after the dismissal, so the first watch may not leave the
    // screen busy.
    Click("Ads");
    revivePlacement->status =
        Core::Interface::Advert::AdvertStatus::Unready;  // a watch that succeeds reports the offer as spent
    revivePlacement->Finish(AdvertResult::Success);
    EXPECT_EQ(Answer(), LoseWindowResult::ReviveForAd);
    EXPECT_EQ(Event("lose_screen_continue")->at("source"), "ads");
    // Still True although the placement already reports Unready: the event carries the
    // availability from before the watch ended.
    EXPECT_EQ(Event("lose_screen_continue")->at("ads_available"), "True");
}

TEST_F(LoseScreenTest, AnAdThatIsNotReadyStillLogsTheTapAndChangesNothing) {
    // Set before the show, so the screen opens with the ad side NotReady.
    revivePlacement->status = Core::Interface::Advert::AdvertStatus::Unready;
    auto window = ShowLose(Revive(true, false));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(State("Revive"), "NotReady");
    Click("Ads");
    loop.StepFrames(2);
    EXPECT_EQ(revivePlacement->watches, 0);
    // The tap is logged with the ad marked as unavailable, although no watch starts and the flow
    // stays open.
    EXPECT_EQ(Event("lose_screen_tap_continue")->at("ads_available"), "False");
    EXPECT_FALSE(flow.IsCompleted());
    window->OnCloseClick();
    EXPECT_EQ(Answer(), LoseWindowResult::Exit);
}

TEST_F(LoseScreenTest, TheRevivePointerShowsOneFrameAfterTheShowAndLeavesWithTheWindow) {
    // Does its own waiting instead of using ShowLose: the loop stops at the first check where the
    // window is active and no longer showing, and the pointer must be there by then.
    Give(Coins, 10);
    model = std::make_shared<LoseScreenModel>(6, Revive(true, false, 10, true), LoseReason::Undefined,
                                              LoseScreenModel::Injections{});
    flow = screens->ShowLose(model);
    std::shared_ptr<LoseScreen> window;
    ASSERT_TRUE(loop.StepUntil(
        [&] {
            // Looked up again on each check, because the view may not exist yet when the flow has
            // just started.
            window = View<LoseScreen>();
            return window && window->GetGameObject()->ActiveInHierarchy() && !window->IsShowing();
        },
        600));
    auto advisor = std::dynamic_pointer_cast<Game::Advisor::QuillonTapAdvisorModel>(window->Advisor());
    ASSERT_NE(advisor, nullptr);
    EXPECT_FLOAT_EQ(advisor->Rotation(), 23.f);
    EXPECT_TRUE(advisor->IsUI());
    // The expected position is read from the live button, so a layout change moves the expectation
    // along with it.
    const auto anchor = Named<Engine::UI::Button>("ReviveCoins")->GetTransform()->Position();
    EXPECT_NEAR(advisor->ScenePosition().x, anchor.x, 1e-3f);
    EXPECT_NEAR(advisor->ScenePosition().y, anchor.y, 1e-3f);

    Click("ReviveCoins");
    EXPECT_EQ(Answer(), LoseWindowResult::Revive);
    // The test still holds the window here, so the pointer is gone because the screen cleared it,
    // not because the window was freed.
    EXPECT_EQ(window->Advisor(), nullptr);
    EXPECT_EQ(Event("tutorial")->at("step"), "soft_lose_01_01");
}

TEST_F(LoseScreenTest, TheFirstAnswerWinsAndTheVeilAndBackKeyDoNothing) {
    Give(Coins, 10);
    auto window = ShowLose(Revive(true, false, 10));
    ASSERT_NE(window, nullptr);
    // Neither the veil nor the back key may count as a close, which would answer Exit.
    window->OnVeilClick();
    PressBack();
    loop.StepFrames(3);
    EXPECT_FALSE(flow.IsCompleted());

    // Three answers follow with no loop step between them: Revive, Exit and RestartLink. Only the
    // first may count, and the price is taken once, 10 - 10 = 0.
    Click("ReviveCoins");
    window->OnCloseClick();
    Click("RestartLink");
    EXPECT_EQ(Answer(), LoseWindowResult::Revive);
    EXPECT_EQ(Held(Coins), 0) << "spent once";
}

struct ReasonCase {
    LoseReason reason;
    const char* state;
};

class LoseScreenReasonTest : public LoseScreenTest, public ::testing::WithParamInterface<ReasonCase> {};

TEST_P(LoseScreenReasonTest, TheReasonStateIsNamedAfterTheReason) {
    // The revive is free, so no coins are needed to open the screen for each reason.
    auto window = ShowLose(Revive(true, true), GetParam().reason);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(State("Reason"), GetParam().state);
    window->OnCloseClick();
    EXPECT_EQ(Answer(), LoseWindowResult::Exit);
}

// The state string doubles as the test name, so it must be unique and hold only characters that
// GoogleTest accepts in names.
INSTANTIATE_TEST_SUITE_P(Reasons, LoseScreenReasonTest,
                         ::testing::Values(ReasonCase{LoseReason::Undefined, "Undefined"},
                                           ReasonCase{LoseReason::OutOfSpace, "OutOfSpace"},
                                           ReasonCase{LoseReason::LoseProgress, "LoseProgress"}),
                         [](const auto& info) { return std::string(info.param.state); });

}  // namespace
