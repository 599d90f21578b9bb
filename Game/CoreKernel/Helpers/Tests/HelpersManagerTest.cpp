/*
 * Checks the rules of the helpers service: who decides whether a helper is used, how it is paid
 * for or granted, which notice follows a refusal, and how an unlock is queued, shown and granted.
 * Most tests call the service directly and read the outcome from held items, recorded transactions
 * and events, shop requests and the current notice. The unlock tests go a longer way, from a game
 * state change to a queued action that the test injects and executes itself. Some tests destroy
 * the scene or the window in the middle of a call to fix the order of the steps inside it.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Core/Items/AnchorContext.h"
#include "Engine/Log/LogCapture.h"
#include "Game/CoreKernel/Helpers/Tests/HelpersTesting.h"
#include "Game/CoreKernel/Helpers/UnlockBoosterWindow.h"
#include "Game/CoreKernel/Helpers/UnlockHelperQueueAction.h"

namespace {

using namespace HelpersTesting;
using Consumes::ResultType;

using HelpersManagerTest = HelpersFixture;

TEST_F(HelpersManagerTest, WithoutAConsumerTakingTheItemNothingIsAppliedOrShown) {
    EXPECT_FALSE(helpers->TryApplyHelper(Hammer)) << "no consumer";
    auto none = std::make_shared<Consumer>(ResultType::None);
    // Built without an answer, so it returns null; the service must treat that like None.
    auto silent = std::make_shared<Consumer>();
    helpers->RegisterConsumer(none);
    helpers->RegisterConsumer(silent);
    EXPECT_FALSE(helpers->TryApplyHelper(Hammer)) << "every answer None or missing";
    // Each was asked once, although two uses were tried, because the first try came before they
    // were registered.
    EXPECT_EQ(none->asked, 1);
    EXPECT_EQ(silent->asked, 1);
    EXPECT_EQ(notices->Current(), nullptr);
    // The event is sent for every attempt, also when no consumer takes the item.
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"HelperEvent.APPLY", "HelperEvent.APPLY"}));
}

TEST_F(HelpersManagerTest, TheFirstAnswerThatIsNotNoneDecidesAndASuccessIsCounted) {
    auto none = std::make_shared<Consumer>(ResultType::None);
    auto applies = std::make_shared<Consumer>(ResultType::Success);
    auto never = std::make_shared<Consumer>(ResultType::Failure);
    // Consumers are asked in the order they were registered: None passes the question on, Success
    // ends it, and the last one is never reached.
    for (auto& consumer : {none, applies, never}) helpers->RegisterConsumer(consumer);
    auto statistics = level->Resolve<HelpersStatistics>();
    // Starting the level puts every configured helper on the list at zero, which is why the unused
    // bomb appears below.
    statistics->StartLevel();

    EXPECT_TRUE(helpers->TryApplyHelper(Hammer));
    EXPECT_EQ(never->asked, 0);
    EXPECT_EQ(statistics->UsageStatistics(), (std::map<std::string, int>{{"bomb", 0}, {"hammer", 1}}));
    EXPECT_EQ(notices->Current(), nullptr);
}

TEST_F(HelpersManagerTest, ARefusalShowsItsOwnKeyOrTheHelpersAndHidesTheNoticeBeforeIt) {
    auto refuses = std::make_shared<Consumer>(ResultType::Failure);
    helpers->RegisterConsumer(refuses);
    EXPECT_FALSE(helpers->TryApplyHelper(Hammer));
    // The refusal carries no text of its own, so the key from the helper's config is shown.
    EXPECT_EQ(NoticeKey(), "helpers.hammer.cannot");
    auto first = helpers->LastNotice();
    ASSERT_TRUE(first);
    loop.StepFrames(3);

    // A value that is not empty takes the place of the helper's own key.
    refuses->value = "board.full";
    EXPECT_FALSE(helpers->TryApplyHelper(Hammer));
    EXPECT_NE(helpers->LastNotice(), first);
    // The old notice has begun to hide by the time the call returns, while the new one may need
    // more frames to become the current notice, so that is waited for.
    EXPECT_TRUE(first->HideInitiation().IsCompleted()) << "the previous notice goes first";
    EXPECT_TRUE(loop.StepUntil([&] { return NoticeKey() == "board.full"; }, 600));
}

TEST_F(HelpersManagerTest, AConsumerThatEndsTheSceneLeavesTheServiceWorkingToTheEnd) {
    auto ends = std::make_shared<Consumer>(ResultType::Success);
    // Runs in the middle of the use and drops both the fixture's reference and the level's
    // services, as a move that ends the level would.
    ends->onApply = [this] {
        helpers.reset();
        level->Teardown();
    };
    std::weak_ptr<HelpersManager> watch = helpers;
    watch.lock()->RegisterConsumer(ends);
    // The temporary from lock() keeps the service alive until this statement ends, so it can
    // finish its work after the teardown.
    EXPECT_TRUE(watch.lock()->TryApplyHelper(Hammer));
    // The fixture's destructor checks for a null level, so a test may release it early.
    level.reset();
    EXPECT_TRUE(watch.expired()) << "released once the call returned";
}

TEST_F(HelpersManagerTest, ABuyTakesThePriceAndGrantsTheRewardUnderOnePayload) {
    Give(Coins, 120);
    EXPECT_TRUE(helpers->BuyHelper(Hammer));
    // 120 coins less the price of 50; the three hammers are the config's reward for coins.
    EXPECT_EQ(Held(Coins), 70);
    EXPECT_EQ(Held(Hammer), 3);
    ASSERT_EQ(recorder->transactions.size(), 2u);
    const auto& pay = recorder->transactions[0];
    const auto& grant = recorder->transactions[1];
    // The shared payload ties the payment and the grant together as one purchase.
    EXPECT_EQ(pay->Payload(), grant->Payload());
    EXPECT_EQ(pay->Type(), TransactionType::Soft);
    EXPECT_EQ(pay->Source(), "buy_trick_hammer");
    EXPECT_EQ(grant->Source(), "buy_trick_hammer");
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"HelperEvent.BOUGHT_FOR_COINS"}));
    EXPECT_TRUE(bank->shown.empty());
}

TEST_F(HelpersManagerTest, ABuyWithTooLittleCurrencyOpensTheShopAndChangesNothing) {
    Give(Coins, 20);
    EXPECT_FALSE(helpers->BuyHelper(Hammer));
    EXPECT_EQ(Held(Coins), 20);
    EXPECT_EQ(Held(Hammer), 0);
    ASSERT_EQ(bank->shown.size(), 1u);
    // The shop's source ends in the item's own name, "Hammer", while the purchase transactions use
    // the analytics name, "hammer".
    EXPECT_EQ(bank->shown[0].source, "buy_trick_Hammer");
    EXPECT_EQ(bank->shown[0].reason, Game::Interface::Bank::BankReason::User);
    EXPECT_EQ(bank->shown[0].options, Game::Interface::Bank::BankOption::ShowClose);
    EXPECT_TRUE(recorder->events.empty());
}

TEST_F(HelpersManagerTest, ABuyWhoseRewardCannotBeGrantedKeepsThePriceAndFails) {
    Give(Coins, 120);
    // The provider now turns down any change to the hammer, while the 120 coins would cover the
    // price. The coins must stay untouched, so the grant has to be found possible before anything
    // is taken.
    provider->refuse = Hammer;
    EXPECT_FALSE(helpers->BuyHelper(Hammer));
    EXPECT_EQ(Held(Coins), 120) << "nothing is taken for a reward that cannot be given";
    EXPECT_TRUE(recorder->transactions.empty());
    EXPECT_TRUE(recorder->events.empty());
    // The shop is for missing currency only, and here there was enough.
    EXPECT_TRUE(bank->shown.empty());
}

TEST_F(HelpersManagerTest, AnAdGrantIsOneAdvertTransactionUnderTheGivenSource) {
    EXPECT_TRUE(helpers->BuyHelperForAds(Hammer, "rewarded_hammer"));
    EXPECT_EQ(Held(Hammer), 1);
    ASSERT_EQ(recorder->transactions.size(), 1u);
    EXPECT_EQ(recorder->transactions[0]->Type(), TransactionType::Advt);
    EXPECT_EQ(recorder->transactions[0]->Source(), "rewarded_hammer");
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"HelperEvent.BOUGHT_FOR_ADS"}));
}

TEST_F(HelpersManagerTest, ABuyWindowOfAnUnknownHelperIsLoggedAndAnswersFalse) {
    Engine::Log::LogCapture log;
    const ItemReference unknown("4a000000000040000000000000000009", "Unknown");
    auto shown = helpers->ShowBuyWindow(unknown);
    // The task must still end, with false, so that a caller waiting for the window is not left
    // hanging.
    ASSERT_TRUE(Finish(shown));
    EXPECT_FALSE(shown.Result());
    EXPECT_TRUE(
        log.Contains("[HelpersManager] Cannot find helper config for 4a000000000040000000000000000009"));
}

TEST_F(HelpersManagerTest, AFastBuyBuysAtOnceWithoutAWindow) {
    config->SetFastBuyBooster(true);
    Give(Coins, 50);
    auto bought = helpers->BuyHelperProcess(Hammer);
    ASSERT_TRUE(Finish(bought));
    EXPECT_TRUE(bought.Result());
    EXPECT_EQ(Held(Hammer), 3);
}

TEST_F(HelpersManagerTest, TheUnlockWindowGrantsTheSupplyFromItsIconOnceAndTheHelperIsNeverQueuedAgain) {
    // The state change makes the kit look for helpers to unlock. The bomb has no unlock config, so
    // one action is queued.
    ChangeState();
    ASSERT_EQ(levelQueue->queued.size(), 1u) << "only the hammer has an unlock";
    EXPECT_EQ(levelQueue->queued[0].first, "UnlockHelper");
    auto action = std::dynamic_pointer_cast<UnlockHelperQueueAction>(levelQueue->queued[0].second);
    ASSERT_TRUE(action);
    EXPECT_EQ(action->Config(), hammer);
    // The recording queue only stores the action, so the test has to inject its services before
    // executing it.
    level->Inject(action);
    auto run = action->Execute({});

    auto window = Shown<UnlockBoosterWindow>();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->IconAnchor(), "pack_" + Hammer.AssetGUID());
    // Showing the window grants nothing; the supply comes with the tap on the button.
    EXPECT_EQ(Held(Hammer), 0);
    window->OnGetClicked();
    ASSERT_TRUE(Finish(run));

    EXPECT_EQ(Held(Hammer), 2);
    ASSERT_EQ(recorder->transactions.size(), 1u);
    const auto& grant = recorder->transactions[0];
    EXPECT_EQ(grant->Type(), TransactionType::Free);
    EXPECT_EQ(grant->Source(), "trick_unlock");
    // The grant carries an anchor for each item, so that the reward can be tied to the icon in the
    // window. The anchor is "pack_" followed by the item's id, the same string the window reports.
    auto anchors = std::dynamic_pointer_cast<Core::Items::AnchorContext>(grant->Context());
    ASSERT_TRUE(anchors);
    std::string anchor;
    EXPECT_TRUE(anchors->TryGetAnchor(Hammer.AssetGUID(), anchor));
    EXPECT_EQ(anchor, "pack_" + Hammer.AssetGUID());
    EXPECT_TRUE(unlockManager->IsUnlocked(Hammer.AssetGUID()));
    EXPECT_EQ(recorder->events,
              (std::vector<std::string>{"HelperEvent.SHOW_UNLOCK_WINDOW", "HelperEvent.UNLOCK"}));

    // Emptied first, so that anything found after the second state change must be new.
    levelQueue->queued.clear();
    ChangeState();
    EXPECT_TRUE(levelQueue->queued.empty()) << "an unlocked helper is not queued again";
}

TEST_F(HelpersManagerTest, AnUnlockCutShortAfterItsWindowStartedHidingIsNeitherShownNorGrantedAgain) {
    ChangeState();
    ASSERT_EQ(levelQueue->queued.size(), 1u);
    auto action = levelQueue->queued[0].second;
    level->Inject(action);
    auto run = action->Execute({});
    auto window = Shown<UnlockBoosterWindow>();
    ASSERT_TRUE(window);
    // The state changes (or the game is killed) as the supply is granted: the queue ends its
    // action, the window goes before it has hidden. The unlock is stored by then.
    bool unlockedWhenGranted = false;
    // The hook runs inside the grant, at the moment its transaction is reported. It reads the
    // unlock, ends the action and destroys the window, so the code that called it has to cope with
    // both being gone.
    recorder->onTransaction = [&] {
        // Out of its slot, so that it lives to the end of this call.
        const auto once = std::move(recorder->onTransaction);
        // A moved-from function is left in an unspecified state, so it is cleared explicitly to
        // keep the hook from running twice.
        recorder->onTransaction = nullptr;
        unlockedWhenGranted = unlockManager->IsUnlocked(Hammer.AssetGUID());
        action->Terminate();
        Engine::Scene::Destroy(window->GetGameObject());
    };
    window->OnGetClicked();
    // The test's own reference is dropped as well, so it does not keep the destroyed window alive
    // through the frames below.
    window.reset();
    loop.StepFrames(3);

    EXPECT_TRUE(unlockedWhenGranted);
    EXPECT_EQ(Held(Hammer), 2);
    levelQueue->queued.clear();
    ChangeState();
    EXPECT_TRUE(levelQueue->queued.empty());
    EXPECT_EQ(Held(Hammer), 2) << "granted once";
}

TEST_F(HelpersManagerTest, AUseCountedBeforeTheFirstResetIsLoggedAsUnregistered) {
    auto statistics = level->Resolve<HelpersStatistics>();
    Engine::Log::LogCapture log;
    // No level has started or ended yet, so no helper is registered. The use is logged but still
    // counted.
    statistics->TrackHelperUsage(*hammer);
    EXPECT_TRUE(log.Contains("[HelpersTracker] Helper hammer is not registered in HelpersConfig!"));
    EXPECT_EQ(statistics->UsageStatistics().at("hammer"), 1);
    statistics->EndLevel();
    // Without this the earlier message would still be found by the check below.
    log.Clear();
    statistics->TrackHelperUsage(*hammer);
    EXPECT_FALSE(log.Contains("is not registered"));
    // Ending the level registered both helpers at zero and dropped the early use, so the hammer
    // stands at 1 and not 2.
    EXPECT_EQ(statistics->UsageStatistics(), (std::map<std::string, int>{{"bomb", 0}, {"hammer", 1}}));
}

TEST_F(HelpersManagerTest, TheLockedHintReplacesTheLastNotice) {
    helpers->ShowLockedHint();
    EXPECT_EQ(NoticeKey(), "helpers.locked");
    // The hint is kept as the last notice, so the next notice from the service can hide it as it
    // does a refusal.
    EXPECT_EQ(helpers->LastNotice(), notices->Current());
}

}  // namespace
