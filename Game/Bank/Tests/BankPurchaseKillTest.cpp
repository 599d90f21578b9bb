// A shop purchase killed at any step, before or after its reward screen was taken, is never
// lost and never granted twice: "Profile.json" holds the payment history, the stored rewards
// and the coins, "Inventory.json" the purchase, and every payment has its reward either stored
// or in the coins, never both.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "BankTesting.h"
#include "Core/Events/EventLayer.h"
#include "Core/Interface/ActionQueue/IActionQueue.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemConfig.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/ItemProfile.h"
#include "Core/Items/ItemProvider.h"
#include "Core/Json/Json.h"
#include "Core/Persistence/Persistence.h"
#include "Core/Profile/Profile.h"
#include "Core/Profile/ProfileManager.h"
#include "Core/Profile/ProfileRecordTypes.h"
#include "Core/Purchasing/PaymentProfile.h"
#include "Core/Rewards/Reward.h"
#include "Core/Rewards/RewardItem.h"
#include "Core/Rewards/RewardManager.h"
#include "Core/Rewards/RewardProfile.h"
#include "Core/Rewards/RewardRecord.h"
#include "Core/Rewards/RewardScreenModel.h"
#include "Core/Rewards/RewardTypes.h"
#include "Core/Testing/ChildProcess.h"
#include "Engine/Container/Container.h"
#include "Engine/Runtime/MainLoop.h"
#include "Engine/Runtime/WorkerWait.h"
#include "Game/Bank/BankPurchaseProcessor.h"

namespace BankTests {
namespace {

using Core::Purchasing::InventoryManager;
using Core::Purchasing::PaymentProfile;
using Core::Purchasing::PurchaseManager;
using Core::Purchasing::PurchaseResult;

constexpr int CoinsPerPurchase = 1000;  // "coins_small"
// What an offer sells of the same product: a re-timed reward, double the shop's pack.
constexpr int CoinsPerOfferPurchase = 2000;

// The offer's reward as the offer hands it to the purchase manager.
std::string OfferReward() {
    Core::Rewards::Reward reward(
        std::vector<std::shared_ptr<Core::Rewards::RewardItem>>{std::make_shared<Core::Rewards::RewardItem>(
            std::make_shared<Core::Items::ConsumablePack>(Coins, CoinsPerOfferPurchase))});
    return Core::Json::Json::Serialize(reward);
}

void RegisterTypes() {
    Core::Profile::ProfileRecordTypes::Register();
    Core::Purchasing::PurchasingInstaller::RegisterTypes();
    Core::Rewards::RewardTypes::Register();
}

// The steps of one purchase, in order, as the child reports them.
enum Step : int { Started = 1, Saving, Purchased, Taken, Restored };

struct Message {
    int step = 0;
};

void Report(int fd, Step step) {
    Message message;
    message.step = step;
    if (::write(fd, &message, sizeof message) != sizeof message) ::_exit(4);
}

class NoQueue final : public Core::Interface::ActionQueue::IActionQueue {
public:
    void Enqueue(const std::string&, std::shared_ptr<Core::Interface::ActionQueue::IQueueAction>) override {}
    void Execute(const std::string&, std::shared_ptr<Core::Interface::ActionQueue::IQueueAction>) override {}
};

std::shared_ptr<Core::Profile::Profile> ReadProfile() {
    const auto text = Core::Persistence::Persistence::Load(Core::Profile::Profile::FILE_NAME);
    if (!text || text->empty()) return nullptr;
    return Core::Json::Json::Deserialize<std::shared_ptr<Core::Profile::Profile>>(*text);
}

// Starts the shop's purchasing over the files, finishes what it finds, then (unless only
// restoring) buys one pack after another and takes each reward screen a few frames after it
// shows; the parent kills it.
[[noreturn]] void RunShop(int fd, bool buy, const std::string& reward) {
    RegisterTypes();
    auto& loop = Engine::Runtime::MainLoop::Instance();
    auto profiles = std::make_shared<Core::Profile::ProfileManager>();
    auto profile = ReadProfile();
    profiles->Initialize(profile ? profile : std::make_shared<Core::Profile::Profile>("player", 0));
    // A slow disk: a kill at Saving lands before the profile is written.
    profiles->SetWriter([fd](const std::string& text) {
        Report(fd, Saving);
        ::usleep(20'000);
        return Core::Persistence::Persistence::Save(Core::Profile::Profile::FILE_NAME, text);
    });

    auto root = Engine::Container::Container::CreateRoot();
    Core::Events::AttachEventLayer(*root);
    root->Bind<Core::Interface::Profile::IProfileManager>().FromInstance(profiles);
    auto items = std::make_shared<Core::Items::ItemConfig>();
    items->Items = {Coins};
    root->Bind<Core::Items::ItemConfig>().FromInstance(items);
    root->Bind<Core::Items::ItemProvider, Core::Interface::Items::IItemProvider>()
        .To<Core::Items::ItemProvider>()
        .AsSingle();
    root->Bind<Core::Items::ItemManager>().AsSingle();
    root->Bind<Core::Interface::ActionQueue::IActionQueue>().FromInstance(std::make_shared<NoQueue>());
    root->Bind<Core::Rewards::RewardManager>().AsSingle();
    auto config = ThreePacks();
    root->Bind<Game::Bank::BankConfig>().FromInstance(config);
    root->Bind<Game::Bank::BankPurchaseProcessor>().AsSingle();
    root->ResolveRoots();
    auto rewards = root->Resolve<Core::Rewards::RewardManager>();
    std::vector<Core::Rewards::RewardManager::ScreenPtr> screens;
    rewards->SetPresenter(
        [&screens](const Core::Rewards::RewardManager::ScreenPtr& screen) { screens.push_back(screen); });
    rewards->Initialize();

    // Frames take real time here, as the saves on their thread do. A shown screen is taken on
    // the frame after it was presented; its grant changes the profile like any change.
    auto frame = [&] {
        ::usleep(1'000);
        loop.RunFrame(0.02f);
        profiles->LateTick();
        for (auto& screen : screens) {
            if (!screen || screen->HideInitiationSource->IsCompleted()) continue;
            screen->HideInitiationSource->TrySetResult();
            Report(fd, Taken);
        }
        std::erase_if(screens,
                      [](const auto& screen) { return screen->HideInitiationSource->IsCompleted(); });
    };

    auto store = std::make_shared<Engine::Sdk::Store>();
    for (const auto& pack : config->Packs()) {
        Engine::Sdk::StoreProduct product;
        product.id = pack.ProductId;
        product.price = pack.Price;
        store->AddSandboxProduct(product);
    }
    auto inventory = std::make_shared<InventoryManager>();
    inventory->Load();
    auto manager = std::make_shared<PurchaseManager>();
    PurchaseManager::Services services;
    services.Store = store;
    services.Inventory = inventory;
    services.Profile = profiles;
    services.Processor = root->Resolve<Game::Bank::BankPurchaseProcessor>();
    std::weak_ptr<Core::Profile::ProfileManager> weak = profiles;
    services.Durable = [weak] {
        auto saving = weak.lock();
        return saving && !Core::Interface::Profile::ProfileRecord::Dirty() && !saving->IsSaving() &&
               saving->LastSaveSucceeded();
    };
    services.Products = services.Processor->Products();
    manager->Set(std::move(services));
    auto setup = manager->Setup();
    Engine::Runtime::StepUntil([&] { return setup.IsCompleted() && inventory->Entries().empty(); }, frame);
    if (!setup.IsCompleted() || !setup.Result() || !inventory->Entries().empty()) ::_exit(3);
    Report(fd, Restored);
    if (!buy) {
        profiles->Save();
        Engine::Runtime::StepUntil(
            [&] { return !profiles->IsSaving() && !Core::Interface::Profile::ProfileRecord::Dirty(); },
            frame);
        profiles->JoinSaveThread();
        ::_exit(0);
    }
    for (;;) {
        auto purchase = manager->Purchase("coins_small", "bank:coins_small", "shop", reward);
        Report(fd, Started);
        Engine::Runtime::StepUntil([&] { return purchase.IsCompleted(); }, frame);
        if (!purchase.IsCompleted() || purchase.Result() != PurchaseResult::Success) ::_exit(5);
        Report(fd, Purchased);
    }
}

struct OnDisk {
    int coins = 0;
    std::vector<std::string> payments;
    std::vector<std::string> stored;
    // The coins of each stored reward.
    std::vector<int> storedCoins;
};

OnDisk ReadState() {
    OnDisk state;
    auto profile = ReadProfile();
    if (!profile) return state;
    if (auto coins = profile->Get<Core::Items::ItemProfile>()->Consumables().Get(Coins.AssetGUID()))
        state.coins = coins->Amount();
    for (const auto& record : profile->Get<PaymentProfile>()->Payments())
        state.payments.push_back(record.TransactionId);
    for (const auto& record : profile->Get<Core::Rewards::RewardProfile>()->Records()) {
        state.stored.push_back(record->ID());
        auto coins = record->Reward() ? record->Reward()->Get<Core::Items::ConsumablePack>(Coins) : nullptr;
        state.storedCoins.push_back(coins ? coins->Amount() : 0);
    }
    return state;
}

class BankPurchaseKillTest : public ::testing::Test {
protected:
    BankPurchaseKillTest() : purchasing("BankPurchaseKillTest") { RegisterTypes(); }

    // Runs a child until it reports the target step `after` times (0: until it exits).
    void RunChild(bool buy, int target, int after, const std::string& reward = {}) {
        Core::Testing::ChildProcess child([buy, reward](int report) { RunShop(report, buy, reward); });
        ASSERT_TRUE(child.Started());
        int seen = 0;
        for (;;) {
            ASSERT_TRUE(child.Ready()) << "the child reported nothing";
            Message message;
            const auto got = child.Read(message);
            if (got == 0 && !buy) break;
            ASSERT_EQ(got, static_cast<ssize_t>(sizeof message));
            if (message.step == Purchased) ++purchased;
            if (buy && message.step == target && ++seen >= after) break;
        }
        if (buy) child.Kill();
        const int status = child.Wait();
        if (buy)
            ASSERT_TRUE(WIFSIGNALED(status)) << "the buying child ended by itself, status " << status;
        else
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the restoring child failed";
    }

    // Every payment has its reward stored or held, exactly once.
    static void ExpectOwedOnce(const OnDisk& state, const std::string& when, int coins = CoinsPerPurchase) {
        const std::set<std::string> payments(state.payments.begin(), state.payments.end());
        ASSERT_EQ(payments.size(), state.payments.size()) << when << ": a payment kept twice";
        for (const auto& id : state.stored) {
            bool paid = false;
            for (const auto& transaction : payments)
                paid = paid || id == Game::Bank::BankPurchaseProcessor::RewardID(transaction);
            EXPECT_TRUE(paid) << when << ": the reward " << id << " is stored without its payment";
        }
        for (int stored : state.storedCoins)
            EXPECT_EQ(stored, coins) << when << ": a stored reward is not as bought";
        EXPECT_EQ(state.coins, coins * static_cast<int>(state.payments.size() - state.stored.size()))
            << when << ": a payment whose reward is both stored and held, or neither";
    }

    PurchasingFixture purchasing;
    int purchased = 0;
};

TEST_F(BankPurchaseKillTest, AShopPurchaseKilledAtAnyStepIsOwedOrHeldExactlyOnce) {
    constexpr int RoundsPerStep = 3;
    int kills = 0;
    for (int target = Started; target <= Taken; ++target) {
        for (int round = 0; round < RoundsPerStep; ++round) {
            RunChild(true, target, round + 1);
            ++kills;
            const OnDisk state = ReadState();
            ExpectOwedOnce(state, "step " + std::to_string(target));
            EXPECT_GE(static_cast<int>(state.payments.size()), purchased)
                << "step " << target << ": a finished purchase is missing from the history";
        }
    }
    // The last start finishes whatever the last kill left in the inventory.
    RunChild(false, 0, 0);
    const OnDisk state = ReadState();
    ExpectOwedOnce(state, "after the last start");
    InventoryManager inventory;
    inventory.Load();
    EXPECT_TRUE(inventory.Entries().empty());
    EXPECT_GT(state.payments.size(), 0u);
    std::printf("[reliability] shop purchase kills: %d, payments: %zu, still stored: %zu\n", kills,
                state.payments.size(), state.stored.size());
}

// The reward an offer sold goes with its purchase: whatever step a kill lands on, the next
// start grants that reward, once, and never the shop's pack of the same product.
TEST_F(BankPurchaseKillTest, AnOffersRewardKilledAtAnyStepIsGrantedAsBoughtExactlyOnce) {
    const std::string reward = OfferReward();
    int kills = 0;
    for (int target = Started; target <= Taken; ++target) {
        RunChild(true, target, 1, reward);
        ++kills;
        ExpectOwedOnce(ReadState(), "step " + std::to_string(target), CoinsPerOfferPurchase);
    }
    RunChild(false, 0, 0);
    const OnDisk state = ReadState();
    ExpectOwedOnce(state, "after the last start", CoinsPerOfferPurchase);
    EXPECT_GT(state.payments.size(), 0u);
    std::printf("[reliability] offer purchase kills: %d, payments: %zu, still stored: %zu\n", kills,
                state.payments.size(), state.stored.size());
}

}  // namespace
}  // namespace BankTests
