/*
 * Shared set-up for the advert tests: a scratch data folder, a reachable network, a mediation
 * without load delay and a recorder listening for the advert events. A test class inherits the
 * fixture beside the gtest base and calls Start, which takes the placements through the manager
 * and the mediation until their ads are loaded. The fixture's members share one dispatcher and one
 * journal, so a test can read there what a placement did.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Core/Advert/AdvertConfig.h"
#include "Core/Advert/AdvertJournalKeeper.h"
#include "Core/Advert/AdvertManager.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventHandler.h"
#include "Core/Events/HandlerClass.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Interface/Advert/AdvertEvent.h"
#include "Engine/Device/DataFolder.h"
#include "Engine/Device/Network.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Sdk/AdMediation.h"
#include "Engine/Testing/ScratchFolder.h"

namespace AdvertTests {

using Core::Interface::Advert::AdvertEvent;
using Core::Interface::Advert::AdvertPlacementConfig;
using Core::Interface::Advert::AdvertType;

// Every advert event, as "TYPE:placement:count".
class AdvertEventRecorder : public Core::Events::HandlesEvents<AdvertEventRecorder> {
public:
    static void DeclareHandlers(Core::Events::HandlerTable<AdvertEventRecorder>& t) {
        t.On(AdvertEvent::DISPLAY, &AdvertEventRecorder::Record)
            .On(AdvertEvent::DISPLAYED, &AdvertEventRecorder::Record)
            .On(AdvertEvent::SUCCESS, &AdvertEventRecorder::Record);
    }
    void Record(AdvertEvent& event) {
        // A counted success gives "AdvertEvent.SUCCESS:rewarded_level_reward:Rewarded:count";
        // without the count flag the line ends after the ad type.
        lines.push_back(event.Type() + ":" + event.AdvertPlacement() + ":" +
                        Core::Interface::Advert::ToString(event.AdvertType()) +
                        (event.Count() ? ":count" : ""));
    }
    // Kept in order of arrival, and never cleared here.
    std::vector<std::string> lines;
};

inline AdvertPlacementConfig Placement(std::string id, std::string kind, AdvertType type, std::string unit) {
    AdvertPlacementConfig config;
    config.ID = std::move(id);
    config.PlacementType = std::move(kind);
    config.AdvertType = type;
    config.AdUnit = std::move(unit);
    return config;
}

// A mediation stand-in, a journal in a scratch data folder, and a manager over both.
class AdvertFixture {
public:
    AdvertFixture() {
        // gtest gives null when no test is running, so the fixture can be built only as part of a
        // test. Suite and test name together make the folder unique.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder =
            Engine::Testing::ScratchFolder() / (std::string(info->test_suite_name()) + "." + info->name());
        // Removes what an earlier run of the same test left, such as a journal whose counts would
        // add to the new ones.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Engine::Device::DataFolder::SetPath(folder);
        Engine::Device::Network::SetOverride(Engine::Device::Reachability::ViaLocalAreaNetwork);
        mediation->SetLoadDelay(0.0);
        recorder = std::make_shared<AdvertEventRecorder>();
        std::shared_ptr<Core::Events::IEventHandlerOwner> owner = recorder;
        owner->EventHandlerClass().ForEachTopDown([&](const Core::Events::HandleMethodInfo& method) {
            dispatcher->AddListener(Core::Events::EventHandler(owner, "Project", method));
        });
    }
    ~AdvertFixture() {
        // Both settings are static and would otherwise reach the next test in the process.
        Engine::Device::Network::SetOverride(std::nullopt);
        Engine::Device::DataFolder::ResetPath();
    }

    // Applies the placements and starts the mediation with their units.
    void Start(std::vector<AdvertPlacementConfig> placements, bool disabled = false) {
        Core::Advert::AdvertConfig applied;
        // This builds plain entries. A derived configuration would lose its own settings in the
        // by-value vector, so it must go through the other overload.
        for (auto& placement : placements)
            applied.Placements.push_back(std::make_shared<AdvertPlacementConfig>(std::move(placement)));
        Start(applied, disabled);
    }
    void Start(const Core::Advert::AdvertConfig& applied, bool disabled = false) {
        Core::Advert::AdvertContext context;
        context.Mediation = mediation;
        context.Journal = journal;
        context.Dispatcher = dispatcher;
        context.Disabled = disabled;
        // The order matters: the context is set before the placements are made, the ad units are
        // known only after Apply, and loading waits until the mediation has been initialized and
        // stepped once. The last frames let the loads finish.
        manager->SetContext(context);
        manager->Apply(applied);
        Engine::Sdk::AdMediationConfig config;
        for (const auto& [unit, type] : manager->AdUnits())
            config.adUnits.push_back({unit, type == AdvertType::Interstitial
                                                ? Engine::Sdk::AdFormat::Interstitial
                                                : Engine::Sdk::AdFormat::Rewarded});
        mediation->Initialize(config);
        loop.Step();
        manager->LoadAll();
        loop.StepFrames(3);
    }

    // Returns null for an unknown id, because the result of the lookup is dropped.
    std::shared_ptr<Core::Interface::Advert::IAdvertPlacement> Get(const std::string& id) const {
        std::shared_ptr<Core::Interface::Advert::IAdvertPlacement> placement;
        manager->TryGetPlacement(id, placement);
        return placement;
    }

    // Declared first, so it is destroyed after the mediation and the manager.
    Engine::Runtime::TestLoop loop;
    std::filesystem::path folder;
    std::shared_ptr<Engine::Sdk::AdMediation> mediation = std::make_shared<Engine::Sdk::AdMediation>();
    std::shared_ptr<Core::Advert::AdvertJournalKeeper> journal =
        std::make_shared<Core::Advert::AdvertJournalKeeper>();
    std::shared_ptr<Core::Events::EventDispatcher> dispatcher =
        std::make_shared<Core::Events::EventDispatcher>();
    std::shared_ptr<Core::Advert::AdvertManager> manager = std::make_shared<Core::Advert::AdvertManager>();
    std::shared_ptr<AdvertEventRecorder> recorder;
};

}  // namespace AdvertTests
