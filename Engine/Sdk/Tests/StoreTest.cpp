#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Sdk/Store.h"

using namespace Engine::Sdk;
using Engine::Runtime::TestLoop;

namespace {

StoreProduct Product(std::string id, ProductType type, double price) {
    StoreProduct product;
    product.id = std::move(id);
    product.type = type;
    product.title = product.id;
    product.price = price;
    return product;
}

class RecordingListener : public IStoreListener {
public:
    void OnInitialized(const std::vector<StoreProduct>& products) override {
        events.push_back("initialized " + std::to_string(products.size()));
    }
    void OnInitializeFailed(InitializationFailure reason, const std::string&) override {
        events.push_back(std::string("init-failed ") + ToString(reason));
    }
    ProcessingResult OnPurchasePaid(const Purchase& purchase) override {
        events.push_back("paid " + purchase.productId);
        purchases.push_back(purchase);
        return result;
    }
    void OnPurchaseFailed(const StoreProduct& product, PurchaseFailure reason, const std::string&) override {
        events.push_back("failed " + product.id + " " + ToString(reason));
    }
    void OnPurchaseDeferred(const StoreProduct& product) override {
        events.push_back("deferred " + product.id);
    }

    ProcessingResult result = ProcessingResult::Complete;
    std::vector<std::string> events;
    std::vector<Purchase> purchases;
};

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        store.AddSandboxProduct(Product("coins_small", ProductType::Consumable, 1.99));
        store.AddSandboxProduct(Product("no_ads", ProductType::NonConsumable, 4.99));
        store.Initialize(listener,
                         {{"coins_small", ProductType::Consumable}, {"no_ads", ProductType::NonConsumable}});
        loop.Step();
        listener->events.clear();
    }

    std::vector<std::string> Buy(const std::string& id) {
        listener->events.clear();
        store.InitiatePurchase(id, "payload-1");
        EXPECT_TRUE(listener->events.empty());  // answers come on a later frame
        loop.Step();
        return listener->events;
    }

    TestLoop loop;
    Store store;
    std::shared_ptr<RecordingListener> listener = std::make_shared<RecordingListener>();
};

}  // namespace

TEST_F(StoreTest, PurchaseSucceedsWithAReceiptAndAConsumableCanBeBoughtAgain) {
    StoreProduct product;
    ASSERT_TRUE(store.TryGetProduct("coins_small", product));
    EXPECT_EQ(product.localizedPrice, "$1.99");
    EXPECT_EQ(Buy("coins_small"), (std::vector<std::string>{"paid coins_small"}));
    ASSERT_EQ(listener->purchases.size(), 1u);
    EXPECT_NE(listener->purchases[0].receipt.find("\"payload\":\"payload-1\""), std::string::npos);
    EXPECT_TRUE(store.UnconfirmedPurchases().empty());
    EXPECT_EQ(Buy("coins_small"), (std::vector<std::string>{"paid coins_small"}));
    EXPECT_NE(listener->purchases[0].transactionId, listener->purchases[1].transactionId);

    EXPECT_EQ(Buy("no_ads"), (std::vector<std::string>{"paid no_ads"}));
    EXPECT_TRUE(store.IsOwned("no_ads"));
    EXPECT_EQ(Buy("no_ads"), (std::vector<std::string>{"failed no_ads AlreadyOwned"}));
}

TEST_F(StoreTest, PurchaseFailsOnCommandAndForUnknownProducts) {
    store.ScriptPurchase(PurchaseScript::Fail, PurchaseFailure::PaymentDeclined);
    EXPECT_EQ(Buy("coins_small"), (std::vector<std::string>{"failed coins_small PaymentDeclined"}));
    EXPECT_TRUE(store.UnconfirmedPurchases().empty());
    EXPECT_TRUE(store.ConfirmedPurchases().empty());
    EXPECT_EQ(Buy("gems"), (std::vector<std::string>{"failed gems ProductUnavailable"}));
    EXPECT_EQ(Buy("coins_small"), (std::vector<std::string>{"paid coins_small"}));  // the script is used up
}

TEST_F(StoreTest, DeferredPurchaseStaysPendingUntilApprovedOrDeclined) {
    store.ScriptPurchase(PurchaseScript::Defer);
    EXPECT_EQ(Buy("coins_small"), (std::vector<std::string>{"deferred coins_small"}));
    ASSERT_EQ(store.DeferredPurchases().size(), 1u);
    EXPECT_EQ(Buy("coins_small"), (std::vector<std::string>{"failed coins_small AlreadyPending"}));
    loop.StepFrames(30);
    EXPECT_TRUE(listener->purchases.empty());

    listener->events.clear();
    ASSERT_TRUE(store.ApproveDeferred(store.DeferredPurchases()[0].transactionId));
    loop.Step();
    EXPECT_EQ(listener->events, (std::vector<std::string>{"paid coins_small"}));

    store.ScriptPurchase(PurchaseScript::Defer);
    Buy("no_ads");
    listener->events.clear();
    ASSERT_TRUE(store.DeclineDeferred(store.DeferredPurchases()[0].transactionId));
    EXPECT_FALSE(store.DeclineDeferred("sandbox-unknown"));
    loop.Step();
    EXPECT_EQ(listener->events, (std::vector<std::string>{"failed no_ads PaymentDeclined"}));
}

TEST_F(StoreTest, PendingProcessingWaitsForConfirmationAndIsDeliveredAgainOnInitialize) {
    listener->result = ProcessingResult::Pending;
    EXPECT_EQ(Buy("coins_small"), (std::vector<std::string>{"paid coins_small"}));
    ASSERT_EQ(store.UnconfirmedPurchases().size(), 1u);
    EXPECT_EQ(Buy("coins_small"), (std::vector<std::string>{"failed coins_small AlreadyPending"}));

    // A restart of the store hands the unconfirmed purchase over again.
    listener->events.clear();
    store.Initialize(listener, {{"coins_small", ProductType::Consumable}});
    loop.Step();
    EXPECT_EQ(listener->events, (std::vector<std::string>{"initialized 1", "paid coins_small"}));
    EXPECT_EQ(store.UnconfirmedPurchases().size(), 1u);

    EXPECT_TRUE(store.ConfirmPendingPurchase("coins_small"));
    EXPECT_FALSE(store.ConfirmPendingPurchase("coins_small"));
    EXPECT_TRUE(store.UnconfirmedPurchases().empty());
    EXPECT_EQ(store.ConfirmedPurchases().size(), 1u);
}

TEST(StoreInitializeTest, UnknownProductsAreSkippedAndNoneFailsAndPurchasesWaitForInitialize) {
    TestLoop loop;
    Store store;
    auto listener = std::make_shared<RecordingListener>();
    store.AddSandboxProduct(Product("coins_small", ProductType::Consumable, 0.99));
    store.Initialize(listener, {{"gems", ProductType::Consumable}});
    store.InitiatePurchase("coins_small");
    Engine::Log::LogCapture capture;
    loop.Step();
    EXPECT_EQ(listener->events,
              (std::vector<std::string>{"init-failed NoProducts", "failed coins_small Unavailable"}));
    EXPECT_TRUE(capture.Contains("[Store] Unknown product gems"));
    EXPECT_FALSE(store.IsInitialized());

    listener->events.clear();
    store.ScriptInitializeFailure(InitializationFailure::AppUnknown);
    store.Initialize(listener, {{"coins_small", ProductType::Consumable}});
    loop.Step();
    EXPECT_EQ(listener->events, (std::vector<std::string>{"init-failed AppUnknown"}));
}

TEST(StoreInitializeTest, AGoneListenerLosesNoPurchase) {
    TestLoop loop;
    Store store;
    store.AddSandboxProduct(Product("coins_small", ProductType::Consumable, 0.99));
    auto listener = std::make_shared<RecordingListener>();
    store.Initialize(listener, {{"coins_small", ProductType::Consumable}});
    loop.Step();
    store.InitiatePurchase("coins_small");
    listener.reset();
    loop.Step();
    EXPECT_EQ(store.UnconfirmedPurchases().size(), 1u);
}

// A platform's transaction ids never repeat; apps keep them across restarts to grant each
// purchase once, so a store made after a restart must not hand out an id seen before.
TEST_F(StoreTest, TransactionIdsDoNotRepeatInAStoreMadeAfterARestart) {
    ASSERT_EQ(Buy("coins_small"), (std::vector<std::string>{"paid coins_small"}));
    Store restarted;
    restarted.AddSandboxProduct(Product("coins_small", ProductType::Consumable, 1.99));
    auto other = std::make_shared<RecordingListener>();
    restarted.Initialize(other, {{"coins_small", ProductType::Consumable}});
    loop.Step();
    restarted.InitiatePurchase("coins_small");
    loop.Step();
    ASSERT_EQ(other->purchases.size(), 1u);
    EXPECT_NE(other->purchases[0].transactionId, listener->purchases[0].transactionId);
}
