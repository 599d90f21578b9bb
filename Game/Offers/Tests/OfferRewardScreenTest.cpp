/*
 * Buys offers through a real purchase manager on a sandbox store, then checks which reward screen
 * comes up and when the coins reach the item profile. The fixture wires the bank processor, reward
 * manager and offer manager around one shared in-memory profile, and its presenter collects
 * screens instead of drawing them. Buy registers an offer and steps the loop until the purchase
 * completes; Take then closes a collected screen, which is when the reward is granted. A last test
 * reads a reward screen from JSON and has an unknown screen class refused at registration.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Core/Events/EventLayer.h"
#include "Core/Interface/ActionQueue/IActionQueue.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemConfig.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/ItemProfile.h"
#include "Core/Items/ItemProvider.h"
#include "Core/Purchasing/InventoryManager.h"
#include "Core/Purchasing/PurchaseManager.h"
#include "Core/Purchasing/PurchasingInstaller.h"
#include "Core/Rewards/Reward.h"
#include "Core/Rewards/RewardItem.h"
#include "Core/Rewards/RewardManager.h"
#include "Core/Rewards/RewardProfile.h"
#include "Core/Rewards/RewardScreenModel.h"
#include "Core/Rewards/RewardTypes.h"
#include "Core/Testing/MemoryProfile.h"
#include "Engine/Container/Container.h"
#include "Engine/Device/DataFolder.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Sdk/Store.h"
#include "Engine/Testing/ScratchFolder.h"
#include "Game/Bank/BankConfig.h"
#include "Game/Bank/BankPurchaseProcessor.h"
#include "Game/Interface/Bank/IPurchaseScreenProvider.h"
#include "Game/Offers/OfferConfig.h"
#include "Game/Offers/OfferManager.h"
#include "Game/Offers/OffersInstaller.h"
#include "Game/Offers/SimpleOfferRewardScreen.h"

namespace {

using namespace Game::Offers;

const Core::Interface::Items::ItemReference Coins("c01e5000000040000000000000000001");

// Fills the container's queue binding and drops whatever it is given, so screens reach the test
// only through the presenter.
class NoQueue final : public Core::Interface::ActionQueue::IActionQueue {
public:
    void Enqueue(const std::string&, std::shared_ptr<Core::Interface::ActionQueue::IQueueAction>) override {}
    void Execute(const std::string&, std::shared_ptr<Core::Interface::ActionQueue::IQueueAction>) override {}
};

// A live offer purchase through the shop's processor and the real reward manager, whose screens
// the test takes itself.
class OfferRewardScreenTest : public ::testing::Test {
protected:
    OfferRewardScreenTest() {
        Core::Rewards::RewardTypes::Register();
        OffersInstaller::RegisterTypes();
        Core::Purchasing::PurchasingInstaller::RegisterTypes();
        // The folder is emptied for each test, so files left by an earlier run can't affect this
        // one, and the path is set before any service is created.
        const auto folder = Engine::Testing::ScratchFolder() / "OfferRewardScreenTest";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Engine::Device::DataFolder::SetPath(folder);

        Core::Events::AttachEventLayer(*root);
        // The same profile object also goes to the purchase and offer managers below, so Held sees
        // what the reward manager grants.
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
        // The store's catalogue of the offers' products: they leave their reward to the offer.
        Game::Bank::BankPack pack;
        pack.ProductId = "offer_pack_a";
        pack.Price = 2.99;
        root->Bind<Game::Bank::BankConfig>().FromInstance(
            std::make_shared<Game::Bank::BankConfig>(std::vector<Game::Bank::BankPack>{}, std::vector{pack}));
        root->Bind<Game::Bank::BankPurchaseProcessor>().AsSingle();
        // The container hands out the very manager that Buy registers offers in, so code resolving
        // the screen provider can find their reward screens.
        root->Bind<OfferManager, Game::Interface::Bank::IPurchaseScreenProvider>().FromInstance(offers);
        root->ResolveRoots();
        rewards = root->Resolve<Core::Rewards::RewardManager>();
        // The counts are read inside the call, at the moment of showing; reading them after Buy
        // returns couldn't prove that storing came first. Stored goes through rewards, so that
        // pointer has to be resolved before a screen can arrive.
        rewards->SetPresenter([this](const Core::Rewards::RewardManager::ScreenPtr& screen) {
            storedAtShow = Stored();
            heldAtShow = Held();
            screens.push_back(screen);
        });
        rewards->Initialize();

        auto store = std::make_shared<Engine::Sdk::Store>();
        Engine::Sdk::StoreProduct product;
        // The same product id appears in the bank pack, the store and the offer's product list; it
        // is what ties the three together.
        product.id = "offer_pack_a";
        product.price = 2.99;
        store->AddSandboxProduct(product);
        auto inventory = std::make_shared<Core::Purchasing::InventoryManager>();
        inventory->Load();
        Core::Purchasing::PurchaseManager::Services services;
        services.Store = store;
        services.Inventory = inventory;
        services.Profile = profile;
        services.Processor = root->Resolve<Game::Bank::BankPurchaseProcessor>();
        services.Durable = [] { return true; };
        // Read from the processor, so Processor has to be assigned first.
        services.Products = services.Processor->Products();
        purchases->Set(std::move(services));
        auto started = purchases->Setup();
        // GoogleTest's ASSERT macros can't be used in a constructor, so a failed start is recorded
        // here and the setup carries on.
        EXPECT_TRUE(loop.StepUntil([&] { return started.IsCompleted(); }, 30));

        OfferModel::Services context;
        context.Purchases = purchases;
        offers->Set(profile, nullptr, context);
        auto setup = offers->Setup();
        EXPECT_TRUE(setup.IsCompleted());
    }
    // Purchases are disposed while the container's objects still exist, and the data path is reset
    // last, so a write made during shutdown would still land in the scratch folder.
    ~OfferRewardScreenTest() override {
        purchases->Dispose();
        root->Teardown();
        Engine::Device::DataFolder::ResetPath();
    }

    static std::shared_ptr<Core::Rewards::Reward> CoinsReward(int amount) {
        return std::make_shared<Core::Rewards::Reward>(
            std::vector<std::shared_ptr<Core::Rewards::RewardItem>>{
                std::make_shared<Core::Rewards::RewardItem>(
                    std::make_shared<Core::Items::ConsumablePack>(Coins, amount))});
    }
    // Counts the rewards waiting to be granted: 1 while a screen is open, 0 once it has closed.
    std::size_t Stored() const { return rewards->Profile()->Records().size(); }
    // There may be no coin record before the first grant; that counts as 0.
    int Held() const {
        auto record = profile->Get<Core::Items::ItemProfile>()->Consumables().Get(Coins.AssetGUID());
        return record ? record->Amount() : 0;
    }
    // Registers an offer selling the pack and buys it as its window would.
    void Buy(const std::string& id, std::shared_ptr<SimpleOfferRewardScreen> screen) {
        auto config = std::make_shared<OfferConfig>();
        // The 500 coins are set on the offer's product, since the bank pack above names none.
        config->Balance.Products = {{"offer_pack_a", CoinsReward(500)}};
        config->Visual.RewardScreen = std::move(screen);
        auto registered = offers->Register(id, config, nullptr);
        // A failed ASSERT leaves only Buy, not the calling test, which is why the tests check the
        // screen count before they index into it.
        ASSERT_TRUE(registered.IsCompleted() && registered.Result());
        auto offer = offers->TryGet(id);
        auto purchase = offer->Purchase(offer->Config()->Balance.Products[0], "home");
        // Completion doesn't wait for the screen: the purchase ends in success while the screen is
        // still open and no coins are held.
        ASSERT_TRUE(loop.StepUntil([&] { return purchase.IsCompleted(); }, 120));
        ASSERT_EQ(purchase.Result(), Core::Purchasing::PurchaseResult::Success);
    }
    // Completes the source that signals the screen's closing, then steps two frames so the code
    // waiting on it can run before the caller checks the balance.
    void Take(const std::shared_ptr<Core::Rewards::RewardScreenModel>& screen) {
        screen->HideInitiationSource->TrySetResult();
        loop.StepFrames(2);
    }

    Engine::Runtime::TestLoop loop;
    std::shared_ptr<Engine::Container::Container> root = Engine::Container::Container::CreateRoot();
    std::shared_ptr<Core::Testing::MemoryProfile> profile = std::make_shared<Core::Testing::MemoryProfile>();
    std::shared_ptr<OfferManager> offers = std::make_shared<OfferManager>();
    std::shared_ptr<Core::Purchasing::PurchaseManager> purchases =
        std::make_shared<Core::Purchasing::PurchaseManager>();
    std::shared_ptr<Core::Rewards::RewardManager> rewards;
    std::vector<Core::Rewards::RewardManager::ScreenPtr> screens;
    std::size_t storedAtShow = 0;
    // Held never gives -1 for an empty profile, so this start value tells a presenter that didn't
    // run from one that saw no coins.
    int heldAtShow = -1;
};

TEST_F(OfferRewardScreenTest,
       ALiveOfferPurchaseShowsOnItsOwnScreenElseTheDefaultOneStoredFirstGrantedOnClose) {
    auto own = std::make_shared<SimpleOfferRewardScreen>();
    own->Header = "offer.sale.header";
    own->Description = "offer.sale.description";
    own->Footer = "offer.sale.footer";
    Buy("sale", own);
    ASSERT_EQ(screens.size(), 1u);
    const auto& screen = *screens[0];
    // An offer's own screen changes the texts but keeps the default template.
    EXPECT_EQ(screen.ViewAddress(), Core::Rewards::RewardScreenModel::DefaultTemplate);
    EXPECT_EQ(screen.Header.Key(), "offer.sale.header");
    EXPECT_EQ(screen.Notice.Key(), "offer.sale.description");
    EXPECT_EQ(screen.Footer.Key(), "offer.sale.footer");
    EXPECT_EQ(storedAtShow, 1u) << "stored before it shows";
    EXPECT_EQ(heldAtShow, 0);
    Take(screens[0]);
    EXPECT_EQ(Held(), 500) << "granted as it closes";
    EXPECT_EQ(Stored(), 0u);

    Buy("plain", nullptr);
    ASSERT_EQ(screens.size(), 2u);
    EXPECT_EQ(screens[1]->Header.Key(), "rewardScreen.header") << "the default screen";
    // Still 1, not 2: the first reward left the profile when its screen closed, so only the second
    // is waiting.
    EXPECT_EQ(storedAtShow, 1u);
    Take(screens[1]);
    // The second 500 adds to the first, giving 1000.
    EXPECT_EQ(Held(), 1000);
}

TEST_F(OfferRewardScreenTest, TheRewardScreenReadsAsJsonOfItsClass) {
    auto config =
        OfferConfig::FromJson(R"({"Visual":{"RewardScreen":{"Header":"h","Description":"d","Footer":"f"}}})");
    ASSERT_NE(config, nullptr);
    ASSERT_NE(config->Visual.RewardScreen, nullptr);
    EXPECT_EQ(config->Visual.RewardScreen->Description, "d");
    // The input named no "__type", yet the output does: the reader falls back to
    // SimpleOfferRewardScreen and the writer states the class.
    EXPECT_NE(config->ToJson().find(R"("RewardScreen":{"__type":"SimpleOfferRewardScreen","Header":"h")"),
              std::string::npos);
    // Reading tolerates the unknown class and still returns a config; the refusal comes from
    // Register, as a completed task with a false result.
    auto unknown = OfferConfig::FromJson(R"({"Visual":{"RewardScreen":{"__type":"GoneScreen"}}})");
    ASSERT_NE(unknown, nullptr);
    auto registered = offers->Register("gone", unknown, nullptr);
    ASSERT_TRUE(registered.IsCompleted());
    EXPECT_FALSE(registered.Result()) << "an unknown reward screen refuses the offer";
}

}  // namespace
