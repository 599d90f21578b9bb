#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BankTesting.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventLayer.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Items/ItemConfig.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/ItemProfile.h"
#include "Core/Items/ItemProvider.h"
#include "Core/Items/Transaction.h"
#include "Core/Items/TransactionEvent.h"
#include "Engine/Container/Container.h"
#include "Game/Bank/BankPurchaseProcessor.h"

namespace BankTests {
namespace {

using Core::Interface::Items::TransactionType;

class Transactions : public Engine::Container::IInjectable, public Core::Events::HandlesEvents<Transactions> {
public:
    void Inject(Engine::Container::Injector&) override {}
    static void DeclareHandlers(Core::Events::HandlerTable<Transactions>& t) {
        t.On(Core::Items::TransactionEvent::COMPLETE, &Transactions::OnComplete);
    }
    void OnComplete(Core::Items::TransactionEvent& event) { seen.push_back(event.Transaction()); }
    std::vector<std::shared_ptr<Core::Items::Transaction>> seen;
};

TEST(BankPurchaseProcessorTest, APaidPackIsGrantedAsOnePaidTransactionWithThePurchasesPayload) {
    auto root = Engine::Container::Container::CreateRoot();
    Core::Events::AttachEventLayer(*root);
    auto profile = std::make_shared<Core::Testing::MemoryProfile>();
    root->Bind<Core::Interface::Profile::IProfileManager>().FromInstance(profile);
    auto items = std::make_shared<Core::Items::ItemConfig>();
    items->Items = {Coins};
    root->Bind<Core::Items::ItemConfig>().FromInstance(items);
    root->Bind<Core::Items::ItemProvider, Core::Interface::Items::IItemProvider>()
        .To<Core::Items::ItemProvider>()
        .AsSingle();
    root->Bind<Core::Items::ItemManager>().AsSingle();
    auto config = ThreePacks();
    root->Bind<Game::Bank::BankConfig>().FromInstance(config);
    root->Bind<Game::Bank::BankPurchaseProcessor>().AsSingle();
    root->ResolveRoots();
    auto transactions = std::make_shared<Transactions>();
    root->Inject(transactions);
    auto processor = root->Resolve<Game::Bank::BankPurchaseProcessor>();

    Core::Purchasing::InventoryEntry purchase{"coins_medium", "bank:coins_medium", "hud", "tx-1", "{}", 0};
    ASSERT_TRUE(processor->Grant(purchase));
    EXPECT_EQ(profile->Get<Core::Items::ItemProfile>()
                  ->Consumables()
                  .Get("c01e5000000040000000000000000001")
                  ->Amount(),
              3000);
    ASSERT_EQ(transactions->seen.size(), 1u);
    EXPECT_EQ(transactions->seen[0]->Type(), TransactionType::Paid);
    EXPECT_EQ(transactions->seen[0]->Payload(), "bank:coins_medium");
    EXPECT_EQ(transactions->seen[0]->Source(), "bank:hud");
    // The configured pack is left as it is for the next purchase.
    ASSERT_TRUE(processor->Grant(purchase));
    EXPECT_EQ(profile->Get<Core::Items::ItemProfile>()
                  ->Consumables()
                  .Get("c01e5000000040000000000000000001")
                  ->Amount(),
              6000);

    purchase.ProductId = "gems_pack";
    EXPECT_FALSE(processor->Grant(purchase)) << "a product the shop does not sell is kept for later";
    root->Teardown();
}

}  // namespace
}  // namespace BankTests
