/*
 * Builds the cheat panel as a tree of items whose callbacks act on the client later, when used.
 * The callbacks made here hold weak pointers and lock them on use, so they keep neither the client
 * nor this provider alive. Cheats reads the client's state once per call; the A/B test dropdown
 * then swaps its container's content through BuildControls. The manager must be set before Cheats,
 * and the provider must be owned by a shared pointer for that dropdown to work.
 */
#include "Core/Quorrel/QuorrelAdmin.h"

#include <algorithm>

#include "Core/Admin/Button.h"
#include "Core/Admin/CheatEvent.h"
#include "Core/Admin/CheatList.h"
#include "Core/Admin/Checkbox.h"
#include "Core/Admin/Container.h"
#include "Core/Admin/Dropdown.h"
#include "Core/Admin/Group.h"
#include "Core/Admin/Text.h"
#include "Core/Quorrel/ServerEnvironmentCheats.h"
#include "Engine/Container/Injector.h"

namespace Core::Quorrel {

using Engine::Tasks::Task;

namespace {

using Core::Admin::CheatAction;
using Core::Admin::CheatItem;

// Both arguments are taken by value, so the coroutine frame keeps them alive after the button's
// callback has returned. If the inspection throws, no result is dispatched.
Task<> ShowInfoWhenDone(std::shared_ptr<Core::Events::EventDispatcher> dispatcher,
                        Task<std::string> inspection) {
    std::string info = co_await inspection;
    if (dispatcher) dispatcher->Dispatch(Core::Admin::CheatEvent(Core::Admin::CheatEvent::SHOW_INFO, info));
}

// The collection and the load start only once the enforcement has ended, whatever its bool result;
// an exception from it starts neither. The shared pointer keeps the client alive during the wait.
Task<> CollectAndLoadWhenDone(std::shared_ptr<QuorrelManager> manager, Task<bool> enforce) {
    co_await enforce;
    manager->Collect().Forget();
    manager->Load().Forget();
}

// "Inspect", "Refresh" and "Cleanup" of one kind of live-ops content.
std::shared_ptr<CheatItem> ContentGroup(const std::weak_ptr<QuorrelManager>& weak, std::string title,
                                        Task<std::string> (QuorrelManager::*inspect)(),
                                        Task<bool> (QuorrelManager::*cleanup)()) {
    auto inspectButton = std::make_shared<Core::Admin::Button>("Inspect", [weak, inspect] {
        auto manager = weak.lock();
        if (!manager) return CheatAction::None;
        auto dispatcher = manager->Dispatcher();
        // Sent before the inspection starts, so that the result is dispatched after "Loading..."
        // even when the inspection finishes at once.
        if (dispatcher)
            dispatcher->Dispatch(Core::Admin::CheatEvent(Core::Admin::CheatEvent::SHOW_INFO, "Loading..."));
        ShowInfoWhenDone(dispatcher, ((*manager).*inspect)()).Forget();
        return CheatAction::None;
    });
    auto refreshButton = std::make_shared<Core::Admin::Button>("Refresh", [weak] {
        if (auto manager = weak.lock()) {
            // The three tasks are started one after another without waiting for each other; Load
            // returns early when a load is already running.
            manager->Prepare().Forget();
            manager->Collect().Forget();
            manager->Load().Forget();
        }
        return CheatAction::Hide;
    });
    auto cleanupButton = std::make_shared<Core::Admin::Button>("Cleanup", [weak, cleanup] {
        if (auto manager = weak.lock()) ((*manager).*cleanup)().Forget();
        return CheatAction::Hide;
    });
    auto group = std::make_shared<Core::Admin::GroupH>(
        std::vector<std::shared_ptr<CheatItem>>{inspectButton, refreshButton, cleanupButton});
    group->SetTitle(std::move(title));
    return group;
}

}  // namespace

void QuorrelAdmin::Inject(Engine::Container::Injector& injector) {
    _manager = injector.Get<QuorrelManager>();
    _serverConfig = injector.Get<ServerConfig>();
}

std::vector<Core::Admin::CheatList> QuorrelAdmin::Cheats() {
    std::weak_ptr<QuorrelManager> weak = _manager;
    std::vector<std::shared_ptr<CheatItem>> items;

    // 1. The server environment in force.
    items.push_back(ServerEnvironmentGroup(_serverConfig));

    // 2. The live-ops environment.
    auto environment = std::make_shared<Core::Admin::Dropdown>(
        _manager->Environment(), _manager->Environments(), [weak](std::string option) {
            auto manager = weak.lock();
            if (!manager) return option;
            // The environment is read back after storing, because the stored option is not always
            // the one in force: outside admin clients Environment stays "production".
            manager->SetEnvironment(option);
            return manager->Environment();
        });
    environment->SetTitle("Environment");
    items.push_back(environment);

    // 3. The device's game clock as server time.
    items.push_back(std::make_shared<Core::Admin::Checkbox>(
        "Use Client Time as Server Time", _manager->Timewarp() == "True", [weak](bool value) {
            if (auto manager = weak.lock()) manager->SetTimewarp(value);
            return value;
        }));

    // 4 and 5. Campaigns and A/B tests.
    items.push_back(
        ContentGroup(weak, "Campaign", &QuorrelManager::InspectCampaigns, &QuorrelManager::CleanupCampaigns));
    items.push_back(
        ContentGroup(weak, "AB Test", &QuorrelManager::InspectABTests, &QuorrelManager::CleanupABTests));

    // 6. The A/B tests the service reported, with the controls of the chosen one.
    std::vector<std::string> ids;
    // A test without an id is listed as an empty string; BuildControls maps a missing id the same
    // way, so the two still match.
    if (const auto& known = _manager->AdminABTests()) {
        for (const auto& test : *known) ids.push_back(test.ID().value_or(""));
    }
    // "EMPTY!" is only a label for the dropdown; with no ids BuildControls is not called and the
    // container starts empty.
    const std::string first = ids.empty() ? std::string("EMPTY!") : ids.front();
    auto controls = std::make_shared<Core::Admin::Container>(
        ids.empty() ? std::vector<std::shared_ptr<CheatItem>>{} : BuildControls(first));
    std::weak_ptr<Core::Admin::Container> weakControls = controls;
    std::weak_ptr<QuorrelAdmin> weakAdmin = weak_from_this();
    auto tests =
        std::make_shared<Core::Admin::Dropdown>(first, ids, [weakAdmin, weakControls](std::string id) {
            auto admin = weakAdmin.lock();
            auto container = weakControls.lock();
            if (admin && container) container->Update(admin->BuildControls(id));
            return id;
        });
    items.push_back(
        std::make_shared<Core::Admin::GroupV>(std::vector<std::shared_ptr<CheatItem>>{tests, controls}));

    return {Core::Admin::CheatList("Quorrel", std::move(items), 450)};
}

// Rows are added from the top down, and a test without cohorts ends after the text with its
// current one. Otherwise the last row depends on the status: the Enforce button, or a text
// starting with "!" in its place.
std::vector<std::shared_ptr<Core::Admin::CheatItem>> QuorrelAdmin::BuildControls(std::string_view id) {
    const auto& known = _manager->AdminABTests();
    if (!known) return {};
    auto found = std::find_if(known->begin(), known->end(),
                              [&](const ABTest& test) { return test.ID().value_or("") == id; });
    if (found == known->end()) return {};
    const ABTest& test = *found;

    std::vector<std::shared_ptr<CheatItem>> items;
    auto cohort = std::make_shared<Core::Admin::Text>(test.Cohort().value_or("NOT SET"));
    cohort->SetTitle("Cohort");
    items.push_back(cohort);
    if (!test.Cohorts() || test.Cohorts()->empty()) return items;

    auto choice = std::make_shared<Core::Admin::Dropdown>(test.Cohort().value_or(""), *test.Cohorts(),
                                                          [](std::string chosen) { return chosen; });
    items.push_back(choice);

    // GetABTests leaves out null entries, so t can be dereferenced. Installed means that the
    // manifest in force holds a test with the same id.
    const auto tests = _manager->Manifest()->GetABTests();
    const bool installed =
        std::any_of(tests.begin(), tests.end(), [&](const auto& t) { return t->ID() == test.ID(); });
    const QuorrelStatus status = test.Status();
    // A hidden or suspended test can be enforced whether installed or not, an active one just when
    // it is installed.
    if (status == QuorrelStatus::HIDDEN || status == QuorrelStatus::SUSPENDED ||
        (status == QuorrelStatus::ACTIVE && installed)) {
        std::weak_ptr<QuorrelManager> weak = _manager;
        // The cohort is read from the dropdown at the moment of the press, so the latest choice
        // counts. The id is copied because test refers into the client's list, which need not stay
        // unchanged until then.
        std::weak_ptr<Core::Admin::Dropdown> weakChoice = choice;
        const std::string testId = test.ID().value_or("");
        items.push_back(std::make_shared<Core::Admin::Button>("Enforce", [weak, weakChoice, testId] {
            auto manager = weak.lock();
            auto chosen = weakChoice.lock();
            if (manager)
                CollectAndLoadWhenDone(manager, manager->Enforce(testId, chosen ? chosen->Value() : ""))
                    .Forget();
            return CheatAction::Hide;
        }));
    } else if (status == QuorrelStatus::ACTIVE) {
        items.push_back(std::make_shared<Core::Admin::Text>("!UNAVAILABLE"));
    } else {
        items.push_back(std::make_shared<Core::Admin::Text>("!" + ToString(status)));
    }
    return items;
}

}  // namespace Core::Quorrel
