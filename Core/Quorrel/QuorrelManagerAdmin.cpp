// The admin tools of the live-ops client: environments, A/B tests, inspection and cleanup
// (their cheats are QuorrelAdmin's).
#include <algorithm>
#include <exception>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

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

// Gives the body as JSON on one line. Bytes that are not valid UTF-8 are replaced; with the
// default handler dump would throw, and the call would end before anything was sent.
std::string Compact(const nlohmann::ordered_json& body) {
    return body.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Both halves count: a result that reports success but carries an error text is treated as a
// failure.
bool Succeeded(const HttpResult& result) {
    return result.IsSuccess() && result.error.empty();
}

// Server answers reach the log with their secrets masked.
std::string Answer(const HttpResult& result) {
    return LogRedaction::Json(result.text);
}

// An error text wins over the status; without one, a status of 503 gives "HTTP 503".
std::string ErrorText(const HttpResult& result) {
    return LogRedaction::Cut(result.error.empty() ? std::string("HTTP ") + std::to_string(result.statusCode)
                                                  : result.error);
}

}  // namespace

// Prepare and Collect begin with this test. The other calls here do not, and rely on Call giving a
// failed result when the server is not configured. The null test on _serverConfig must stay ahead
// of the two conditions that dereference it.
bool QuorrelManager::CanCollect() const {
    return _admin && Core::Common::Device::IsNetworkReachable() && _serverConfig &&
           _serverConfig->Environment() == Core::Quorrel::Environment::Staging &&
           _serverConfig->Has(Server::Name);
}

Task<> QuorrelManager::Prepare() {
    // Keeps the manager alive while the coroutine is suspended; the other coroutines here do the
    // same.
    auto self = shared_from_this();
    if (!self->CanCollect()) co_return;
    // The last argument leaves the current environment out of the URL, since the answer is the
    // list to choose from.
    Task<HttpResult> call = self->Call("/environments", std::nullopt, false);
    HttpResult result = co_await call;
    if (!Succeeded(result)) {
        Engine::Log::Error(fmt::format("[Quorrel] Prepare failure: {} - {}",
                                       self->Url("/environments", false).value_or(""), ErrorText(result)));
        // Leaving here keeps the environments of an earlier success.
        co_return;
    }
    auto environments = Core::Json::Json::Deserialize<std::optional<std::vector<std::string>>>(result.text);
    self->_environments = environments.value_or(std::vector<std::string>{});
    // This text stands only when the answer gave no list. The list ["a", "b"] logs "a, b", and an
    // empty list logs no names.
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
    // Logged before it is parsed, so that an answer that fails to parse can still be found in the
    // log.
    Engine::Log::Info("[Quorrel] AB Test Collect success: " + Answer(result));
    // The optional is stored as it is, so "no list" stays distinct from an empty list; Prepare
    // merges the two. A failed call keeps the earlier tests.
    self->_adminABTests = Core::Json::Json::Deserialize<std::optional<std::vector<ABTest>>>(result.text);
}

// Takes its strings by value, so the coroutine owns them when it logs them after the wait. Only
// the service is told: _adminABTests is not changed here, and Collect has to run again to show the
// new cohort.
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
    // A test without an ID is sent with an explicit null, so the "ab_test" member is present in
    // either case.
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

Task<std::string> QuorrelManager::InspectABTests() {
    return Inspect("/abtest/inspect", "AB Test");
}

Task<std::string> QuorrelManager::InspectCampaigns() {
    return Inspect("/inspect", "Campaign");
}

// Shared by both inspections, which differ only in the path and in the word used for the log. The
// body adds the player and the parameters to the user ID and time that Collect sends. Masking
// applies to the log line; the caller receives the text as it arrived.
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
    // Changes the installed manifest object itself, so whoever shares the pointer sees the tests
    // and parameters gone at once. Nothing is rolled back if the service call fails: false then
    // means that the service did not confirm, not that the local data is still there.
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
    // The local part comes first here too, and stays done when the service call fails.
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
    // Goes before both cleanups because Load does nothing while inactive, so no new load can begin
    // to refill the manifest being emptied. Nothing here turns it on again.
    if (deactivate) self->_active = false;
    Task<bool> campaigns = self->CleanupCampaigns();
    Task<bool> tests = self->CleanupABTests();
    // Each result is awaited into its own variable before they are combined. Awaiting inside the
    // && would skip the wait for the tests once the campaigns had failed.
    bool campaignsDone = co_await campaigns;
    bool testsDone = co_await tests;
    co_return campaignsDone&& testsDone;
}

void QuorrelManager::OnCleanup() {
    // An event handler has nobody to hand the task to, so the outcome shows only in the log.
    // Passing false leaves _active alone, and later loads go on.
    Cleanup(false).Forget();
}

}  // namespace Core::Quorrel
