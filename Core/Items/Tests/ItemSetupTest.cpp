/*
 * Installs the item services as a whole and follows initial grants, analytics events and asset
 * loading through them. SetUp loads the shipped content into the global asset system; Build then
 * makes the container and must run before manager, Held or NewProfile are used. NewProfile runs
 * the profile initializers and dispatches LOADED, after which the configured initial items are
 * held. Results are read from the manager, from a Journal of completed transactions and from the
 * logged analytics events. The loader tests need no container and watch the asset system's count
 * of live loads return to zero.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Core/Admin/CheatList.h"
#include "Core/Admin/ICheatProvider.h"
#include "Core/Analytics/QAN.h"
#include "Core/Analytics/Testing/LoggedEvents.h"
#include "Core/Events/EventLayer.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Events/ProfileEventSignal.h"
#include "Core/Events/SignalEvent.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Interface/Setup/ISetupManager.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemAsset.h"
#include "Core/Items/ItemConfig.h"
#include "Core/Items/ItemExtensions.h"
#include "Core/Items/ItemLoader.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/ItemProfile.h"
#include "Core/Items/ItemsAdmin.h"
#include "Core/Items/ItemsInstaller.h"
#include "Core/Items/ItemsSettingsInstaller.h"
#include "Core/Items/PermanentPack.h"
#include "Core/Items/TransactionEvent.h"
#include "Core/Items/TransientPack.h"
#include "Core/Items/UnlimitedPack.h"
#include "Core/Profile/IProfileInitializer.h"
#include "Core/Setup/SetupInstaller.h"
#include "Core/Testing/MemoryProfile.h"
#include "Engine/Assets/AssetSystem.h"
#include "Engine/Container/Container.h"
#include "Engine/Host/AssetLoaders.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Engine/Testing/TestPaths.h"

namespace {

using Core::Interface::Items::ItemReference;
using Core::Interface::Items::PackPtr;
using Core::Interface::Items::PermanentStatus;
using Core::Interface::Items::TransactionType;
using namespace Core::Items;
using Strings = std::vector<std::string>;

// The shipped items (Content/Items).
const ItemReference kCoins("c01e5000000040000000000000000001");
const ItemReference kGems("9e350000000040000000000000000002");
const ItemReference kLives("11fe5000000040000000000000000003");
// The only constant with a name, which decides whether events carry "item_name".
const ItemReference kAvatar("a7a7a000000040000000000000000009", "avatar");

// The event's name and parameters; a generated payload reads "payload=*".
Strings Texts(const Core::Analytics::Testing::LoggedEvent& event) {
    Strings texts{event.name};
    for (const auto& parameter : event.parameters) {
        const auto& value = parameter.value;
        // A payload containing a colon is taken as generated and masked, because its value differs
        // from run to run. One given by the caller, such as "pay-1", stays readable.
        const bool generated = parameter.name == "payload" && value.find(':') != std::string::npos;
        texts.push_back(parameter.name + "=" + (generated ? "*" : value));
    }
    return texts;
}

// The completed transactions, in order.
struct Journal : Core::Events::HandlesEvents<Journal>, Engine::Container::IInjectable {
    // Nothing needs injecting; the interface is there so that the container accepts the object and
    // connects its handlers.
    void Inject(Engine::Container::Injector&) override {}
    static void DeclareHandlers(Core::Events::HandlerTable<Journal>& t) {
        t.On(TransactionEvent::COMPLETE, &Journal::Record, 1);
    }
    // Keeps the shared transaction itself, so a test can still examine it after Apply has
    // returned.
    void Record(const TransactionEvent& event) { transactions.push_back(event.Transaction()); }
    std::vector<std::shared_ptr<Transaction>> transactions;
};

// The item services as a game installs them, over a profile in memory, the shipped content
// and a recording analytics SDK.
class ItemSetupTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& assets = Engine::Assets::AssetSystem::Instance();
        // The asset system is a process-wide singleton: an earlier test's content must go first,
        // and the loaders must be registered before the bundle is read.
        assets.Reset();
        Engine::Host::RegisterDefaultLoaders(assets);
        std::string error;
        ASSERT_TRUE(assets.LoadBundle((std::filesystem::path(GAME_SOURCE_DIR) / "Content").string(), &error))
            << error;
    }
    void TearDown() override {
        // The root is null in tests that never call Build. It is torn down while the assets it may
        // use still exist.
        if (root) root->Teardown();
        Engine::Assets::AssetSystem::Instance().Reset();
    }

    void Build(const std::vector<std::shared_ptr<ItemConfig>>& configs, bool admin = false) {
        root = Engine::Container::Container::CreateRoot();
        Core::Events::AttachEventLayer(*root);
        root->Bind<Core::Interface::Profile::IProfileManager>().FromInstance(profile);
        root->Bind<Core::Analytics::QAN>().AsSingle();
        // One installer per config, so several configs end up in the same container, as when a
        // game and an add-on each bring their own.
        for (const auto& config : configs) {
            ItemsSettingsInstaller settings(config);
            root->Install(settings);
        }
        root->Install<Core::Setup::SetupInstaller>();
        ItemsInstaller items;
        root->Install(items);
        // The cheats are bound before ResolveRoots, with the rest of the bindings.
        if (admin) ItemsInstaller::BindCheats(*root);
        root->ResolveRoots();
        // Recording starts here, so events of later transactions are caught, the initial grant
        // included.
        logged.Watch(root->Resolve<Core::Analytics::QAN>());
        manager = root->Resolve<ItemManager>();
    }

    // What the profile loader does with a new profile.
    void NewProfile() {
        // The initializers run before the signal, so LOADED finds a profile that is already
        // filled.
        for (const auto& initializer : root->ResolveAll<Core::Profile::IProfileInitializer>())
            initializer->Initialize();
        root->Resolve<Core::Events::EventDispatcher>()->Dispatch(
            Core::Events::SignalEvent(Core::Events::ProfileEventSignal::LOADED));
    }

    std::int32_t Held(const ItemReference& item) { return manager->Get<ConsumablePack>(item)->Amount(); }

    template <class T>
    bool Finish(const T& task) {
        // Reads run on worker threads: the bound is the wall clock, not frames.
        return loop.StepUntil([&] { return task.IsCompleted(); });
    }

    Engine::Runtime::TestLoop loop;
    // Created with the fixture, before Build binds it, so the container and the test share one
    // profile.
    std::shared_ptr<Core::Testing::MemoryProfile> profile = std::make_shared<Core::Testing::MemoryProfile>();
    Core::Analytics::Testing::LoggedEvents logged;
    std::shared_ptr<Engine::Container::Container> root;
    std::shared_ptr<ItemManager> manager;
};

TEST_F(ItemSetupTest, TheShippedItemsLoadByTheirGuidAfterTheSetUp) {
    auto settings = ItemsSettingsInstaller::FromAsset("Items/ItemConfig");
    // A missing asset must stop the test here, since the config is dereferenced on the next lines.
    ASSERT_NE(settings.Config(), nullptr);
    Build({settings.Config()}, true);
    const auto& config = *settings.Config();
    // The admin build's cheat list of the shipped items.
    auto cheats = root->ResolveAll<Core::Admin::ICheatProvider>();
    ASSERT_EQ(cheats.size(), 1u);
    ASSERT_NE(std::dynamic_pointer_cast<ItemsAdmin>(cheats[0]), nullptr);
    ASSERT_EQ(cheats[0]->Cheats().size(), 1u);
    EXPECT_EQ(cheats[0]->Cheats()[0].Header(), "Items");
    EXPECT_EQ(config.Soft, kCoins);
    EXPECT_EQ(config.Hard, kGems);
    // The name comes from the content, as the kLives constant has none.
    EXPECT_EQ(config.Items.at(2).AssetName(), "Lives");
    // Every configured item is owned by the default provider.
    for (const auto& item : config.Items) EXPECT_TRUE(manager->IsRegistered(item)) << item.AssetGUID();

    Engine::Log::LogCapture log;
    auto setups = root->Resolve<Core::Interface::Setup::ISetupManager>();
    // The setup finishes only while the loop is stepped, so its log lines can be checked only
    // after the wait.
    auto setup = setups->Setup({Core::Interface::Setup::SetupID::Items}, nullptr);
    ASSERT_TRUE(loop.StepUntil([&] { return setup.IsCompleted(); }));
    EXPECT_TRUE(log.Contains("[Loading] ItemSetupable: success!"));
    EXPECT_TRUE(log.Texts(Engine::Log::Level::Warning).empty());

    auto load = ItemExtensions::Load(kLives);
    ASSERT_TRUE(Finish(load));
    auto lives = load.Result();
    EXPECT_EQ(lives->Guid(), kLives.AssetGUID());
    EXPECT_EQ(lives->Name(), "Lives");
    ASSERT_NE(lives->Sprite(), nullptr);
    const auto unlimited = lives->GetSpriteData("unlimited");
    EXPECT_EQ(unlimited.ID(), "unlimited");
    ASSERT_NE(unlimited.Sprite(), nullptr);
    // A kind with its own picture must not fall back to the default sprite; the "permanent" kind
    // below does.
    EXPECT_NE(unlimited.Sprite(), lives->Sprite());
    // A kind without its own picture shows the default one.
    EXPECT_EQ(lives->GetSpriteData("permanent").Sprite(), lives->Sprite());
    ItemExtensions::Release(lives);
    // A second release of the same item must be harmless: the count of live loads ends at 0 and
    // does not go below it.
    ItemExtensions::Release(lives);
    EXPECT_EQ(Engine::Assets::AssetSystem::Instance().LiveLoads(), 0u);

    // The game's new profile holds its initial coins.
    NewProfile();
    // The 500 comes from the shipped config, so changing the initial coins there means changing
    // this number.
    EXPECT_EQ(Held(kCoins), 500);
}

TEST_F(ItemSetupTest, TwoConfigsGrantingCoinsGiveOnePackAndOneHoardEvent) {
    auto first = std::make_shared<ItemConfig>();
    // Coins are listed here with a name while the grants use the bare reference; the event below
    // still reports "coins".
    first->Items = {ItemReference(kCoins.AssetGUID(), "coins"), kGems};
    first->Soft = kCoins;
    first->Hard = kGems;
    first->InitialItems = {std::make_shared<ConsumablePack>(kCoins, 100)};
    auto second = std::make_shared<ItemConfig>();
    second->InitialItems = {std::make_shared<ConsumablePack>(kCoins, 100)};
    Build({first, second});
    auto journal = std::make_shared<Journal>();
    // Injecting subscribes the journal. It must happen before NewProfile, or the initial grant
    // would be missed.
    root->Inject(journal);

    NewProfile();
    ASSERT_EQ(journal->transactions.size(), 1u);
    const auto& grant = *journal->transactions[0];
    EXPECT_EQ(grant.Type(), TransactionType::Free);
    ASSERT_EQ(grant.GetPacks().size(), 1u);
    // 100 + 100 from the two configs arrive as one merged pack, so players' analytics show one
    // event of 200 instead of two of 100.
    EXPECT_EQ(std::dynamic_pointer_cast<ConsumablePack>(grant.GetPacks()[0])->Amount(), 200);
    EXPECT_EQ(Held(kCoins), 200);
    ASSERT_EQ(logged.Events().size(), 1u);
    EXPECT_EQ(Texts(logged.Events()[0]),
              (Strings{"consumable_item_hoard", "payload=*", "type=Free", "item=" + kCoins.AssetGUID(),
                       "item_name=coins", "amount=200", "source=initial"}));
    // The masked payload is checked here: the event carries the same identifier as its
    // transaction.
    EXPECT_EQ(logged.Events()[0].parameters[0].value, grant.Payload());
}

TEST_F(ItemSetupTest, AnInitialPackOfAnUnownedItemIsLeftOutAndTheRestGranted) {
    auto config = std::make_shared<ItemConfig>();
    config->Items = {kCoins};
    config->InitialItems = {
        std::make_shared<ConsumablePack>(kCoins, 100),
        std::make_shared<ConsumablePack>(ItemReference("0dd000000000400000000000000000ff"), 3)};
    Build({config});
    Engine::Log::LogCapture log;
    NewProfile();
    // The unowned pack must be filtered out beforehand, as a transaction with an unowned item
    // throws and would take the 100 coins with it.
    EXPECT_EQ(Held(kCoins), 100);
    // Exactly one line is expected, so the problem is reported but not repeated.
    EXPECT_EQ(log.Count("[ItemInitializer] No provider owns 0dd000000000400000000000000000ff"), 1);
}

TEST_F(ItemSetupTest, EachTrackedPackIsReportedByItsKind) {
    auto config = std::make_shared<ItemConfig>();
    // Bare references: only the avatar has a name, so the others' events leave out "item_name".
    config->Items = {kCoins, kGems, kAvatar};
    config->Hard = kGems;
    Build({config});
    NewProfile();
    // These grants give the later spends something to take from: 50 coins, 7 gems and 2 transient
    // coins.
    ASSERT_TRUE(manager->Apply(std::make_shared<Transaction>(
        "pay-1", TransactionType::Game, std::vector<PackPtr>{std::make_shared<ConsumablePack>(kCoins, 50)},
        "bank")));
    ASSERT_TRUE(manager->Apply(std::make_shared<Transaction>(
        TransactionType::Hard, std::vector<PackPtr>{std::make_shared<ConsumablePack>(kGems, 7)}, "bank")));
    ASSERT_TRUE(manager->Apply(std::make_shared<Transaction>(
        TransactionType::Game, std::vector<PackPtr>{std::make_shared<TransientPack>(kCoins, 2)}, "level")));
    // Drops the events of the grants above, so the indexes below start at the first spend.
    logged.ClearEvents();

    ASSERT_TRUE(manager->Apply(std::make_shared<Transaction>(
        TransactionType::Soft, std::vector<PackPtr>{std::make_shared<ConsumablePack>(kCoins, -30)}, "shop")));
    ASSERT_TRUE(manager->Apply(std::make_shared<Transaction>(
        TransactionType::Game,
        std::vector<PackPtr>{
            std::make_shared<ConsumablePack>(kCoins, 0),
            std::make_shared<PermanentPack>(kAvatar, PermanentStatus::Acquired | PermanentStatus::Obtained)},
        "player")));
    // The parameter follows the held amount of the config's Hard item, here the 7 gems granted
    // above.
    EXPECT_EQ(root->Resolve<Core::Analytics::QAN>()->Parameters().Get("global_hard"), "7");
    // A Void spend of the hard currency moves the global parameter and reports no item.
    ASSERT_TRUE(manager->Apply(std::make_shared<Transaction>(
        TransactionType::Void, std::vector<PackPtr>{std::make_shared<ConsumablePack>(kGems, -2)}, "void")));
    ASSERT_TRUE(manager->Apply(std::make_shared<Transaction>(
        TransactionType::Game, std::vector<PackPtr>{std::make_shared<UnlimitedPack>(kCoins, 3600)},
        "offer")));

    ASSERT_TRUE(manager->Apply(std::make_shared<Transaction>(
        TransactionType::Game, std::vector<PackPtr>{std::make_shared<TransientPack>(kCoins, -1)}, "level")));

    // Five transactions follow the clearing but only four events: the Void one is silent, and the
    // zero coins add none.
    ASSERT_EQ(logged.Events().size(), 4u);
    // The spend of -30 is reported as the positive amount 30; the direction is carried by the
    // event name.
    EXPECT_EQ(Texts(logged.Events()[0]), (Strings{"consumable_item_spend", "payload=*", "type=Soft",
                                                  "item=" + kCoins.AssetGUID(), "amount=30", "source=shop"}));
    // Several flags are written as one text, separated by a comma and a space.
    EXPECT_EQ(Texts(logged.Events()[1]),
              (Strings{"permanent", "payload=*", "type=Game", "item=" + kAvatar.AssetGUID(),
                       "item_name=avatar", "status=Acquired, Obtained", "source=player"}));
    EXPECT_EQ(Texts(logged.Events()[2]),
              (Strings{"unlimited", "payload=*", "type=Game", "item=" + kCoins.AssetGUID(), "period=3600",
                       "source=offer"}));
    // A transient spend has its own event name, though the item is the same coins as in the first
    // event.
    EXPECT_EQ(Texts(logged.Events()[3]), (Strings{"transient_item_spend", "payload=*", "type=Game",
                                                  "item=" + kCoins.AssetGUID(), "amount=1", "source=level"}));
    // 7 - 2 = 5: the Void spend reported no event but still changed the balance and the parameter.
    EXPECT_EQ(root->Resolve<Core::Analytics::QAN>()->Parameters().Get("global_hard"), "5");
}

TEST_F(ItemSetupTest, ACancelledLoaderCompletesEmptyAndDisposesTwice) {
    Engine::Tasks::CancellationTokenSource cancel;
    auto loader = std::make_shared<ItemLoader>(kCoins);
    auto load = loader->Load(cancel.Token());
    // The token is cancelled before the loop has been stepped, so the load is still unfinished.
    cancel.Cancel();
    ASSERT_TRUE(Finish(load));
    // Cancelling ends the task normally with the loader as its result; callers notice it by the
    // null item, not by an exception.
    EXPECT_EQ(load.Result(), loader);
    std::shared_ptr<ItemAsset> item;
    loader->Get(item);
    EXPECT_EQ(item, nullptr);
    loader->Dispose();
    // The second call must do nothing, since an owner and a view may both dispose the loader.
    loader->Dispose();
    // A read already running on its worker is let go when it ends.
    EXPECT_TRUE(loop.StepUntil([] { return Engine::Assets::AssetSystem::Instance().LiveLoads() == 0u; }));
}

TEST_F(ItemSetupTest, TheLoaderGivesItsItemByKindAndReleasesWhatArrivesAfterDisposal) {
    auto loader = std::make_shared<ItemLoader>(kCoins);
    auto load = loader->Load();
    ASSERT_TRUE(Finish(load));
    std::shared_ptr<Core::Interface::Items::Item> plain;
    std::shared_ptr<ItemAsset> asset;
    // Get returns the loader, so calls can be chained. Both pointers share the one loaded asset,
    // seen as base and as concrete type.
    loader->Get(plain).Get(asset);
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(plain, asset);
    EXPECT_NE(asset->Sprite(), nullptr);
    struct OtherItem : Core::Interface::Items::Item {};
    std::shared_ptr<OtherItem> other;
    // Asking for a kind the loaded item is not throws, while an empty loader gives null. A null
    // therefore means nothing was loaded.
    EXPECT_THROW(loader->Get(other), std::bad_cast);
    // The loader owns the load, so disposing it gives the asset back without a separate release.
    loader->Dispose();
    EXPECT_EQ(Engine::Assets::AssetSystem::Instance().LiveLoads(), 0u);

    // A view gone while its item loads: the loader is the only owner and lets go on arrival.
    std::weak_ptr<ItemLoader> watch;
    {
        auto late = std::make_shared<ItemLoader>(kLives);
        watch = late;
        auto pending = late->Load();
        // Disposal comes before arrival, so the item must be released when it lands and not kept.
        late->Dispose();
        // From here the running load alone keeps the loader alive; its result is used below to
        // reach it again.
        late.reset();
        ASSERT_TRUE(Finish(pending));
        std::shared_ptr<ItemAsset> none;
        pending.Result()->Get(none);
        EXPECT_EQ(none, nullptr);
    }
    // The pending task ended with the block. If the loader were still alive, something would hold
    // it in a cycle.
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(Engine::Assets::AssetSystem::Instance().LiveLoads(), 0u);

    // An item the catalog does not know leaves the loader empty, with the reason logged.
    Engine::Log::LogCapture log;
    // The failed load completes like any other; it shows up only as a null item and a log line,
    // and it leaves no live load behind.
    auto unknown = std::make_shared<ItemLoader>(ItemReference("0dd000000000400000000000000000ff"));
    auto failed = unknown->Load();
    ASSERT_TRUE(Finish(failed));
    std::shared_ptr<ItemAsset> missing;
    unknown->Get(missing);
    EXPECT_EQ(missing, nullptr);
    EXPECT_TRUE(log.Contains("[ItemLoader] Unable to load item 0dd000000000400000000000000000ff"));
    EXPECT_EQ(Engine::Assets::AssetSystem::Instance().LiveLoads(), 0u);
}

}  // namespace
