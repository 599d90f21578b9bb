/*
 * Runs the player feature in a real container over an in-memory profile and checks the nickname,
 * avatar, frame and item states that come out. Build wires the container from the given settings,
 * NewProfile then runs the profile initializers, and the tests read the results through the player
 * and item managers. Whatever a test wants the profile to hold beforehand has to be stored before
 * those two steps. The reward look and JSON tests need no container and work on the objects
 * directly.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Core/Analytics/QAN.h"
#include "Core/Events/EventLayer.h"
#include "Core/Interface/Items/IItemProvider.h"
#include "Core/Interface/Rewards/IRewardConfig.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/ItemProfile.h"
#include "Core/Items/ItemsInstaller.h"
#include "Core/Items/PermanentPack.h"
#include "Core/Items/TransactionEvent.h"
#include "Core/Json/Json.h"
#include "Core/Profile/IProfileInitializer.h"
#include "Core/Setup/SetupInstaller.h"
#include "Core/Testing/MemoryProfile.h"
#include "Engine/Container/Container.h"
#include "Engine/Random/Random.h"
#include "Engine/Sdk/AnalyticsSdk.h"
#include "Game/Player/PlayerInstaller.h"
#include "Game/Player/PlayerItemConfig.h"
#include "Game/Player/PlayerItemProvider.h"
#include "Game/Player/PlayerManager.h"
#include "Game/Player/PlayerProfile.h"
#include "Game/Player/PlayerSettingsInstaller.h"

namespace Game::Player {
namespace {

using Core::Interface::Items::ItemReference;
using Core::Interface::Items::PackPtr;
using Core::Interface::Items::PermanentStatus;
using Core::Items::PermanentPack;

// Fixes the user id, so that whatever is derived from it repeats on each run. The expected
// Player900150 is the same in the test that seeds the random generator and in the one that does
// not.
class Profile final : public Core::Testing::MemoryProfile {
public:
    std::string UserID() override { return "abc"; }
};

// The first argument is the GUID, which is how the item profile and the serialized player record
// refer to an item.
const ItemReference Fox("a0000000000040000000000000000001", "Fox");
const ItemReference Owl("a0000000000040000000000000000002", "Owl");
const ItemReference Cat("a0000000000040000000000000000003", "Cat");
const ItemReference Gold("f0000000000040000000000000000001", "Gold");

// Serves both the avatar and the frame configuration, since it needs no more of T than Items and
// InitialItems. The first list is what exists, the second what a new player is granted.
template <class T>
std::shared_ptr<T> Config(std::vector<ItemReference> items, std::vector<ItemReference> initial) {
    auto config = std::make_shared<T>();
    config->Items = std::move(items);
    // Granted items start as acquired but unobtained, the state in which they count as new until
    // the player looks at them.
    for (const auto& item : initial)
        config->InitialItems.push_back(
            std::make_shared<PermanentPack>(item, PermanentStatus::Acquired | PermanentStatus::Unobtained));
    return config;
}

class PlayerIdentityTest : public ::testing::Test {
protected:
    // The root is null in a test that never calls Build, such as the reward look test.
    void TearDown() override {
        if (root) root->Teardown();
    }

    // Settings that a test leaves out of the braces stay unset, which is how the missing
    // configurations are simulated. The profile is bound before the installers run, and the
    // managers are resolved last, once everything they may depend on is bound.
    void Build(PlayerSettingsInstaller::Settings settings) {
        root = Engine::Container::Container::CreateRoot();
        Core::Events::AttachEventLayer(*root);
        root->Bind<Core::Interface::Profile::IProfileManager>().FromInstance(profile);
        root->Bind<Engine::Sdk::AnalyticsSdk>().FromInstance(std::make_shared<Engine::Sdk::AnalyticsSdk>());
        root->Bind<Core::Analytics::QAN>().AsSingle();
        root->Install<Core::Setup::SetupInstaller>();
        PlayerSettingsInstaller playerSettings(std::move(settings));
        root->Install(playerSettings);
        Core::Items::ItemsInstaller items;
        root->Install(items);
        root->Install<PlayerInstaller>();
        root->ResolveRoots();
        player = root->Resolve<PlayerManager>();
        manager = root->Resolve<Core::Items::ItemManager>();
    }

    // Needs the root, so it comes after Build. It stands for the moment a profile is first set up:
    // initial items are granted and an empty name or look is filled in.
    void NewProfile() {
        for (const auto& initializer : root->ResolveAll<Core::Profile::IProfileInitializer>())
            initializer->Initialize();
    }

    PermanentStatus Status(const ItemReference& item) { return manager->Get<PermanentPack>(item)->Status(); }

    std::shared_ptr<Profile> profile = std::make_shared<Profile>();
    std::shared_ptr<Engine::Container::Container> root;
    std::shared_ptr<PlayerManager> player;
    std::shared_ptr<Core::Items::ItemManager> manager;
};

TEST_F(PlayerIdentityTest, ANewPlayerGetsAGeneratedNameAndAnInitialAvatarAndFrame) {
    // Seeded for a repeatable run, though the avatar check accepts either initial avatar and so
    // does not depend on the draw.
    Engine::Random::InitState(7);
    Build({.avatars = Config<AvatarConfig>({Fox, Owl, Cat}, {Fox, Owl}),
           .frames = Config<FrameConfig>({Gold}, {Gold})});
    NewProfile();

    EXPECT_EQ(player->Nickname(), "Player900150");
    EXPECT_TRUE(player->Avatar() == Fox || player->Avatar() == Owl) << player->Avatar().AssetGUID();
    EXPECT_EQ(player->Frame(), Gold);
    const auto owned = PermanentStatus::Acquired | PermanentStatus::Unobtained;
    EXPECT_EQ(Status(Fox), owned);
    EXPECT_EQ(Status(Owl), owned);
    // Cat is listed but not initial, so it is registered without being owned.
    EXPECT_EQ(Status(Cat), PermanentStatus::Unacquired | PermanentStatus::Unobtained);
    EXPECT_TRUE(player->HasNew());

    // The avatars and frames are permanent items of the shared item profile.
    const auto items = profile->Get<Core::Items::ItemProfile>();
    EXPECT_NE(items->Permanent().Get(Fox.AssetGUID()), nullptr);
    EXPECT_NE(items->Permanent().Get(Gold.AssetGUID()), nullptr);
    const auto avatars = root->Resolve<AvatarProvider>();
    // The provider lists the configured avatars in their order, the unowned Cat included.
    EXPECT_EQ(avatars->Permanent(), (std::vector<ItemReference>{Fox, Owl, Cat}));

    // Looked at: no longer new.
    for (const auto& item : {Fox, Owl, Gold})
        ASSERT_TRUE(manager->Apply(std::make_shared<Core::Items::Transaction>(
            Core::Interface::Items::TransactionType::Game,
            std::make_shared<PermanentPack>(item, PermanentStatus::Obtained), "player")));
    // Cat still carries Unobtained here, but it was not acquired, so it does not make the player
    // have something new.
    EXPECT_FALSE(player->HasNew());
}

TEST_F(PlayerIdentityTest, WhatTheProfileAlreadyHoldsIsKept) {
    auto stored = std::make_shared<PlayerProfile>();
    stored->SetNickname("Mopper");
    stored->SetAvatar(Cat);
    // Stored before Build, so the initializers find a name and an avatar already there. The frame
    // stays unset in this record.
    profile->Store(stored);
    Build({.avatars = Config<AvatarConfig>({Fox, Cat}, {Fox})});
    NewProfile();
    EXPECT_EQ(player->Nickname(), "Mopper");
    // Cat is not among the initial avatars, so it can only come from the stored record.
    EXPECT_EQ(player->Avatar(), Cat);
    // Keeping the stored look does not stop the initial items from being granted.
    EXPECT_EQ(Status(Fox), PermanentStatus::Acquired | PermanentStatus::Unobtained);
}

TEST_F(PlayerIdentityTest, MissingConfigurationsGrantNothingAndLeaveTheLookUnset) {
    // One avatar exists but none is initial, and there is no frame configuration at all.
    Build({.avatars = Config<AvatarConfig>({Fox}, {})});
    NewProfile();
    EXPECT_EQ(player->Nickname(), "Player900150");
    EXPECT_FALSE(player->Avatar().HasGuid());
    EXPECT_FALSE(player->Frame().HasGuid());
    EXPECT_FALSE(player->HasNew());
    EXPECT_TRUE(root->Resolve<FrameProvider>()->Items().empty());
    // Only the avatar configuration was given, so a single reward configuration is expected.
    EXPECT_EQ(root->ResolveAll<Core::Interface::Rewards::IRewardConfig>().size(), 1u);
}

TEST_F(PlayerIdentityTest, TheRewardScreenFindsTheLookOfAvatarsOnly) {
    auto avatars = Config<AvatarConfig>({Fox}, {});
    auto look = std::make_shared<Core::Interface::Rewards::RewardView>();
    look->Special = true;
    avatars->SetRewardView(look);
    std::shared_ptr<Core::Interface::Rewards::RewardView> view;
    EXPECT_TRUE(avatars->TryGetView(Fox, view));
    EXPECT_EQ(view, look);
    // The view still holds the look from the successful call, so this also checks that a failed
    // lookup clears it.
    EXPECT_FALSE(avatars->TryGetView(Gold, view));
    EXPECT_EQ(view, nullptr);
}

TEST(PlayerProfileTest, IsWrittenWithItsItemsAsGuids) {
    PlayerProfile record;
    record.SetNickname("Mopper");
    record.SetAvatar(Fox);
    const std::string json = Core::Json::Json::Serialize(record);
    // An unset frame is written as null, and reading it back gives a reference without a GUID.
    EXPECT_EQ(json, R"({"Nickname":"Mopper","Avatar":"a0000000000040000000000000000001","Frame":null})");
    const auto back = Core::Json::Json::Deserialize<PlayerProfile>(json);
    // The JSON carries no asset name, so this equality has to rest on the GUID.
    EXPECT_EQ(back.Avatar(), Fox);
    EXPECT_FALSE(back.Frame().HasGuid());
}

}  // namespace
}  // namespace Game::Player
