/*
 * Checks the provider in its two surroundings, the container and the saved player profile. In the
 * first test the container collects the item configs into one provider and hands that to the
 * manager, and a transaction then lands in the bound profile manager's item profile. The second
 * test skips the manager: it writes a record straight into a player profile and takes it through
 * JSON and back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventLayer.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemConfig.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/ItemProvider.h"
#include "Core/Items/ItemTypes.h"
#include "Core/Json/Json.h"
#include "Core/Profile/Profile.h"
#include "Core/Profile/ProfileRecordTypes.h"
#include "Core/Testing/MemoryProfile.h"
#include "Engine/Container/Container.h"

namespace {

using Core::Interface::Items::ItemReference;
using Core::Interface::Items::PackPtr;
using Core::Interface::Items::TransactionType;
using namespace Core::Items;

using FakeProfileManager = Core::Testing::MemoryProfile;

std::shared_ptr<ItemConfig> Config(std::vector<ItemReference> items) {
    // Only Items is filled; the other lists keep their defaults, which the expectations on
    // Consumable and Unlimited rely on.
    auto config = std::make_shared<ItemConfig>();
    config->Items = std::move(items);
    return config;
}

TEST(ItemProviderTest, TheContainerWiresConfigsProviderAndManager) {
    const ItemReference coins("c0135", "coins");
    const ItemReference gems("9e3501", "gems");
    const ItemReference lives("11fe5", "lives");
    auto root = Engine::Container::Container::CreateRoot();
    auto dispatcher = Core::Events::AttachEventLayer(*root);
    auto profiles = std::make_shared<FakeProfileManager>();
    root->Bind<Core::Interface::Profile::IProfileManager>().FromInstance(profiles);
    root->Bind<ItemConfig>().FromInstance(Config({coins, gems}));
    root->Bind<ItemConfig>().FromInstance(Config({lives}));
    // Both contracts lead to one single instance, so the provider the manager sees is the one
    // resolved below.
    root->Bind<ItemProvider, Core::Interface::Items::IItemProvider>().To<ItemProvider>().AsSingle();
    root->Bind<ItemManager>().AsSingle();
    root->ResolveRoots();

    auto provider = root->Resolve<ItemProvider>();
    // The two configs are joined in the order they were bound: coins and gems, then lives.
    EXPECT_EQ(provider->Items(), (std::vector<ItemReference>{coins, gems, lives}));
    EXPECT_EQ(provider->Consumable(), provider->Items());
    EXPECT_TRUE(provider->Unlimited().empty());

    auto manager = root->Resolve<ItemManager>();
    // No Register call is made here; the manager receives its provider through the container.
    ASSERT_EQ(manager->Providers().size(), 1u);
    ASSERT_TRUE(manager->Apply(std::make_shared<Transaction>(
        TransactionType::Game, std::vector<PackPtr>{std::make_shared<ConsumablePack>(lives, 3)}, "initial")));
    // Reads the record through the profile manager, which shows that the provider writes to the
    // bound profile and not to one of its own.
    EXPECT_EQ(profiles->Get<ItemProfile>()->Consumables().Get("11fe5")->Amount(), 3);
    EXPECT_EQ(manager->Transcribe(ItemReference("9e3501")), "gems");
    root->Teardown();
}

TEST(ItemProviderTest, TheItemProfileTravelsInsideThePlayerProfile) {
    // Both type registrations come before the profile is used, since the JSON below names the
    // record's type in "__type".
    Core::Profile::ProfileRecordTypes::Register();
    ItemTypes::Register();
    Core::Profile::Profile profile;
    auto items = profile.Get<ItemProfile>();
    items->Create(typeid(ConsumablePack), ItemReference("c0135"))
        ->Apply(ConsumablePack(ItemReference("c0135"), 250));

    const std::string text = Core::Json::Json::Serialize(profile);
    // Searches for the item section only, so other content of the player profile may change
    // without breaking this test.
    EXPECT_NE(
        text.find(
            R"("ItemProfile":{"__type":"ItemProfile","Consumables":[{"Reference":"c0135","Amount":250}],)"
            R"("Transient":[],"Unlimited":[],"Permanent":[]})"),
        std::string::npos)
        << text;
    auto back = Core::Json::Json::Deserialize<Core::Profile::Profile>(text);
    EXPECT_EQ(back.Get<ItemProfile>()->Consumables().Get("c0135")->Amount(), 250);
    EXPECT_EQ(Core::Json::Json::Serialize(back), text);
}

}  // namespace
