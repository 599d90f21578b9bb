/*
 * Runs the shop as its installer wires it, from setup to coins in the profile, with an in-memory
 * profile and a store the test holds. The fixture binds items and rewards, installs the shop,
 * resolves the roots and loads the rewards. The test then follows one purchase: setups grant in
 * dependency order, a bank event opens the shop, the purchase manager buys a pack, and the reward
 * waits in the reward profile until its screen is taken. Each wait is driven by stepping the one
 * shared loop.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BankTesting.h"
#include "Core/Interface/Setup/ISetupManager.h"
#include "Core/Interface/Setup/ISetupable.h"
#include "Core/Interface/Setup/SetupAttribute.h"
#include "Core/Items/ItemConfig.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/ItemProfile.h"
#include "Core/Items/ItemProvider.h"
#include "Core/Rewards/RewardInstaller.h"
#include "Core/Rewards/RewardManager.h"
#include "Core/Rewards/RewardProfile.h"
#include "Core/Rewards/RewardScreen.h"
#include "Core/Setup/SetupInstaller.h"
#include "Core/UI/Testing/WindowTesting.h"
#include "Game/Bank/BankInstaller.h"
#include "Game/Bank/BankManager.h"
#include "Game/Bank/BankWindow.h"
#include "Game/Interface/Bank/BankEvent.h"
#include "Game/Interface/Bank/IBankManager.h"

namespace BankTests {
namespace {

using Core::Interface::Setup::SetupID;

// Grants what the purchasing waits for besides its own inventory.
class GdprAndProfile : public Core::Interface::Setup::ISetupable {
public:
    // The first set is what this setup grants, the second what it waits for; the second is empty,
    // so it can run as soon as it is registered.
    static Core::Interface::Setup::SetupAttribute SetupDeclaration() {
        return {{SetupID::GDPR, SetupID::Profile}, {}};
    }
    Engine::Tasks::Task<bool> Setup() override { co_return true; }
};

// The shop as the game binds it: the inventory grants Inventory at once, the purchase
// manager grants Billing after GDPR, Profile and Inventory, and a paid pack is stored as a
// reward that lands in the player's coins when its reward screen is taken.
class BankInstallerTest : public ::testing::Test, public WindowTesting::WindowFixture {
protected:
    // Every binding is made before ResolveRoots, and the setup and reward managers are resolved
    // after it, so both see the full set of services.
    BankInstallerTest() : purchasing("BankInstallerTest") {
        container->Install<Core::Setup::SetupInstaller>();
        container->Bind<Core::Interface::Profile::IProfileManager>().FromInstance(profile);
        auto items = std::make_shared<Core::Items::ItemConfig>();
        items->Items = {Coins};
        container->Bind<Core::Items::ItemConfig>().FromInstance(items);
        container->Bind<Core::Items::ItemProvider, Core::Interface::Items::IItemProvider>()
            .To<Core::Items::ItemProvider>()
            .AsSingle();
        container->Bind<Core::Items::ItemManager>().AsSingle();
        container->Install<Core::Rewards::RewardInstaller>();
        Game::Bank::BankInstaller bank(*ThreePacks(), store);
        container->Install(bank);
        container->ResolveRoots();
        setups = container->Resolve<Core::Interface::Setup::ISetupManager>();
        rewards = container->Resolve<Core::Rewards::RewardManager>();
        rewards->Initialize();
    }
    // A profile that never received the item has no record for it, which counts as 0 coins.
    int Held() const {
        auto record = profile->Get<Core::Items::ItemProfile>()->Consumables().Get(Coins.AssetGUID());
        return record ? record->Amount() : 0;
    }

    PurchasingFixture purchasing;
    std::shared_ptr<Core::Testing::MemoryProfile> profile = std::make_shared<Core::Testing::MemoryProfile>();
    std::shared_ptr<Engine::Sdk::Store> store = std::make_shared<Engine::Sdk::Store>();
    std::shared_ptr<Core::Interface::Setup::ISetupManager> setups;
    std::shared_ptr<Core::Rewards::RewardManager> rewards;
};

TEST_F(BankInstallerTest, TheSetUpsGrantAfterTheirDependenciesAndAPaidPackReachesTheCoinsThroughItsScreen) {
    // Both setups are asked for in one task, so it completes only when Billing is granted too.
    // Inventory is ready within the five frames and the task still stays open.
    auto setup = setups->Setup({SetupID::Inventory, SetupID::Billing}, nullptr);
    loop.StepFrames(5);
    EXPECT_TRUE(setups->IsReady(SetupID::Inventory));
    EXPECT_FALSE(setup.IsCompleted()) << "Billing waits for GDPR and Profile";
    // Registering the missing grants while the request is already waiting must release it; no
    // second Setup call is made.
    setups->Register<GdprAndProfile>(std::make_shared<GdprAndProfile>());
    ASSERT_TRUE(loop.StepUntil([&] { return setup.IsCompleted(); }, 60));
    EXPECT_TRUE(setups->IsReady(SetupID::Billing));

    queue->Prepare();
    queue->Execute();
    dispatcher->Dispatch(Game::Interface::Bank::BankEvent(Game::Interface::Bank::BankEvent::SHOW, "hud"));
    auto bank = std::dynamic_pointer_cast<Game::Bank::BankManager>(
        container->Resolve<Game::Interface::Bank::IBankManager>());
    ASSERT_TRUE(bank->IsShown());
    auto shop = bank->Open();
    EXPECT_EQ(shop->Offers()[2].Price, "$7.99") << "the stand-in sells at the configured price";
    ASSERT_TRUE(Finish(shop->ShowCompletion()));
    auto purchase = container->Resolve<Core::Purchasing::PurchaseManager>();
    auto bought = purchase->Purchase("coins_small", "bank:coins_small", "hud");
    ASSERT_TRUE(loop.StepUntil([&] { return bought.IsCompleted(); }, 60));
    EXPECT_EQ(bought.Result(), Core::Purchasing::PurchaseResult::Success);
    ASSERT_EQ(rewards->Profile()->Records().size(), 1u) << "the reward is stored";
    EXPECT_EQ(Held(), 0);
    // Declared outside the predicate because the predicate leaves the found screen here for Take
    // below. An empty view list gives null, which keeps the wait going.
    std::shared_ptr<Core::Rewards::RewardScreen> screen;
    ASSERT_TRUE(loop.StepUntil(
        [&] {
            auto all = Views<Core::Rewards::RewardScreen>();
            screen = all.empty() ? nullptr : all.front();
            return screen && screen->Shown();
        },
        300));
    screen->Take();
    // The coins go from 0 to 1000, the amount of coins_small, and the stored record is gone
    // afterwards, so the reward is not held in both places.
    EXPECT_TRUE(loop.StepUntil([&] { return Held() == 1000; }, 300)) << "granted as the screen closes";
    EXPECT_TRUE(rewards->Profile()->Records().empty());
}

}  // namespace
}  // namespace BankTests
