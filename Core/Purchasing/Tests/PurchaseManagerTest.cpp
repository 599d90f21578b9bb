/*
 * Drives the purchase manager frame by frame against a sandbox store, a profile in memory, a
 * recording processor and a window the test controls. Start plays one launch of the game: manager
 * and inventory are made anew, while the profile and the processor stay with the fixture, so a
 * second Start plays a restart with the history kept. The `durable` flag answers the manager's
 * question whether the profile is on disk, which lets a test hold a purchase between its grant and
 * its end. Tests that restart dispose and drop the first manager before they start the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Persistence/Persistence.h"
#include "Core/Purchasing/InventoryManager.h"
#include "Core/Purchasing/PaymentProfile.h"
#include "Core/Purchasing/PurchaseManager.h"
#include "Core/Purchasing/PurchasingInstaller.h"
#include "Core/Testing/MemoryProfile.h"
#include "Engine/Runtime/TestLoop.h"
#include "PurchasingTesting.h"

namespace PurchasingTests {
namespace {

using Core::Purchasing::InventoryManager;
using Core::Purchasing::PaymentProfile;
using Core::Purchasing::PurchaseManager;
using Core::Purchasing::PurchaseResult;
using Engine::Sdk::PurchaseFailure;
using Engine::Sdk::PurchaseScript;

class PurchaseManagerTest : public ::testing::Test, public DataFolderFixture {
protected:
    PurchaseManagerTest() { Core::Purchasing::PurchasingInstaller::RegisterTypes(); }

    // One start of the game: a fresh inventory and manager over the files, the profile and
    // the store given.
    std::shared_ptr<PurchaseManager> Start(std::shared_ptr<Engine::Sdk::Store> withStore) {
        store = std::move(withStore);
        inventory = std::make_shared<InventoryManager>();
        auto inventorySetup = inventory->Setup();
        // The inventory has to be ready without a single frame, because the manager set up below
        // works on its entries.
        EXPECT_TRUE(inventorySetup.IsCompleted() && inventorySetup.Result());
        auto made = std::make_shared<PurchaseManager>();
        PurchaseManager::Services services;
        services.Store = store;
        services.Inventory = inventory;
        services.Profile = profile;
        services.Processor = processor;
        services.Window = window;
        // Reads the flag at each call, so a test can change it while a purchase is waiting. It
        // points into the fixture, which therefore has to outlive the manager.
        services.Durable = [this] { return durable; };
        services.Products = processor->Products();
        made->Set(std::move(services));
        auto setup = made->Setup();
        // The limit of ten frames turns a set-up that hangs into a failed expectation instead of
        // an endless test.
        for (int i = 0; i < 10 && !setup.IsCompleted(); ++i) loop.Step();
        EXPECT_TRUE(setup.IsCompleted() && setup.Result());
        return made;
    }

    PurchaseResult Buy(const std::shared_ptr<PurchaseManager>& manager, const std::string& product) {
        auto purchase = manager->Purchase(product, "payload-" + product, "shop");
        for (int i = 0; i < 20 && !purchase.IsCompleted(); ++i) loop.Step();
        EXPECT_TRUE(purchase.IsCompleted());
        // The result is read only from a completed task. After 20 frames without an end, the
        // expectation above has already failed and Failure merely gives the caller a value.
        return purchase.IsCompleted() ? purchase.Result() : PurchaseResult::Failure;
    }

    std::size_t Payments() { return profile->Get<PaymentProfile>()->Payments().size(); }

    // Declared first and so destroyed last: the store, the inventory and the profile go while the
    // loop still exists.
    Engine::Runtime::TestLoop loop;
    std::shared_ptr<Core::Testing::MemoryProfile> profile = std::make_shared<Core::Testing::MemoryProfile>();
    std::shared_ptr<RecordingProcessor> processor = std::make_shared<RecordingProcessor>();
    std::shared_ptr<TestWindow> window = std::make_shared<TestWindow>();
    std::shared_ptr<Engine::Sdk::Store> store;
    std::shared_ptr<InventoryManager> inventory;
    bool durable = true;
};

TEST_F(PurchaseManagerTest, APaidPurchaseIsGrantedOnceRecordedAndLeavesTheInventory) {
    auto manager = Start(SandboxStore());
    EXPECT_EQ(Buy(manager, "coins_small"), PurchaseResult::Success);
    ASSERT_EQ(processor->grants.size(), 1u);
    ASSERT_EQ(Payments(), 1u);
    const auto& record = profile->Get<PaymentProfile>()->Payments()[0];
    EXPECT_EQ(record.TransactionId, processor->grants[0]);
    EXPECT_EQ(record.Payload, "payload-coins_small");
    EXPECT_EQ(record.Source, "shop");
    // 1.99 is the price SandboxStore sets. The caller passes no price, so the record has it from
    // the store's side.
    EXPECT_DOUBLE_EQ(record.Price, 1.99);
    EXPECT_TRUE(inventory->Entries().empty());
    EXPECT_TRUE(store->UnconfirmedPurchases().empty());
    EXPECT_EQ(store->ConfirmedPurchases().size(), 1u);
    EXPECT_EQ(window->opened, 1);
    EXPECT_TRUE(window->last->disposed);
    EXPECT_EQ(processor->presented, processor->grants) << "the player's purchase is presented once";
}

TEST_F(PurchaseManagerTest, TheRewardSoldIsOnDiskWithItsEntryBeforeTheStoreIsAskedAndReachesTheGrant) {
    auto manager = Start(SandboxStore());
    // Holds back the store's answer well past the two frames below, so the entry is looked at
    // while it is still unpaid.
    store->SetPurchaseDelay(60.0);
    const std::string reward = R"({"Entries":[{"Amount":2}]})";
    auto purchase = manager->Purchase("coins_small", "offer:sale", "home", reward);
    loop.StepFrames(2);
    ASSERT_FALSE(purchase.IsCompleted());
    InventoryManager onDisk;
    onDisk.Load();
    ASSERT_EQ(onDisk.Entries().size(), 1u);
    EXPECT_EQ(onDisk.Entries()[0].Reward, reward);
    const auto text = Core::Persistence::Persistence::Load(InventoryManager::FILE_NAME);
    ASSERT_TRUE(text.has_value());
    // The comparison above would also pass if the reward were written as an escaped string and
    // unescaped on reading. The raw text settles it: a brace, not a quote, follows the key.
    EXPECT_NE(text->find(R"("Reward":{"Entries")"), std::string::npos) << "a JSON value, not a string";
    // Steps of 1.0 with a limit of 100 leave room for the delay of 60 set above.
    for (int i = 0; i < 100 && !purchase.IsCompleted(); ++i) loop.Step(1.0);
    ASSERT_TRUE(purchase.IsCompleted());
    EXPECT_EQ(purchase.Result(), PurchaseResult::Success);
    EXPECT_EQ(processor->rewards, (std::vector<std::string>{reward}));

    // Text that is no JSON, an array where an object is wanted, and an object broken off. Each is
    // refused within the call, before any frame, and leaves neither an entry nor a grant.
    for (const char* bad : {"not json", "[1]", "{\"Entries\":"}) {
        SCOPED_TRACE(bad);
        auto refused = manager->Purchase("coins_small", "offer:sale", "home", bad);
        ASSERT_TRUE(refused.IsCompleted());
        EXPECT_EQ(refused.Result(), PurchaseResult::Failure);
    }
    EXPECT_TRUE(inventory->Entries().empty());
    EXPECT_EQ(processor->grants.size(), 1u);
}

TEST_F(PurchaseManagerTest, OnePurchaseRunsAtATime) {
    auto manager = Start(SandboxStore());
    auto first = manager->Purchase("coins_small", "a", "shop");
    auto second = manager->Purchase("coins_big", "b", "shop");
    // Busy is answered at once, with no frame run. The first purchase goes on undisturbed, and
    // coins_big can be bought as soon as it has ended.
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_EQ(second.Result(), PurchaseResult::Busy);
    for (int i = 0; i < 20 && !first.IsCompleted(); ++i) loop.Step();
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_EQ(first.Result(), PurchaseResult::Success);
    EXPECT_EQ(processor->grants.size(), 1u);
    EXPECT_EQ(Buy(manager, "coins_big"), PurchaseResult::Success);
}

TEST_F(PurchaseManagerTest, ARefusedPurchaseGrantsNothingAndLeavesNoEntry) {
    auto manager = Start(SandboxStore());
    store->ScriptPurchase(PurchaseScript::Fail, PurchaseFailure::Cancelled);
    EXPECT_EQ(Buy(manager, "coins_small"), PurchaseResult::Cancelled);
    store->ScriptPurchase(PurchaseScript::Fail, PurchaseFailure::PaymentDeclined);
    EXPECT_EQ(Buy(manager, "coins_small"), PurchaseResult::Failure);
    // "gems" is not among the sandbox products, so this is refused as Unavailable, unlike the two
    // refusals scripted above.
    EXPECT_EQ(Buy(manager, "gems"), PurchaseResult::Unavailable);
    EXPECT_TRUE(processor->grants.empty());
    EXPECT_EQ(Payments(), 0u);
    EXPECT_TRUE(inventory->Entries().empty());
}

// The entry stays in "Inventory.json" until the profile holding the reward is on disk; a
// start that finds it and the history holding its transaction grants nothing again.
TEST_F(PurchaseManagerTest, TheEntryWaitsForTheProfileAndARestartGrantsItOnce) {
    // Stops the purchase just after its grant: the reward is in the profile, but the manager is
    // told that the profile is not on disk.
    durable = false;
    auto manager = Start(SandboxStore());
    auto purchase = manager->Purchase("coins_small", "p", "shop");
    loop.StepFrames(5);
    ASSERT_EQ(processor->grants.size(), 1u);
    EXPECT_FALSE(purchase.IsCompleted());
    ASSERT_EQ(inventory->Entries().size(), 1u);
    EXPECT_TRUE(inventory->Entries()[0].Paid());
    EXPECT_EQ(store->UnconfirmedPurchases().size(), 1u) << "the store is told only once the reward is safe";
    EXPECT_TRUE(processor->presented.empty()) << "nor is it presented before";

    // Killed here: the next start finds the paid entry; the saved history already holds it.
    manager->Dispose();
    manager.reset();
    durable = true;
    // A new store knows nothing of the earlier purchase, so only the entry in the inventory file
    // can bring it back. The profile is the same object, and its history already holds the
    // transaction.
    auto restarted = Start(SandboxStore());
    loop.StepFrames(3);
    EXPECT_EQ(processor->grants.size(), 1u);
    EXPECT_EQ(Payments(), 1u);
    EXPECT_TRUE(inventory->Entries().empty());
    // Counts the entry as finished although this start granted nothing: Finished also covers
    // purchases found already paid.
    EXPECT_EQ(restarted->Finished(), 1);
    EXPECT_TRUE(processor->presented.empty()) << "a purchase finished at start shows as a stored reward does";
}

TEST_F(PurchaseManagerTest, APaidEntryFoundAtStartIsGrantedAndAnUnpaidOneDropped) {
    Core::Purchasing::Inventory found;
    // The fourth value, the transaction id, makes the difference: "tx-1" marks the entry as paid,
    // and the empty one below marks it as unpaid.
    found.Entries.push_back({"coins_big", "paid", "shop", "tx-1", "{}", 1});
    found.Entries.push_back({"coins_small", "unpaid", "shop", "", "", 2});
    // Written before Start, which reads the file during the inventory's set-up.
    ASSERT_TRUE(Core::Persistence::Persistence::Save(InventoryManager::FILE_NAME,
                                                     InventoryManager::Serialize(found)));
    auto manager = Start(SandboxStore());
    loop.StepFrames(3);
    EXPECT_EQ(processor->grants, (std::vector<std::string>{"tx-1"}));
    EXPECT_TRUE(profile->Get<PaymentProfile>()->IsPaid("tx-1"));
    EXPECT_TRUE(inventory->Entries().empty());
    InventoryManager reread;
    reread.Load();
    EXPECT_TRUE(reread.Entries().empty());
}

// The same purchase delivered again (the store restarted before it learnt that it was
// done) finds its transaction in the history.
TEST_F(PurchaseManagerTest, ADeliveryAgainOfAGrantedTransactionGrantsNothing) {
    durable = false;
    // Both starts share this store, so the purchase left unconfirmed by the first is still there
    // for the second.
    auto sameStore = SandboxStore();
    auto manager = Start(sameStore);
    auto purchase = manager->Purchase("coins_small", "p", "shop");
    loop.StepFrames(5);
    ASSERT_EQ(sameStore->UnconfirmedPurchases().size(), 1u);
    manager->Dispose();
    manager.reset();
    // The inventory lost its entry (an older file), the store still has it unconfirmed.
    ASSERT_TRUE(Core::Persistence::Persistence::Delete(InventoryManager::FILE_NAME, false));
    durable = true;
    auto restarted = Start(sameStore);
    loop.StepFrames(5);
    // Still the one grant from before the restart. The repeated delivery is nevertheless confirmed
    // to the store and leaves no entry behind.
    EXPECT_EQ(processor->grants.size(), 1u);
    EXPECT_EQ(Payments(), 1u);
    EXPECT_TRUE(sameStore->UnconfirmedPurchases().empty());
    EXPECT_TRUE(inventory->Entries().empty());
}

TEST_F(PurchaseManagerTest, LeavingTheWindowAbortsTheWaitButALatePaymentIsStillGranted) {
    auto manager = Start(SandboxStore());
    store->SetPurchaseDelay(60.0);
    auto purchase = manager->Purchase("coins_small", "p", "shop");
    loop.StepFrames(2);
    ASSERT_FALSE(purchase.IsCompleted());
    // Plays the player leaving the window. The purchase has to complete inside this call, as no
    // frame runs before the next line.
    window->last->abort.Cancel();
    ASSERT_TRUE(purchase.IsCompleted());
    EXPECT_EQ(purchase.Result(), PurchaseResult::Aborted);
    EXPECT_TRUE(window->last->disposed);
    EXPECT_FALSE(manager->IsPurchasing());
    // Goes on past the delay of 60 and stops at the step that grants. The entry must leave the
    // inventory within that same step, since `durable` is true.
    for (int i = 0; i < 100 && processor->grants.empty(); ++i) loop.Step(1.0);
    EXPECT_EQ(processor->grants.size(), 1u);
    EXPECT_TRUE(inventory->Entries().empty());
}

// The manager is the only owner of what the store calls back: dropping it mid-purchase
// leaves the store's late answer with nobody to reach.
TEST_F(PurchaseManagerTest, AStoreAnswerAfterTheManagerWentIsDropped) {
    auto manager = Start(SandboxStore());
    // Watches without owning. If the store or the waiting purchase still held the manager after
    // the reset below, this would not expire.
    std::weak_ptr<PurchaseManager> watch = manager;
    auto purchase = manager->Purchase("coins_small", "p", "shop");
    manager->Dispose();
    manager.reset();
    // Gives the store frames in which to answer. The purchase must still complete for its caller,
    // with no grant made.
    loop.StepFrames(5);
    EXPECT_TRUE(purchase.IsCompleted());
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(processor->grants.empty());
}

}  // namespace
}  // namespace PurchasingTests
