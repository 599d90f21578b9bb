/*
 * Checks how the shop's processor turns an inventory entry into a stored reward, and how that
 * reward becomes coins. Grant stores the reward under an id made from the transaction, Present
 * shows its screen, and closing that screen moves the coins into the item profile and removes the
 * record. The processor and the reward manager share one in-memory profile, which the tests read
 * after each step. Screens are caught by a presenter instead of being shown, so a test decides
 * when each one closes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BankTesting.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventLayer.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Interface/ActionQueue/IActionQueue.h"
#include "Core/Items/ItemConfig.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/ItemProfile.h"
#include "Core/Items/ItemProvider.h"
#include "Core/Items/ItemTypes.h"
#include "Core/Items/Transaction.h"
#include "Core/Items/TransactionEvent.h"
#include "Core/Rewards/RewardManager.h"
#include "Core/Rewards/RewardProfile.h"
#include "Core/Rewards/RewardRecord.h"
#include "Core/Rewards/RewardScreenModel.h"
#include "Engine/Container/Container.h"
#include "Engine/Runtime/TestLoop.h"
#include "Game/Bank/BankPurchaseProcessor.h"

namespace BankTests {
namespace {

using Core::Interface::Items::TransactionType;
using Core::Purchasing::InventoryEntry;

// Collects completed item transactions, so a test can check that type, payload and source survive
// the way from the purchase to the grant.
class Transactions : public Engine::Container::IInjectable, public Core::Events::HandlesEvents<Transactions> {
public:
    void Inject(Engine::Container::Injector&) override {}
    static void DeclareHandlers(Core::Events::HandlerTable<Transactions>& t) {
        t.On(Core::Items::TransactionEvent::COMPLETE, &Transactions::OnComplete);
    }
    void OnComplete(Core::Items::TransactionEvent& event) { seen.push_back(event.Transaction()); }
    std::vector<std::shared_ptr<Core::Items::Transaction>> seen;
};

// Drops every action. The reward manager needs a queue bound, but the screens reach the test
// through the presenter.
class NoQueue final : public Core::Interface::ActionQueue::IActionQueue {
public:
    void Enqueue(const std::string&, std::shared_ptr<Core::Interface::ActionQueue::IQueueAction>) override {}
    void Execute(const std::string&, std::shared_ptr<Core::Interface::ActionQueue::IQueueAction>) override {}
};

// The shop's processor over the real reward manager, whose screens the test takes itself.
class BankPurchaseProcessorTest : public ::testing::Test {
protected:
    // The reward manager is resolved but not initialized here. Each test calls Initialize itself,
    // because one of them needs the time before the rewards are loaded.
    BankPurchaseProcessorTest() {
        Core::Items::ItemTypes::Register();
        Core::Events::AttachEventLayer(*root);
        root->Bind<Core::Interface::Profile::IProfileManager>().FromInstance(profile);
        auto items = std::make_shared<Core::Items::ItemConfig>();
        items->Items = {Coins};
        root->Bind<Core::Items::ItemConfig>().FromInstance(items);
        root->Bind<Core::Items::ItemProvider, Core::Interface::Items::IItemProvider>()
            .To<Core::Items::ItemProvider>()
            .AsSingle();
        root->Bind<Core::Items::ItemManager>().AsSingle();
        root->Bind<Core::Interface::ActionQueue::IActionQueue>().FromInstance(std::make_shared<NoQueue>());
        root->Bind<Core::Rewards::RewardManager>().AsSingle();
        root->Bind<Game::Bank::BankConfig>().FromInstance(ThreePacks());
        root->Bind<Game::Bank::BankPurchaseProcessor>().AsSingle();
        root->ResolveRoots();
        // Comes after the event layer is attached, so that the injection connects the handler to
        // the dispatcher.
        root->Inject(transactions);
        rewards = root->Resolve<Core::Rewards::RewardManager>();
        rewards->SetPresenter(
            [this](const Core::Rewards::RewardManager::ScreenPtr& screen) { screens.push_back(screen); });
        processor = root->Resolve<Game::Bank::BankPurchaseProcessor>();
    }
    // Teardown runs in the destructor body, while the screens, the profile and the loop that the
    // services may use are still alive.
    ~BankPurchaseProcessorTest() override { root->Teardown(); }

    int Held() const {
        auto record = profile->Get<Core::Items::ItemProfile>()->Consumables().Get(Coins.AssetGUID());
        return record ? record->Amount() : 0;
    }
    const Core::Rewards::RewardProfile& Stored() const { return *rewards->Profile(); }
    // The player takes the reward screen: it starts to close, which is the grant.
    void TakeScreen(std::size_t index) {
        // Screens stay in the list after they close, so indexes count over the whole test: the
        // first purchase is 0, the second 1. A missing screen ends only this helper, with the test
        // marked as failed.
        ASSERT_LT(index, screens.size());
        screens[index]->HideInitiationSource->TrySetResult();
        loop.StepFrames(2);
    }

    Engine::Runtime::TestLoop loop;
    std::shared_ptr<Engine::Container::Container> root = Engine::Container::Container::CreateRoot();
    std::shared_ptr<Core::Testing::MemoryProfile> profile = std::make_shared<Core::Testing::MemoryProfile>();
    std::shared_ptr<Transactions> transactions = std::make_shared<Transactions>();
    std::shared_ptr<Core::Rewards::RewardManager> rewards;
    std::shared_ptr<Game::Bank::BankPurchaseProcessor> processor;
    std::vector<Core::Rewards::RewardManager::ScreenPtr> screens;
};

TEST_F(BankPurchaseProcessorTest, APaidPackIsStoredOncePerTransactionAndGrantedWhenItsScreenCloses) {
    rewards->Initialize();
    // In order: product, payload, source, transaction, receipt text and a number. The transaction
    // tx-1 becomes the record id purchase_tx-1, and the source hud becomes bank:hud.
    const InventoryEntry purchase{"coins_medium", "bank:coins_medium", "hud", "tx-1", "{}", 0};
    ASSERT_TRUE(processor->Grant(purchase));
    ASSERT_EQ(Stored().Records().size(), 1u);
    const auto& record = *Stored().Records()[0];
    EXPECT_EQ(record.ID(), "purchase_tx-1");
    EXPECT_EQ(record.Source(), "bank:hud");
    EXPECT_EQ(record.Reward()->Type(), TransactionType::Paid);
    EXPECT_EQ(record.Reward()->Payload(), "bank:coins_medium");
    EXPECT_EQ(Held(), 0) << "stored, not yet granted";
    // True here means the purchase is taken care of, not that something new was stored; the record
    // count stays at 1.
    ASSERT_TRUE(processor->Grant(purchase)) << "a second delivery of the transaction";
    EXPECT_EQ(Stored().Records().size(), 1u) << "stores nothing more";

    processor->Present(purchase);
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(screens[0]->Header.Key(), "rewardScreen.header");
    TakeScreen(0);
    EXPECT_EQ(Held(), 3000);
    EXPECT_TRUE(Stored().Records().empty());
    ASSERT_EQ(transactions->seen.size(), 1u);
    EXPECT_EQ(transactions->seen[0]->Type(), TransactionType::Paid);
    EXPECT_EQ(transactions->seen[0]->Payload(), "bank:coins_medium");
    EXPECT_EQ(transactions->seen[0]->Source(), "bank:hud");
    // The record went away with the grant, so there is nothing left to present for this
    // transaction.
    processor->Present(purchase);
    EXPECT_EQ(screens.size(), 1u) << "a granted purchase shows nothing again";

    // The configured pack is left as it is for the next purchase.
    const InventoryEntry next{"coins_medium", "bank:coins_medium", "", "tx-2", "{}", 0};
    // An empty source is stored as bank:restore. The new transaction id makes this a separate
    // purchase of the same product, and 3000 more coins bring the total to 6000.
    ASSERT_TRUE(processor->Grant(next));
    EXPECT_EQ(Stored().Records()[0]->Source(), "bank:restore");
    processor->Present(next);
    TakeScreen(1);
    EXPECT_EQ(Held(), 6000);
}

TEST_F(BankPurchaseProcessorTest, APurchaseItCanNotStoreIsKeptForLater) {
    const InventoryEntry purchase{"coins_small", "bank:coins_small", "hud", "tx-1", "{}", 0};
    // False tells the caller that the purchase was not stored. The check after Initialize shows
    // that the refused call left no record behind.
    EXPECT_FALSE(processor->Grant(purchase)) << "the reward profile has not loaded";
    rewards->Initialize();
    EXPECT_TRUE(Stored().Records().empty());
    InventoryEntry other = purchase;
    other.ProductId = "gems_pack";
    EXPECT_FALSE(processor->Grant(other)) << "a product the shop does not sell";
    // The same entry that was refused before loading is accepted now, so an early refusal does not
    // block its transaction.
    EXPECT_TRUE(processor->Grant(purchase));
    EXPECT_EQ(Stored().Records().size(), 1u);
}

TEST_F(BankPurchaseProcessorTest, APurchaseWithItsOwnRewardIsGrantedThatRewardElseNothing) {
    rewards->Initialize();
    // The two raw literals join into one JSON text: a reward with a single pack of 2000 coins,
    // twice the 1000 of coins_small.
    const std::string doubled =
        R"({"Entries":[{"Item":{"Pack":{"__type":"ConsumablePack","Reference":"c01e5000000040000000000000000001",)"
        R"("Amount":2000}}}]})";
    // The last field carries the reward sold with the purchase. It replaces the configured pack,
    // although the product id is one the shop sells.
    InventoryEntry purchase{"coins_small", "offer:sale", "home", "tx-1", "{}", 0, doubled};
    ASSERT_TRUE(processor->Grant(purchase));
    ASSERT_EQ(Stored().Records().size(), 1u);
    EXPECT_EQ(Stored().Records()[0]->Reward()->Payload(), "offer:sale");
    EXPECT_EQ(Stored().Records()[0]->Reward()->Type(), TransactionType::Paid);
    processor->Present(purchase);
    TakeScreen(0);
    EXPECT_EQ(Held(), 2000) << "what the offer sold, not the shop's pack of the product";

    // Four rewards that give nothing to grant: an unknown pack type, no entries, an entry without
    // an item, and text that is not an object.
    const char* refused[] = {
        R"({"Entries":[{"Item":{"Pack":{"__type":"GonePack","Amount":1}}}]})",
        R"({"Entries":[]})",
        R"({"Entries":[{"Item":null}]})",
        R"("not an object")",
    };
    // Gives the refused purchases the transactions tx-2 to tx-5, so none of them can be taken for
    // a repeat of an earlier one.
    int n = 2;
    for (const char* reward : refused) {
        SCOPED_TRACE(reward);
        InventoryEntry bad{"coins_small", "offer:sale", "home", "tx-" + std::to_string(n++), "{}", 0, reward};
        EXPECT_FALSE(processor->Grant(bad));
    }
    // Nothing stored and still 2000 coins: a bad reward does not fall back to the 1000 coins of
    // the shop's pack.
    EXPECT_TRUE(Stored().Records().empty());
    EXPECT_EQ(Held(), 2000);
}

}  // namespace
}  // namespace BankTests
