/*
 * Gives the daily reward tests a known configuration, advert and remote configuration fakes, and a
 * fixture that runs a real manager on a clock moved by hand. The JSON helpers build on one
 * another, from pack to link to whole settings, so the amounts the tests expect trace back to
 * ConfigJson. The manager reaches the advert fake through the container and the remote one through
 * Set, and tests steer both by writing their public fields. The fixture leaves the manager null
 * until Start is called.
 */
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Core/Analytics/QAN.h"
#include "Core/Analytics/Testing/LoggedEvents.h"
#include "Core/Common/Time/ManualClockSource.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Core/Interface/ActionQueue/Testing/QueueFakes.h"
#include "Core/Interface/Advert/AdvertResult.h"
#include "Core/Interface/Advert/AdvertStatus.h"
#include "Core/Interface/Advert/AdvertType.h"
#include "Core/Interface/Advert/IAdvertManager.h"
#include "Core/Interface/Advert/IAdvertPlacement.h"
#include "Core/Interface/RemoteConfig/IRemoteConfigRepository.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/Testing/MemoryItemProvider.h"
#include "Core/Json/Json.h"
#include "Core/Rewards/RewardManager.h"
#include "Core/Testing/MemoryProfile.h"
#include "Engine/Container/Container.h"
#include "Engine/Device/Network.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Game/DailyReward/DailyRewardConfig.h"
#include "Game/DailyReward/DailyRewardEvent.h"
#include "Game/DailyReward/DailyRewardInstaller.h"
#include "Game/DailyReward/DailyRewardManager.h"
#include "Game/DailyReward/DailyRewardProfile.h"

namespace DailyRewardTesting {

using Core::Interface::Advert::AdvertResult;
using Core::Interface::Advert::AdvertStatus;
using Core::Interface::Items::ItemReference;

// Pack writes these GUIDs into the configuration and the fixtures hand the same references to the
// memory provider, so configured packs resolve to items that exist.
const ItemReference Coins("c01e5000000040000000000000000001", "coins");
const ItemReference Gems("9e350000000040000000000000000002", "gems");
constexpr const char* PlacementId = "daily_reward";
// In seconds, and equal to the literals in ConfigJson: a gift taken at time t must store t + 3600,
// a chain begun at t must store t + 7200.
constexpr std::int64_t FreeCooldown = 3600;
constexpr std::int64_t ChainCooldown = 7200;

// The raw strings open and close the quotes around the GUID, which goes in unescaped. Pack(Gems,
// 10) ends in "Amount": 10, a number and not a string.
inline std::string Pack(const ItemReference& item, int amount) {
    return R"({"__type": "ConsumablePack", "Reference": ")" + item.AssetGUID() + R"(", "Amount": )" +
           std::to_string(amount) + "}";
}
// One pack of gems priced at one ad. The placement ID is the one Placement reports, so Adverts can
// find it.
inline std::string Link(int gems) {
    return R"({"Packs": [)" + Pack(Gems, gems) +
           R"(], "Price": {"__type": "DailyRewardAdPriceConfig", "PlacementId": ")" + PlacementId + R"("}})";
}
// Free gifts of 50, 100 and 150 coins; chains of 10, 20, 30 gems and of 40, 50 gems.
inline std::string ConfigJson() {
    // A fresh profile therefore counts one gift and three links, 4 in all; after the move to the
    // second chain it counts one gift and two links. Tests rely on these lengths for wrapping:
    // free index 2 is followed by 0, chain index 1 by 0.
    return R"({"FreeRewardCooldown": 3600, "ChainRewardCooldown": 7200, "AlwaysResetAutoCooldown": false,
      "FreeRewardsPool": [{"Packs": [)" +
           Pack(Coins, 50) + "]}, {\"Packs\": [" + Pack(Coins, 100) + "]}, {\"Packs\": [" + Pack(Coins, 150) +
           R"(]}],
      "ChainRewardsPool": [{"Rewards": [)" +
           Link(10) + "," + Link(20) + "," + Link(30) + "]}, {\"Rewards\": [" + Link(40) + "," + Link(50) +
           "]}]}";
}
inline std::string SettingsJson() {
    // The widget address stands beside _config, not inside it. Remote overrides in the tests
    // replace the inner configuration alone, so the widget survives them.
    return R"({"_config": )" + ConfigJson() + R"(, "Widget": "DailyReward/DailyRewardWidget"})";
}

// A placement whose readiness and watch the test sets; a held watch ends when released.
class Placement final : public Core::Interface::Advert::IAdvertPlacement {
public:
    const std::string& ID() const override { return _id; }
    Core::Interface::Advert::AdvertType AdvertType() const override {
        return Core::Interface::Advert::AdvertType::Rewarded;
    }
    bool IsReady() const override { return ready; }
    // Both overloads answer from the same flag, so they cannot disagree.
    bool IsReady(AdvertStatus& status) const override {
        status = ready ? AdvertStatus::Ready : AdvertStatus::Unready;
        return ready;
    }
    void Display(AdvertStatus) override { ++displays; }
    // The call is counted before the branch, so a held watch counts as well. Without hold the task
    // comes back already finished; with it the task stays pending until Release. One source is
    // kept, so a test holds one watch at a time.
    Engine::Tasks::Task<AdvertResult> Watch() override {
        ++watches;
        if (!hold) return Engine::Tasks::FromResult(result);
        held = std::make_shared<Engine::Tasks::CompletionSource<AdvertResult>>();
        return held->Task();
    }
    void Release(AdvertResult outcome) {
        // The member is emptied before the result is set: a continuation that starts another held
        // watch at once stores its own source, and that one is not wiped. A release with nothing
        // held does nothing.
        if (auto source = std::exchange(held, nullptr)) source->TrySetResult(outcome);
    }
    bool ready = true;
    bool hold = false;
    AdvertResult result = AdvertResult::Success;
    int displays = 0;
    int watches = 0;
    std::shared_ptr<Engine::Tasks::CompletionSource<AdvertResult>> held;

private:
    std::string _id = PlacementId;
};

class Adverts final : public Core::Interface::Advert::IAdvertManager {
public:
    bool TryGetPlacement(const std::string& id,
                         std::shared_ptr<Core::Interface::Advert::IAdvertPlacement>& out) const override {
        // A null placement makes every ID unknown, which is how a test removes the ad. On false,
        // out is left as it was.
        if (!placement || id != placement->ID()) return false;
        out = placement;
        return true;
    }
    std::shared_ptr<Placement> placement = std::make_shared<Placement>();
};

class Remote final : public Core::Interface::RemoteConfig::IRemoteConfigRepository {
public:
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    bool TryRead(std::string_view key, const ValueReader& read) const override {
        auto found = values.find(std::string(key));
        if (found == values.end()) return false;
        // An exception thrown by the reader becomes false, so the caller gets the same answer for
        // a value it could not use as for a missing key.
        try {
            read(Core::Json::JsonReader(*found, Core::Json::Json::SETTINGS()));
        } catch (const std::exception&) {
            return false;
        }
        return true;
    }
};

// The manager over a real item and reward manager, on a clock the test moves (UTC+3, so that
// local midnight is 21:00 UTC).
class DailyRewardFixture : public ::testing::Test {
protected:
    // The clock source and the network override are global to the process, which is why the
    // destructor undoes both. Items get their provider before the reward manager is initialised
    // over them, and the adverts are bound before Start passes the container on.
    DailyRewardFixture() {
        Core::Common::TimeMachine::SetClockSource(clock);
        Game::DailyReward::DailyRewardInstaller::RegisterTypes();
        items->Register(provider);
        rewards->Set(profile, items, std::make_shared<Core::Interface::ActionQueue::Testing::NoQueue>());
        rewards->Initialize();
        logged.Watch(qan);
        container->Bind<Core::Interface::Advert::IAdvertManager>().FromInstance(adverts);
        Engine::Device::Network::SetOverride(Engine::Device::Reachability::ViaLocalAreaNetwork);
    }
    ~DailyRewardFixture() override {
        // Needs a manager, so a test must have called Start, and one that drops its manager has to
        // call it again.
        manager->Dispose();
        rewards->Dispose();
        Engine::Device::Network::SetOverride(std::nullopt);
        Core::Common::TimeMachine::SetClockSource(nullptr);
    }

    // Sets the manager up (again, as a new home visit does) and initialises it.
    void Start() {
        // Stored timestamps and indices live in the profile and carry over to the new manager;
        // what the old one kept in memory does not. The old one is disposed first because Dispose
        // clears the manager from the shared mediator.
        if (manager) manager->Dispose();
        manager = std::make_shared<Game::DailyReward::DailyRewardManager>();
        manager->Set({settings, nullptr, profile, nullptr, rewards, nullptr, mediator, queue, remote, qan},
                     container);
        // Nothing waits for the task, yet tests read the manager straight after Start, so what
        // they rely on must be done before initialisation first suspends.
        manager->Initialize().Forget();
    }
    std::shared_ptr<Game::DailyReward::DailyRewardProfile> Record() {
        return profile->Get<Game::DailyReward::DailyRewardProfile>();
    }
    std::int64_t UnixNow() const { return Core::Common::TimeMachine::NowUnixSeconds(true); }
    int Held(const ItemReference& item) {
        // One step before reading lets a grant that is still under way arrive, so this call also
        // moves the loop.
        loop.Step();
        return items->Get<Core::Items::ConsumablePack>(item)->Amount();
    }
    void Collect() {
        auto flow = manager->TryCollectChainReward(nullptr, "user");
        // Not meant for a held watch, as nothing in here releases it.
        loop.StepUntil([&] { return flow.IsCompleted(); });
    }
    // Parameter names of the latest such event, in logged order. With no event the list is empty,
    // so the comparison fails instead of reading past the end.
    std::vector<std::string> Names(const std::string& event) const {
        std::vector<std::string> names;
        auto events = logged.EventsNamed(event);
        if (!events.empty())
            for (const auto& parameter : events.back().parameters) names.push_back(parameter.name);
        return names;
    }

    // Declared first, so it is built before the members below and destroyed after them.
    Engine::Runtime::TestLoop loop;
    // Starts at 10:00 UTC on 1 March 2027, which is 13:00 local, eleven hours before local
    // midnight.
    std::shared_ptr<Core::Common::ManualClockSource> clock =
        std::make_shared<Core::Common::ManualClockSource>(
            Core::Common::UtcDateTime(std::chrono::sys_days(std::chrono::year(2027) / 3 / 1)) +
                std::chrono::hours(10),
            std::chrono::hours(3));
    std::shared_ptr<Engine::Container::Container> container = Engine::Container::Container::CreateRoot();
    std::shared_ptr<Core::Testing::MemoryProfile> profile = std::make_shared<Core::Testing::MemoryProfile>();
    std::shared_ptr<Core::Items::Testing::MemoryItemProvider> provider =
        std::make_shared<Core::Items::Testing::MemoryItemProvider>("Wallet",
                                                                   std::vector<ItemReference>{Coins, Gems});
    std::shared_ptr<Core::Items::ItemManager> items = std::make_shared<Core::Items::ItemManager>();
    std::shared_ptr<Core::Rewards::RewardManager> rewards = std::make_shared<Core::Rewards::RewardManager>();
    Core::Analytics::Testing::LoggedEvents logged;
    std::shared_ptr<Core::Analytics::QAN> qan = std::make_shared<Core::Analytics::QAN>();
    std::shared_ptr<Adverts> adverts = std::make_shared<Adverts>();
    std::shared_ptr<Remote> remote = std::make_shared<Remote>();
    std::shared_ptr<Core::Interface::ActionQueue::Testing::RecordingQueue> queue =
        std::make_shared<Core::Interface::ActionQueue::Testing::RecordingQueue>();
    std::shared_ptr<Game::DailyReward::DailyRewardMediator> mediator =
        std::make_shared<Game::DailyReward::DailyRewardMediator>();
    std::shared_ptr<Game::DailyReward::DailyRewardSettings> settings =
        Game::DailyReward::DailyRewardSettings::FromJson(SettingsJson());
    std::shared_ptr<Game::DailyReward::DailyRewardManager> manager;
};

}  // namespace DailyRewardTesting
