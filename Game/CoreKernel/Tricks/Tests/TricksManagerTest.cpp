/*
 * Drives the tricks manager directly, without a button, and checks how a use is paid for, how a
 * run starts, stops and ends, and what survives a failed purchase or a level torn down midway. A
 * test gives items, calls the manager, steps the loop so that pending work can finish, then
 * compares the recorder's lists with the stock and the use count. Runs that must stay open clear
 * the handler's immediate result and are finished later through End().
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "Game/CoreKernel/Tricks/Tests/TricksFixture.h"

namespace TricksTesting {
namespace {

using Game::Interface::Bank::BankOption;
using Game::Interface::Bank::BankReason;

// Starting stock, the packs expected in order, and whether the tap should end in the shop instead
// of a run.
struct PaymentCase {
    const char* name;
    int held;
    int coins;
    // source, amount, type of every applied pack, in order.
    std::vector<std::tuple<std::string, int, TransactionType>> applied;
    bool shop;
};
void PrintTo(const PaymentCase& c, std::ostream* os) {
    *os << c.name;
}

class TrickPaymentTest : public TricksFixture, public ::testing::WithParamInterface<PaymentCase> {};

TEST_P(TrickPaymentTest, TakesAnItemBuysOneOrOpensTheShop) {
    const auto& c = GetParam();
    if (c.held) Give(Slowdown, c.held);
    if (c.coins) Give(Coins, c.coins);
    manager->UseTrick(slowdown);
    loop.Step();

    std::vector<std::tuple<std::string, int, TransactionType>> applied;
    // Payloads are left out of the comparison, as the table does not know their text; the bought
    // case checks them further down.
    for (const auto& a : recorder->applied) applied.emplace_back(a.source, a.amount, a.type);
    EXPECT_EQ(applied, c.applied);
    // A held item drops from 2 to 1. A bought one comes and goes, 0 + 1 - 1 = 0, and the shop
    // cases never had one.
    EXPECT_EQ(Held(Slowdown), c.held > 0 ? c.held - 1 : 0);
    if (c.shop) {
        ASSERT_EQ(recorder->banks.size(), 1u);
        EXPECT_EQ(recorder->banks[0].source, "buy_trick_slowdown");
        EXPECT_EQ(recorder->banks[0].reason, BankReason::User);
        EXPECT_EQ(recorder->banks[0].options, BankOption::Undefined);
        // The shop path stops before the trick starts: no event is raised, not even ACTIVATED, and
        // the handler is not called.
        EXPECT_TRUE(recorder->tricks.empty());
        EXPECT_EQ(slowdownHandler->activations, 0);
        EXPECT_EQ(manager->TricksUsedCount(), 0);
    } else {
        EXPECT_TRUE(recorder->banks.empty());
        // USED comes between the other two, so a listener hears of the use before the run is
        // reported as over.
        EXPECT_EQ(recorder->tricks, (std::vector<std::string>{TrickEvent::ACTIVATED, TrickEvent::USED,
                                                              TrickEvent::DEACTIVATED}));
        EXPECT_EQ(manager->TricksUsedCount(), 1);
    }
    // Three packs occur in the bought case alone. The price and the grant must carry the same
    // non-empty payload, which ties the two halves of the purchase together.
    if (applied.size() == 3) {
        EXPECT_EQ(recorder->applied[0].payload, recorder->applied[1].payload);
        EXPECT_FALSE(recorder->applied[0].payload.empty());
    }
}

// The slow-down costs 50 coins: 120 cover it, so the price, the grant and the use follow in that
// order, while 30 or none lead to the shop with nothing applied.
INSTANTIATE_TEST_SUITE_P(
    Payments, TrickPaymentTest,
    ::testing::Values(PaymentCase{"HeldItem", 2, 0, {{"level_use", -1, TransactionType::Game}}, false},
                      PaymentCase{"BoughtForCoins",
                                  0,
                                  120,
                                  {{"trick_slowdown", -50, TransactionType::Soft},
                                   {"trick_purchase", 1, TransactionType::Soft},
                                   {"level_use", -1, TransactionType::Game}},
                                  false},
                      PaymentCase{"TooFewCoins", 0, 30, {}, true}, PaymentCase{"Nothing", 0, 0, {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TricksFixture, AnUnusedActivationTakesNothingButStillEnds) {
    Give(Slowdown, 1);
    // The activation finishes normally but answers that it was not used, so the run closes without
    // USED and without a payment.
    slowdownHandler->immediate = false;
    manager->UseTrick(slowdown);
    loop.Step();
    EXPECT_EQ(recorder->tricks, (std::vector<std::string>{TrickEvent::ACTIVATED, TrickEvent::DEACTIVATED}));
    EXPECT_TRUE(recorder->applied.empty());
    EXPECT_EQ(Held(Slowdown), 1);
    EXPECT_EQ(manager->TricksUsedCount(), 0);
    EXPECT_EQ(manager->ActiveTrick(), nullptr);
}

TEST_F(TricksFixture, OneTrickRunsAtATimeAndATapStopsIt) {
    Give(Slowdown, 2);
    Give(Hammer, 1);
    // The run stays open from here until End(), so the taps below meet a trick that is still
    // running.
    slowdownHandler->immediate.reset();
    manager->UseTrick(slowdown);
    loop.Step();
    EXPECT_EQ(manager->ActiveTrick(), slowdownHandler);

    // The hammer is in stock, so the running slow-down is the one thing that can keep it from
    // starting.
    manager->UseTrick(hammer);
    loop.Step();
    EXPECT_EQ(hammerHandler->activations, 0) << "another trick waits for the running one";

    // The second tap stops the run within the call itself: the checks follow without a loop step.
    // No trick is active any more, though the handler's task is still pending.
    manager->UseTrick(slowdown);
    EXPECT_EQ(slowdownHandler->deactivations, 1);
    EXPECT_EQ(recorder->tricks, (std::vector<std::string>{TrickEvent::ACTIVATED, TrickEvent::DEACTIVATED}));
    EXPECT_EQ(manager->ActiveTrick(), nullptr);

    // The stopped run still holds its item: a tap before it ends starts nothing.
    manager->UseTrick(slowdown);
    loop.Step();
    EXPECT_EQ(slowdownHandler->activations, 1);
    EXPECT_EQ(Held(Slowdown), 2);

    // The stopped run reports a use after all, so it still pays, 2 - 1 = 1. Its end raises
    // DEACTIVATED again, so listeners must accept two of them for one ACTIVATED.
    slowdownHandler->End(true);
    loop.Step();
    EXPECT_EQ(recorder->tricks, (std::vector<std::string>{TrickEvent::ACTIVATED, TrickEvent::DEACTIVATED,
                                                          TrickEvent::USED, TrickEvent::DEACTIVATED}));
    EXPECT_EQ(Held(Slowdown), 1);
    EXPECT_EQ(manager->TricksUsedCount(), 1);

    // With the old run finished the trick can start again and takes the last item, 1 - 1 = 0.
    slowdownHandler->immediate = true;
    manager->UseTrick(slowdown);
    loop.Step();
    EXPECT_EQ(slowdownHandler->activations, 2);
    EXPECT_EQ(Held(Slowdown), 0);
    EXPECT_EQ(manager->TricksUsedCount(), 2);
}

TEST_F(TricksFixture, GetConfigGivesTheFirstTrickOfItsClass) {
    EXPECT_EQ(manager->GetConfig<SlowdownData>(), slowdown);
    EXPECT_EQ(manager->GetConfig<HammerData>(), hammer);
    // Template instances with different arguments are unrelated types, so neither trick matches,
    // although both handlers derive from ScriptedHandler. The answer is null, not an exception.
    EXPECT_EQ(manager->GetConfig<GenericTrickConfigData<ScriptedHandler>>(), nullptr);
    EXPECT_EQ(manager->GetAvailableTricks(),
              (std::vector<std::shared_ptr<TrickConfigData>>{slowdown, hammer}));
}

// Two ways for the grant to go wrong: the provider says no beforehand, or it throws while
// applying.
struct RefillCase {
    const char* name;
    bool refuseGrant;
    bool failGrant;
};
void PrintTo(const RefillCase& c, std::ostream* os) {
    *os << c.name;
}

class TrickRefillTest : public TricksFixture, public ::testing::WithParamInterface<RefillCase> {};

TEST_P(TrickRefillTest, AGrantThatDoesNotApplyCostsNothing) {
    // 100 coins cover the price of 50, so a lack of money cannot be what makes the refill fail.
    Give(Coins, 100);
    if (GetParam().refuseGrant) provider->refuse = Slowdown;
    if (GetParam().failGrant) provider->failApply = Slowdown;
    // Both cases must come back as false; the provider's exception may not reach the caller.
    EXPECT_FALSE(manager->RefillTrick(*slowdown));
    // Still 100 and not 50: the price must not stay paid when the item does not arrive.
    EXPECT_EQ(Held(Coins), 100);
    EXPECT_EQ(Held(Slowdown), 0);
}

INSTANTIATE_TEST_SUITE_P(Refills, TrickRefillTest,
                         ::testing::Values(RefillCase{"Refused", true, false},
                                           RefillCase{"Failed", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TricksFixture, ALevelTornDownByAnActivationHandlerEndsTheRunQuietly) {
    Give(Slowdown, 1);
    slowdownHandler->immediate.reset();
    // The hook below clears the fixture's pointer, but the test still needs the handler afterwards
    // to end the run.
    const auto handler = slowdownHandler;
    recorder->onTrick = [this](const TrickEvent& event) {
        // Acts on the first event alone; the level must be torn down while the activation is just
        // starting.
        if (event.Type() != TrickEvent::ACTIVATED) return;
        // All of the fixture's references go before the teardown, so whatever keeps the manager
        // alive afterwards is the run itself.
        manager.reset();
        slowdownHandler.reset();
        hammerHandler.reset();
        level->Teardown();
    };
    const std::weak_ptr<TricksManager> watch = manager;
    // The call goes through a plain pointer because the hook resets the member during it; a shared
    // copy here would keep the manager alive and spoil the check.
    TricksManager* const raw = manager.get();
    raw->UseTrick(slowdown);
    loop.Step();
    EXPECT_FALSE(watch.expired()) << "the running activation keeps its manager";

    handler->End(true);
    loop.Step();
    // The late end raises neither USED nor DEACTIVATED and takes no item, even though the handler
    // answered true.
    EXPECT_EQ(recorder->tricks, (std::vector<std::string>{TrickEvent::ACTIVATED}));
    EXPECT_EQ(Held(Slowdown), 1);
    // The end of the run releases the last reference, so the manager goes with it.
    EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace TricksTesting
