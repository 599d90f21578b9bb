/*
 * Drives an update manager through game-state events against real item and reward managers, with a
 * memory profile, a recording queue and collected reward screens in place of the outside world. A
 * test sets the running version and the thresholds, sends a CHANGED event, then reads what was
 * queued, shown and stored. The profile's stored version links one run to the next: a prompt
 * writes it, and a later start on a newer version turns it into a reward. All tests start from
 * soft 1.5, hard 1.2 and running version 1.0 unless they change them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Analytics/QAN.h"
#include "Core/Analytics/Testing/LoggedEvents.h"
#include "Core/HardSoftUpdate/HardSoftUpdateManager.h"
#include "Core/HardSoftUpdate/HardSoftUpdateModel.h"
#include "Core/HardSoftUpdate/HardSoftUpdateSettings.h"
#include "Core/Interface/ActionQueue/IActionQueue.h"
#include "Core/Interface/GameState/GameStateEvent.h"
#include "Core/Interface/GameState/InitState.h"
#include "Core/Interface/Profile/StorageProfile.h"
#include "Core/Items/AbstractItemProvider.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/ItemTypes.h"
#include "Core/Json/Json.h"
#include "Core/Requirements/RequirementChecker.h"
#include "Core/Rewards/RewardEntry.h"
#include "Core/Rewards/RewardItem.h"
#include "Core/Rewards/RewardManager.h"
#include "Core/Rewards/RewardProfile.h"
#include "Core/Rewards/RewardScreenModel.h"
#include "Core/Testing/MemoryProfile.h"
#include "Core/UI/Windows/WindowDisplayAction.h"
#include "Engine/Device/Network.h"
#include "Engine/Runtime/TestLoop.h"

namespace {

using Core::HardSoftUpdate::HardSoftUpdateConfig;
using Core::HardSoftUpdate::HardSoftUpdateManager;
using Core::HardSoftUpdate::HardSoftUpdateModel;
using Core::HardSoftUpdate::PlatformUpdateVersions;
using Core::HardSoftUpdate::UpdateStatus;
using Core::Interface::Items::ItemReference;
using Core::Interface::Profile::StorageProfile;
using Core::Json::Version;

// Both the provider's item list and the reward pack use this one reference, so the granted coins
// belong to a registered provider.
const ItemReference Coins("coins-guid", "coins");

// Lets a test move the player to another app version in mid-test by assigning the field; the
// stored data stays as it was.
class VersionedProfile final : public Core::Testing::MemoryProfile {
public:
    Version CurrentVersion() const override { return version; }
    Version version{1, 0};
};

class CoinsProvider final : public Core::Items::AbstractItemProvider {
public:
    // Hands out the same profile object on each call, so amounts written through one call are seen
    // by the next.
    std::shared_ptr<Core::Items::ItemProfile> Profile() override { return profile; }
    std::vector<ItemReference> Items() const override { return {Coins}; }
    std::string Name() const override { return "CoinsProvider"; }
    std::shared_ptr<Core::Items::ItemProfile> profile = std::make_shared<Core::Items::ItemProfile>();
};

// Keeps what it is asked to run; reward actions run at once.
class Queue final : public Core::Interface::ActionQueue::IActionQueue {
public:
    void Enqueue(const std::string& priority,
                 std::shared_ptr<Core::Interface::ActionQueue::IQueueAction> action) override {
        Execute(priority, std::move(action));
    }
    void Execute(const std::string& priority,
                 std::shared_ptr<Core::Interface::ActionQueue::IQueueAction> action) override {
        priorities.push_back(priority);
        actions.push_back(action);
        // A window action is only recorded, so the prompt stays unopened and Window can read its
        // model. Other actions run here with a default token and their task is let go, so reward
        // work starts inside the call that queued it.
        if (!std::dynamic_pointer_cast<Core::UI::WindowDisplayAction<HardSoftUpdateModel>>(action))
            action->Execute({}).Forget();
    }
    // Gives null when the action at that place is not an update window, and throws
    // std::out_of_range when there is no such action; tests therefore assert the count first.
    std::shared_ptr<HardSoftUpdateModel> Window(std::size_t i) const {
        auto display =
            std::dynamic_pointer_cast<Core::UI::WindowDisplayAction<HardSoftUpdateModel>>(actions.at(i));
        return display ? display->Model() : nullptr;
    }
    std::vector<std::string> priorities;
    std::vector<std::shared_ptr<Core::Interface::ActionQueue::IQueueAction>> actions;
};

// Forces the reachability for the life of the object. The destructor clears the override and does
// not bring back an earlier one, so ending a nested scope ends the outer scope's setting too.
struct NetworkScope {
    explicit NetworkScope(Engine::Device::Reachability r) { Engine::Device::Network::SetOverride(r); }
    ~NetworkScope() { Engine::Device::Network::SetOverride(std::nullopt); }
};

class HardSoftUpdateManagerTest : public ::testing::Test {
protected:
    HardSoftUpdateManagerTest() {
        Core::Items::ItemTypes::Register();
        items->Register(coins);
        rewards->Set(profile, items, nullptr);
        // Collects the screens instead of showing them, so that a test can count them and read
        // their texts.
        rewards->SetPresenter(
            [this](const Core::Rewards::RewardManager::ScreenPtr& screen) { screens.push_back(screen); });
        rewards->Initialize();
        logged.Watch(qan);
        auto& config = settings->Defaults();
        // Soft comes first, hard second. With these, 1.2 still gets the hard prompt, 1.3 to 1.5
        // the soft one and 1.6 none.
        config.SetVersions("1.5", "1.2");
        auto reward = std::make_shared<Core::Rewards::Reward>(
            Core::Rewards::Reward::Entries_t{std::make_shared<Core::Rewards::RewardEntry>(
                std::make_shared<Core::Rewards::RewardItem>(
                    std::make_shared<Core::Items::ConsumablePack>(Coins, 100)),
                std::make_shared<Core::Interface::Rewards::RewardView>())});
        config.SetReward(reward);
        // The manager shares the settings object, so thresholds a test changes later count at its
        // next status check.
        manager->Set({qan, profile, nullptr, rewards, queue, nullptr, checker, settings});
    }
    // Runs while all members still exist, which matters because the presenter given to the reward
    // manager captures this fixture.
    ~HardSoftUpdateManagerTest() override { rewards->Dispose(); }

    // Both state arguments are left empty, so the event does not name the start state, which the
    // manager would pass over.
    void Change() {
        manager->Produce(Core::Interface::GameState::GameStateEvent(
            Core::Interface::GameState::GameStateEvent::CHANGED, {}, {}));
    }
    // The marker keeps a missing key apart from a key that holds an empty text.
    std::string Stored() const {
        auto storage = profile->Get<StorageProfile>();
        return storage->HasKey(HardSoftUpdateManager::LAST_VERSION)
                   ? storage->GetString(HardSoftUpdateManager::LAST_VERSION)
                   : "<none>";
    }
    void SetVersions(std::string soft, std::string hard) {
        settings->Defaults().SetVersions(std::move(soft), std::move(hard));
    }

    // Declared first, so it is built before the services below and destroyed after them.
    Engine::Runtime::TestLoop loop;
    NetworkScope network{Engine::Device::Reachability::ViaLocalAreaNetwork};
    std::shared_ptr<VersionedProfile> profile = std::make_shared<VersionedProfile>();
    std::shared_ptr<Core::Items::ItemManager> items = std::make_shared<Core::Items::ItemManager>();
    std::shared_ptr<CoinsProvider> coins = std::make_shared<CoinsProvider>();
    std::shared_ptr<Core::Rewards::RewardManager> rewards = std::make_shared<Core::Rewards::RewardManager>();
    Core::Analytics::Testing::LoggedEvents logged;
    std::shared_ptr<Core::Analytics::QAN> qan = std::make_shared<Core::Analytics::QAN>();
    std::shared_ptr<Queue> queue = std::make_shared<Queue>();
    std::shared_ptr<Core::Requirements::RequirementChecker> checker =
        std::make_shared<Core::Requirements::RequirementChecker>();
    std::shared_ptr<Core::HardSoftUpdate::HardSoftUpdateSettings> settings =
        std::make_shared<Core::HardSoftUpdate::HardSoftUpdateSettings>();
    std::shared_ptr<HardSoftUpdateManager> manager = std::make_shared<HardSoftUpdateManager>();
    std::vector<Core::Rewards::RewardManager::ScreenPtr> screens;
};

TEST_F(HardSoftUpdateManagerTest, TheStatusComparesTheCurrentVersionWithEachThreshold) {
    struct Case {
        Version current;
        const char* hard;
        const char* soft;
        UpdateStatus status;
    };
    // A threshold is inclusive: 1.4.0 against hard 1.4.0 is Hard. Hard is tested before soft, and
    // an unreadable "x.y" is passed over, leaving soft 2.0 to decide. A missing part ranks below
    // zero, so 1.2 is under 1.2.0 and gets Soft, while 1.2.0 is already above 1.2 and gets None.
    const Case cases[] = {
        {{1, 4, 0}, "1.4.0", "", UpdateStatus::Hard}, {{1, 4, 0}, "1.3.9", "1.5", UpdateStatus::Soft},
        {{1, 0}, "x.y", "2.0", UpdateStatus::Soft},   {{1, 2}, "", "1.2.0", UpdateStatus::Soft},
        {{1, 2, 0}, "", "1.2", UpdateStatus::None},   {{1, 6}, "1.2", "1.5", UpdateStatus::None},
        {{1, 0}, "", "", UpdateStatus::None},
    };
    for (const auto& c : cases) {
        profile->version = c.current;
        // The table lists hard before soft, the helper takes soft before hard.
        SetVersions(c.soft, c.hard);
        EXPECT_EQ(manager->GetStatus(), c.status)
            << c.current.ToString() << " hard " << c.hard << " soft " << c.soft;
    }

    // The device's platform entry replaces the global thresholds; another platform's does not.
    profile->version = Version(1, 0);
    // With the global thresholds emptied, a status other than None can come only from a platform
    // entry.
    SetVersions("", "");
    settings->Defaults().SetPlatformVersions({PlatformUpdateVersions("iOS", "9.0", "9.0")});
    EXPECT_EQ(manager->GetStatus(), UpdateStatus::None);
    // The test device counts as Android: its hard 1.0 equals the running 1.0, which gives Hard.
    settings->Defaults().SetPlatformVersions(
        {PlatformUpdateVersions("iOS", "", ""), PlatformUpdateVersions("Android", "", "1.0")});
    EXPECT_EQ(manager->GetStatus(), UpdateStatus::Hard);
}

TEST_F(HardSoftUpdateManagerTest, OddRemoteVersionsCountAsNoUpdate) {
    // The running version is 1.0, so a lenient reading of " 1.0" or "1.0a" as 1.0 would show up as
    // Hard.
    const char* versions[] = {"", "1", "1..2", "1.2.3.4.5", "-1.0", "99999999999.0", " 1.0", "1.0a"};
    for (const char* version : versions) {
        const std::string text = std::string(R"({"PlatformVersions":null,"SoftVersion":")") + version +
                                 R"(","HardVersion":")" + version + R"("})";
        auto remote =
            std::make_shared<HardSoftUpdateConfig>(Core::Json::Json::Deserialize<HardSoftUpdateConfig>(text));
        // The remote config takes the place of the defaults as a whole: it has no reward, so the
        // fixture's coins are not filled in below.
        settings->Alter(remote);
        settings->Apply();
        EXPECT_EQ(manager->GetStatus(), UpdateStatus::None) << version;
        EXPECT_EQ(settings->Config().Reward(), nullptr);
    }
}

TEST_F(HardSoftUpdateManagerTest, ThePromptIsDecidedOnceAtTheFirstChangeOnline) {
    profile->version = Version(1, 2);
    {
        // Events received offline must not use up the single decision, however many arrive.
        NetworkScope offline(Engine::Device::Reachability::NotReachable);
        for (int i = 0; i < 3; ++i) Change();
    }
    // The start state, before the profile exists, decides nothing either.
    const auto init = Core::Interface::GameState::StateType::Of<Core::Interface::GameState::InitState>();
    manager->Produce(Core::Interface::GameState::GameStateEvent(
        Core::Interface::GameState::GameStateEvent::CHANGED, {}, init));
    EXPECT_TRUE(queue->actions.empty());
    EXPECT_EQ(Stored(), "<none>");
    // The first event that is online and past the start state decides: 1.2 is not above hard 1.2,
    // so the hard prompt is queued and 1.2 is stored.
    Change();
    ASSERT_EQ(queue->actions.size(), 1u);
    EXPECT_EQ(queue->priorities[0], "HardSoftUpdateAction");
    ASSERT_NE(queue->Window(0), nullptr);
    EXPECT_TRUE(queue->Window(0)->Hard());
    EXPECT_EQ(queue->Window(0)->ViewAddress(), "HardSoftUpdate/Screens/UpdateWindow");
    EXPECT_EQ(Stored(), "1.2");
    // The status is still Hard, yet the same manager does not prompt twice.
    Change();
    EXPECT_EQ(queue->actions.size(), 1u);

    manager->Track("update_show");
    ASSERT_EQ(logged.EventsNamed("update_show").size(), 1u);
    EXPECT_EQ(logged.EventsNamed("update_show")[0].parameters.at(0).name, "type");
    EXPECT_EQ(logged.EventsNamed("update_show")[0].parameters.at(0).value, "hard");
}

TEST_F(HardSoftUpdateManagerTest, ComingBackNewerGrantsTheRewardOnceAndStillDueOnlyPromptsAgain) {
    // A prompt was shown on 1.0; now on 1.1, still at or below the soft 1.5.
    SetVersions("1.5", "1.0");
    profile->Get<StorageProfile>()->Set(HardSoftUpdateManager::LAST_VERSION, "1.0");
    profile->version = Version(1, 1);
    // The running 1.1 is newer than the stored 1.0, which alone makes a reward available.
    EXPECT_TRUE(manager->HasRewards());
    // A due prompt goes before the reward: 1.1 is above hard 1.0 but under soft 1.5, so the soft
    // window is queued, 1.1 replaces 1.0 and the reward waits.
    Change();
    ASSERT_EQ(queue->actions.size(), 1u);
    EXPECT_FALSE(queue->Window(0)->Hard());
    EXPECT_EQ(Stored(), "1.1");
    EXPECT_TRUE(screens.empty());

    // The next run, on 1.6, with no prompt due: the reward screen, the key gone at once.
    auto next = std::make_shared<HardSoftUpdateManager>();
    next->Set({qan, profile, nullptr, rewards, queue, nullptr, checker, settings});
    profile->version = Version(1, 6);
    next->Produce(Core::Interface::GameState::GameStateEvent(
        Core::Interface::GameState::GameStateEvent::CHANGED, {}, {}));
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(screens[0]->Header.Key(), "rewardScreen.update.header");
    EXPECT_EQ(screens[0]->Footer.Key(), "rewardScreen.action");
    EXPECT_EQ(Stored(), "<none>") << "deleted in the frame the reward was stored";
    ASSERT_EQ(rewards->Profile()->Records().size(), 1u);
    EXPECT_EQ(rewards->Profile()->Records()[0]->Source(), "update_client");
    // With the key deleted there is nothing to compare with, so the reward cannot be granted
    // again.
    EXPECT_FALSE(next->HasRewards());

    // An unreadable stored version is no reward.
    profile->Get<StorageProfile>()->Set(HardSoftUpdateManager::LAST_VERSION, "one.zero");
    EXPECT_FALSE(next->HasRewards());
}

}  // namespace
