/*
 * Builds the lives system for tests out of real managers over an in-memory profile, with recorders
 * at the outer edges. SetUp wires the managers and registers their event handlers, and a test then
 * fills the profile with Give and calls Load to start the lives. Each Give applies a transaction
 * through the item manager, whose dispatcher carries the events to the lives manager and the
 * scheduler. Reward screens, analytics events and notification requests end up in members that the
 * test reads back. TearDown undoes the registrations and the shifted clock.
 */
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Analytics/QAN.h"
#include "Core/Analytics/Testing/LoggedEvents.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventHandler.h"
#include "Core/Events/HandlerClass.h"
#include "Core/Interface/Notifications/INotificationManager.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemConfig.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/RechargeManager.h"
#include "Core/Items/RechargeableProfile.h"
#include "Core/Items/Testing/MemoryItemProvider.h"
#include "Core/Items/TransactionEvent.h"
#include "Core/Items/TransientPack.h"
#include "Core/Items/UnlimitedPack.h"
#include "Core/Json/Json.h"
#include "Core/Rewards/RewardManager.h"
#include "Core/Rewards/RewardProfile.h"
#include "Core/Testing/MemoryProfile.h"
#include "Engine/Runtime/TestLoop.h"
#include "Game/Lives/LivesConfig.h"
#include "Game/Lives/LivesInstaller.h"
#include "Game/Lives/LivesManager.h"
#include "Game/Lives/LivesNotificationProducer.h"
#include "Game/Lives/LivesProvider.h"
#include "Game/Lives/NotificationScheduler.h"

namespace LivesTesting {

using Core::Interface::Items::ItemReference;
using Core::Interface::Items::TransactionType;
using Core::Items::ConsumablePack;
using Core::Items::Transaction;
using Core::Items::TransientPack;
using Core::Items::UnlimitedPack;
using Game::Lives::LivesConfig;
using Game::Lives::LivesManager;
using Game::Lives::LivesProvider;
using Game::Lives::NotificationScheduler;

const ItemReference Lives("lives-guid", "lives");

// Records the delays of the planning passes asked for.
class NotificationRequests final : public Core::Interface::Notifications::INotificationManager {
public:
    // Plans nothing; a test checks how many passes were requested and with which delay.
    void Schedule(double delay) override { requests.push_back(delay); }
    const std::vector<double>& Requests() const { return requests; }
    std::vector<double> requests;
};
const ItemReference Coins("coins-guid", "coins");

// Serves the coins beside the lives provider.
inline std::shared_ptr<Core::Items::Testing::MemoryItemProvider> CoinsProvider() {
    auto provider = std::make_shared<Core::Items::Testing::MemoryItemProvider>(
        "CoinsProvider", std::vector<ItemReference>{Coins});
    return provider;
}

// Makes a new config on each call, so a test that changes its own leaves the others alone.
inline std::shared_ptr<LivesConfig> Config() {
    auto config = std::make_shared<LivesConfig>();
    config->Items = {Lives};
    // The 5 is the maximum number of lives. With 2 held, 3 are missing, and at the price of 100
    // coins below a restore costs 300.
    config->Rechargeables = {Core::Items::RechargeableConfig{Lives, 1800, 5}};
    config->Lives = Lives;
    config->Price = ConsumablePack(Coins, 100);
    // The delay of 60 and the range of 600 are the numbers the notification test finds again in
    // the produced schedule.
    config->Notifications =
        Core::Json::Json::Deserialize<std::vector<Core::Interface::Notifications::NotificationData>>(
            R"([{"_id":"lives_maximum","_priority":1,"_delay":60,"_range":600,"_title":"t","_text":"x"}])");
    return config;
}

// Lives over a real item manager, recharge and reward manager, with recorded analytics,
// reward screens and notification requests.
class LivesFixture : public ::testing::Test {
protected:
    void SetUp() override {
        items->SetDispatcher(dispatcher);
        provider->Set(profile, config, recharge);
        items->Register(provider);
        items->Register(coins);
        recharge->Set(profile, {}, dispatcher, items);
        rewards->Set(profile, items, nullptr);
        // Keeps the screens instead of showing them; a test plays the closing itself by completing
        // HideInitiationSource.
        rewards->SetPresenter(
            [this](const Core::Rewards::RewardManager::ScreenPtr& screen) { screens.push_back(screen); });
        rewards->Initialize();
        logged.Watch(qan);
        auto itemConfig = std::make_shared<Core::Items::ItemConfig>();
        itemConfig->Soft = Coins;
        // The managers get their collaborators before Listen registers them, so no event reaches
        // one that is half wired.
        lives->Set(items, recharge, rewards, config, itemConfig, qan);
        Listen(lives);
        scheduler->Set(lives, notifications);
        Listen(scheduler);
    }
    void TearDown() override {
        // Listeners go first, so nothing dispatched during the disposal below reaches the
        // managers.
        for (const auto& handler : handlers) dispatcher->RemoveListener(handler);
        lives->Dispose();
        rewards->Dispose();
        recharge->Dispose();
        // The time shift is static and would otherwise carry over into the next test.
        Core::Common::TimeMachine::SetTimelapse(0);
    }

    template <class T>
    void Listen(const std::shared_ptr<T>& owner) {
        // Goes through the owner interface, so one template serves any class that declares a
        // handler table. Each handler is kept in the list because RemoveListener needs it again in
        // TearDown.
        std::shared_ptr<Core::Events::IEventHandlerOwner> handlerOwner = owner;
        handlerOwner->EventHandlerClass().ForEachTopDown([&](const Core::Events::HandleMethodInfo& method) {
            handlers.emplace_back(handlerOwner, "Project", method);
            dispatcher->AddListener(handlers.back());
        });
    }
    // The profile load as the lives see it: the refill rule registered, the life left in
    // play dropped, the global parameter set.
    void Load() {
        // What was given before this point counts as stored state: the scheduler sees those
        // transactions but ignores them, as the lives are not initialized yet.
        provider->OnProfileLoaded();
        lives->Initialize();
        lives->UpdateGlobalLives();
    }
    void Give(Core::Interface::Items::PackPtr pack) {
        // A refused transaction fails the test, but ASSERT_TRUE leaves only this function, so the
        // calling test runs on.
        ASSERT_TRUE(items->Apply(std::make_shared<Transaction>(TransactionType::Free, pack, "test")));
    }
    // Lives not in play. Together with InPlay this makes up CurrentLives: after one ConsumeLives
    // from 3, Held is 2 and InPlay is 1.
    int Held() const { return items->Get<ConsumablePack>(Lives)->Amount(); }
    int InPlay() const { return items->Get<TransientPack>(Lives)->Amount(); }
    std::string GlobalLives() const {
        std::optional<std::string> value;
        qan->Parameters().TryGetValue("global_lives", value);
        // An unset parameter reads as an empty string, which differs from the "0" of a player
        // without lives.
        return value.value_or("");
    }

    // Declared first, so it is built before the other members and destroyed after them.
    Engine::Runtime::TestLoop loop;
    std::shared_ptr<Core::Events::EventDispatcher> dispatcher =
        std::make_shared<Core::Events::EventDispatcher>();
    std::shared_ptr<Core::Testing::MemoryProfile> profile = std::make_shared<Core::Testing::MemoryProfile>();
    std::shared_ptr<LivesConfig> config = Config();
    std::shared_ptr<Core::Items::ItemManager> items = std::make_shared<Core::Items::ItemManager>();
    std::shared_ptr<Core::Items::RechargeManager> recharge = std::make_shared<Core::Items::RechargeManager>();
    std::shared_ptr<LivesProvider> provider = std::make_shared<LivesProvider>();
    // Kept as a member so that a test can set failApply and make a coin payment fail.
    std::shared_ptr<Core::Items::Testing::MemoryItemProvider> coins = CoinsProvider();
    std::shared_ptr<Core::Rewards::RewardManager> rewards = std::make_shared<Core::Rewards::RewardManager>();
    Core::Analytics::Testing::LoggedEvents logged;
    std::shared_ptr<Core::Analytics::QAN> qan = std::make_shared<Core::Analytics::QAN>();
    std::shared_ptr<LivesManager> lives = std::make_shared<LivesManager>();
    std::shared_ptr<NotificationRequests> notifications = std::make_shared<NotificationRequests>();
    std::shared_ptr<NotificationScheduler> scheduler = std::make_shared<NotificationScheduler>();
    std::vector<Core::Rewards::RewardManager::ScreenPtr> screens;
    std::vector<Core::Events::EventHandler> handlers;
};

}  // namespace LivesTesting
