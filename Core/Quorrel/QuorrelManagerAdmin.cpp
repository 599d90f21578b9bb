// The admin tools of the live-ops client: environments, A/B tests, inspection, cleanup and
// the developer cheats that reach them.
#include <algorithm>
#include <exception>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Core/Admin/Button.h"
#include "Core/Admin/CheatEvent.h"
#include "Core/Admin/CheatList.h"
#include "Core/Admin/Checkbox.h"
#include "Core/Admin/Container.h"
#include "Core/Admin/Dropdown.h"
#include "Core/Admin/Group.h"
#include "Core/Admin/Text.h"
#include "Core/Common/Device/Device.h"
#include "Core/Json/Json.h"
#include "Core/Quorrel/LogRedaction.h"
#include "Core/Quorrel/QuorrelManager.h"
#include "Core/Quorrel/Server.h"
#include "Engine/Log/Log.h"

namespace Core::Quorrel {

using Engine::Net::HttpResult;
using Engine::Tasks::Task;

namespace {

std::string Compact(const nlohmann::ordered_json& body) {
    return body.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool Succeeded(const HttpResult& result) {
    return result.IsSuccess() && result.error.empty();
}

// Server answers reach the log with their secrets masked.
std::string Answer(const HttpResult& result) {
    return LogRedaction::Json(result.text);
}

std::string ErrorText(const HttpResult& result) {
    return LogRedaction::Cut(result.error.empty() ? std::string("HTTP ") + std::to_string(result.statusCode)
                                                  : result.error);
}

}  // namespace

bool QuorrelManager::CanCollect() const {
    return _admin && Core::Common::Device::IsNetworkReachable() && _serverConfig &&
           _serverConfig->Environment() == Core::Quorrel::Environment::Staging &&
           _serverConfig->Has(Server::NAME);
}

Task<> QuorrelManager::Prepare() {
    auto self = shared_from_this();
    if (!self->CanCollect()) co_return;
    Task<HttpResult> call = self->Call("/environments", std::nullopt, false);
    HttpResult result = co_await call;
    if (!Succeeded(result)) {
        Engine::Log::Error(fmt::format("[Quorrel] Prepare failure: {} - {}",
                                       self->Url("/environments", false).value_or(""), ErrorText(result)));
        co_return;
    }
    auto environments = Core::Json::Json::Deserialize<std::optional<std::vector<std::string>>>(result.text);
    self->_environments = environments.value_or(std::vector<std::string>{});
    std::string names = "NO environments found!";
    if (environments) {
        names.clear();
        for (const auto& name : *environments) names += (names.empty() ? "" : ", ") + name;
    }
    Engine::Log::Info("[Quorrel] Prepare success: " + LogRedaction::Cut(names));
}

Task<> QuorrelManager::Collect() {
    auto self = shared_from_this();
    if (!self->CanCollect()) co_return;
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    self->AddUserID(body);
    self->AddTime(body);
    Task<HttpResult> call = self->Call("/abtest/collect", Compact(body));
    HttpResult result = co_await call;
    if (!Succeeded(result)) {
        Engine::Log::Error("[Quorrel] AB Test Collect failure: " + ErrorText(result));
        co_return;
    }
    Engine::Log::Info("[Quorrel] AB Test Collect success: " + Answer(result));
    self->_adminABTests = Core::Json::Json::Deserialize<std::optional<std::vector<ABTest>>>(result.text);
}

Task<bool> QuorrelManager::Enforce(std::string id, std::string cohort) {
    auto self = shared_from_this();
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    self->AddUserID(body);
    body["ab_test"] = id;
    body["cohort"] = cohort;
    self->AddTime(body);
    Task<HttpResult> call = self->Call("/abtest/enforce", Compact(body));
    HttpResult result = co_await call;
    if (!Succeeded(result)) {
        Engine::Log::Error(
            fmt::format("[Quorrel] AB Test Enforce {}:{} failure: {}", id, cohort, ErrorText(result)));
        co_return false;
    }
    Engine::Log::Info(fmt::format("[Quorrel] AB Test Enforce {}:{} success: {}", id, cohort, Answer(result)));
    co_return true;
}

Task<bool> QuorrelManager::Acknowledge(ABTest test) {
    auto self = shared_from_this();
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    self->AddUserID(body);
    body["ab_test"] = test.ID() ? nlohmann::ordered_json(*test.ID()) : nlohmann::ordered_json();
    Task<HttpResult> call = self->Call("/abtest/acknowledge", Compact(body));
    HttpResult result = co_await call;
    if (!Succeeded(result)) {
        Engine::Log::Error(fmt::format("[Quorrel] AB Test Acknowledge failure: {} - {}", test.ToString(),
                                       ErrorText(result)));
        co_return false;
    }
    Engine::Log::Info(fmt::format("[Quorrel] AB Test Acknowledge success: {}", test.ToString()));
    co_return true;
}

Task<std::string> QuorrelManager::InspectABTests() { return Inspect("/abtest/inspect", "AB Test"); }

Task<std::string> QuorrelManager::InspectCampaigns() { return Inspect("/inspect", "Campaign"); }

Task<std::string> QuorrelManager::Inspect(std::string path, std::string what) {
    auto self = shared_from_this();
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    self->AddUserID(body);
    self->AddPlayer(body);
    self->AddTime(body);
    self->AddParameters(body);
    Task<HttpResult> call = self->Call(path, Compact(body));
    HttpResult result = co_await call;
    if (!Succeeded(result)) {
        Engine::Log::Error("[Quorrel] " + what + " Inspect failure: " + ErrorText(result));
        co_return result.error;
    }
    Engine::Log::Info("[Quorrel] " + what + " Inspect success: " + Answer(result));
    co_return result.text;
}

Task<bool> QuorrelManager::CleanupABTests() {
    auto self = shared_from_this();
    self->_manifest->ClearABTestsAndParameters();
    Persist(*self->_manifest);
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    self->AddUserID(body);
    Task<HttpResult> call = self->Call("/abtest/cleanup", Compact(body));
    HttpResult result = co_await call;
    if (!Succeeded(result)) {
        Engine::Log::Error("[Quorrel] AB Test Cleanup failure: " + ErrorText(result));
        co_return false;
    }
    Engine::Log::Info("[Quorrel] AB Test Cleanup success: " + Answer(result));
    co_return true;
}

Task<bool> QuorrelManager::CleanupCampaigns() {
    auto self = shared_from_this();
    self->_manifest->ClearCampaigns();
    Persist(*self->_manifest);
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    self->AddUserID(body);
    Task<HttpResult> call = self->Call("/cleanup", Compact(body));
    HttpResult result = co_await call;
    if (!Succeeded(result)) {
        Engine::Log::Error("[Quorrel] Campaign Cleanup failure: " + ErrorText(result));
        co_return false;
    }
    Engine::Log::Info("[Quorrel] Campaign Cleanup success: " + Answer(result));
    co_return true;
}

Task<bool> QuorrelManager::Cleanup(bool deactivate) {
    auto self = shared_from_this();
    if (deactivate) self->_active = false;
    Task<bool> campaigns = self->CleanupCampaigns();
    Task<bool> tests = self->CleanupABTests();
    bool campaignsDone = co_await campaigns;
    bool testsDone = co_await tests;
    co_return campaignsDone&& testsDone;
}

void QuorrelManager::OnCleanup() {
    Cleanup(false).Forget();
}

namespace {

using Core::Admin::CheatAction;
using Core::Admin::CheatItem;

Task<> ShowInfoWhenDone(std::shared_ptr<Core::Events::EventDispatcher> dispatcher,
                        Task<std::string> inspection) {
    std::string info = co_await inspection;
    if (dispatcher) dispatcher->Dispatch(Core::Admin::CheatEvent(Core::Admin::CheatEvent::SHOW_INFO, info));
}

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
        if (dispatcher)
            dispatcher->Dispatch(Core::Admin::CheatEvent(Core::Admin::CheatEvent::SHOW_INFO, "Loading..."));
        ShowInfoWhenDone(dispatcher, ((*manager).*inspect)()).Forget();
        return CheatAction::None;
    });
    auto refreshButton = std::make_shared<Core::Admin::Button>("Refresh", [weak] {
        if (auto manager = weak.lock()) {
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

std::vector<Core::Admin::CheatList> QuorrelManager::Cheats() {
    std::weak_ptr<QuorrelManager> weak = weak_from_this();
    std::vector<std::shared_ptr<CheatItem>> items;

    // 1. The server environment in force.
    auto serverTitle = std::make_shared<std::weak_ptr<Core::Admin::GroupH>>();
    auto serverButton = [weak, serverTitle](std::string label,
                                            std::optional<Core::Quorrel::Environment> environment) {
        return std::make_shared<Core::Admin::Button>(std::move(label), [weak, serverTitle, environment] {
            auto manager = weak.lock();
            if (!manager || !manager->_serverConfig) return CheatAction::None;
            if (environment) {
                manager->_serverConfig->Set(*environment, true);
            } else {
                manager->_serverConfig->Unset();
            }
            if (auto group = serverTitle->lock())
                group->SetTitle("!" + std::string(EnvironmentName(manager->_serverConfig->Environment())));
            return CheatAction::None;
        });
    };
    auto server = std::make_shared<Core::Admin::GroupH>(std::vector<std::shared_ptr<CheatItem>>{
        serverButton("Production", Core::Quorrel::Environment::Production),
        serverButton("Staging", Core::Quorrel::Environment::Staging), serverButton("Unset", std::nullopt)});
    *serverTitle = server;
    server->SetTitle("!" +
                     std::string(EnvironmentName(_serverConfig ? _serverConfig->Environment()
                                                               : Core::Quorrel::Environment::Production)));
    items.push_back(server);

    // 2. The live-ops environment.
    auto environment =
        std::make_shared<Core::Admin::Dropdown>(Environment(), _environments, [weak](std::string option) {
            auto manager = weak.lock();
            if (!manager) return option;
            auto preferences = manager->DevicePreferences();
            preferences->SetString(ENVIRONMENT, option);
            preferences->Save();
            return manager->Environment();
        });
    environment->SetTitle("Environment");
    items.push_back(environment);

    // 3. The device's game clock as server time.
    items.push_back(std::make_shared<Core::Admin::Checkbox>(
        "Use Client Time as Server Time", Timewarp() == "True", [weak](bool value) {
            if (auto manager = weak.lock()) {
                auto preferences = manager->DevicePreferences();
                preferences->SetString(TIMEWARP, value ? "True" : "False");
                preferences->Save();
            }
            return value;
        }));

    // 4 and 5. Campaigns and A/B tests.
    items.push_back(
        ContentGroup(weak, "Campaign", &QuorrelManager::InspectCampaigns, &QuorrelManager::CleanupCampaigns));
    items.push_back(
        ContentGroup(weak, "AB Test", &QuorrelManager::InspectABTests, &QuorrelManager::CleanupABTests));

    // 6. The A/B tests the service reported, with the controls of the chosen one.
    std::vector<std::string> ids;
    if (_adminABTests) {
        for (const auto& test : *_adminABTests) ids.push_back(test.ID().value_or(""));
    }
    const std::string first = ids.empty() ? std::string("EMPTY!") : ids.front();
    auto controls = std::make_shared<Core::Admin::Container>(
        ids.empty() ? std::vector<std::shared_ptr<CheatItem>>{} : BuildControls(first));
    std::weak_ptr<Core::Admin::Container> weakControls = controls;
    auto tests = std::make_shared<Core::Admin::Dropdown>(first, ids, [weak, weakControls](std::string id) {
        auto manager = weak.lock();
        auto container = weakControls.lock();
        if (manager && container) container->Update(manager->BuildControls(id));
        return id;
    });
    items.push_back(
        std::make_shared<Core::Admin::GroupV>(std::vector<std::shared_ptr<CheatItem>>{tests, controls}));

    return {Core::Admin::CheatList("Quorrel", std::move(items), 450)};
}

std::vector<std::shared_ptr<Core::Admin::CheatItem>> QuorrelManager::BuildControls(std::string_view id) {
    if (!_adminABTests) return {};
    auto found = std::find_if(_adminABTests->begin(), _adminABTests->end(),
                              [&](const ABTest& test) { return test.ID().value_or("") == id; });
    if (found == _adminABTests->end()) return {};
    const ABTest test = *found;

    std::vector<std::shared_ptr<CheatItem>> items;
    auto cohort = std::make_shared<Core::Admin::Text>(test.Cohort().value_or("NOT SET"));
    cohort->SetTitle("Cohort");
    items.push_back(cohort);
    if (!test.Cohorts() || test.Cohorts()->empty()) return items;

    auto choice = std::make_shared<Core::Admin::Dropdown>(test.Cohort().value_or(""), *test.Cohorts(),
                                                          [](std::string chosen) { return chosen; });
    items.push_back(choice);

    const auto tests = _manifest->GetABTests();
    const bool installed =
        std::any_of(tests.begin(), tests.end(), [&](const auto& t) { return t->ID() == test.ID(); });
    const QuorrelStatus status = test.Status();
    if (status == QuorrelStatus::HIDDEN || status == QuorrelStatus::SUSPENDED ||
        (status == QuorrelStatus::ACTIVE && installed)) {
        std::weak_ptr<QuorrelManager> weak = weak_from_this();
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
