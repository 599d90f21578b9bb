/*
 * Answers live-ops calls from fixture files that are read afresh for each request, so a changed
 * fixture shows in the next answer. A manifest is put together from the file, the epoch settled in
 * the constructor and the cohorts enforced for the user. The cohort map is shared between calls
 * and is read or changed under the mutex, while the epoch stays fixed after construction and needs
 * no lock. TestsFor takes that mutex itself, so a caller must not hold it during the call.
 */
#include "Apps/DevServer/Server/LiveOpsExchange.h"

#include <fmt/format.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include "Core/Json/JsonDocument.h"
#include "Core/Json/JsonSettings.h"

namespace Apps::DevServer {

namespace {

constexpr const char* EpochFile = "epoch.json";
constexpr const char* CohortsFile = "cohorts.json";

std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Rewrites the campaigns in place and skips whatever has another shape, so a missing key or a
// non-integer time stays as the fixture has it. With epoch 1000 and base "B", the URL "a.json"
// becomes "B/cdn/a.json", a "from" of -60 becomes 940 and a "till" of 3600 becomes 4600. It must
// run once per parsed document, since a second pass would add the epoch and the prefix again.
void MoveToEpoch(nlohmann::ordered_json& campaigns, std::int64_t epoch, const std::string& base) {
    if (!campaigns.is_array()) return;
    for (auto& campaign : campaigns) {
        if (!campaign.is_object()) continue;
        if (auto url = campaign.find("absoluteUrl"); url != campaign.end() && url->is_string())
            *url = base + "/cdn/" + url->get<std::string>();
        auto distribution = campaign.find("distribution");
        if (distribution == campaign.end() || !distribution->is_object()) continue;
        for (const char* key : {"from", "mainPhaseFrom", "mainPhaseTill", "till"}) {
            if (auto time = distribution->find(key); time != distribution->end() && time->is_number_integer())
                *time = epoch + time->get<std::int64_t>();
        }
    }
}

}  // namespace

// The store is held by reference and must outlive this object.
LiveOpsExchange::LiveOpsExchange(const DataStore& data, std::filesystem::path content)
    : _data(data), _content(std::move(content)) {
    auto stored = _data.ReadJson(EpochFile);
    // A missing or malformed epoch file counts as a first start. Otherwise the stored value wins
    // over the clock, so a restart does not shift campaigns that are already running.
    if (stored && stored->is_object() && stored->contains("epoch") &&
        (*stored)["epoch"].is_number_integer()) {
        _epoch = (*stored)["epoch"].get<std::int64_t>();
    } else {
        _epoch = Now();
        _data.WriteJson(EpochFile, nlohmann::ordered_json{{"epoch", _epoch}});
    }
    auto cohorts = _data.ReadJson(CohortsFile);
    // Anything but an object is replaced with an empty one, because later lookups and inserts go
    // by user key.
    _cohorts = cohorts && cohorts->is_object() ? std::move(*cohorts) : nlohmann::ordered_json::object();
}

nlohmann::ordered_json LiveOpsExchange::Fixture(const std::string& name) const {
    std::ifstream in(_content / name, std::ios::binary);
    if (!in) throw std::runtime_error("the fixture " + name + " is missing");
    std::ostringstream text;
    text << in.rdbuf();
    nlohmann::ordered_json document;
    Core::Json::JsonDocument::Parse(text.str(), Core::Json::JsonSettings{}.MaxDepth, document);
    return document;
}

// Overlays the user's enforced cohorts on a copy of the fixture's tests. The loop runs over the
// fixture, so a stored cohort for a test that is no longer listed there is ignored.
nlohmann::ordered_json LiveOpsExchange::TestsFor(const std::string& user) const {
    nlohmann::ordered_json manifest = Fixture("manifest.json");
    nlohmann::ordered_json tests = manifest.value("abtests", nlohmann::ordered_json::array());
    std::lock_guard lock(_mutex);
    const auto enforced = _cohorts.find(user);
    if (enforced == _cohorts.end()) return tests;
    for (auto& test : tests) {
        if (!test.is_object() || !test.contains("id") || !test["id"].is_string()) continue;
        const auto cohort = enforced->find(test["id"].get<std::string>());
        if (cohort != enforced->end()) test["cohort"] = *cohort;
    }
    return tests;
}

nlohmann::ordered_json LiveOpsExchange::ManifestFor(const std::string& user, const std::string& base) const {
    nlohmann::ordered_json manifest = Fixture("manifest.json");
    manifest["cdn"] = base + "/cdn";
    for (const char* list : {"campaigns", "extendedCampaigns"}) {
        // The contains check keeps operator[] from adding a null entry for an absent list.
        if (manifest.contains(list)) MoveToEpoch(manifest[list], _epoch, base);
    }
    // A fixture without tests still gets the key, with an empty array.
    manifest["abtests"] = TestsFor(user);
    return manifest;
}

Reply LiveOpsExchange::Manifest(const Call& call) {
    const std::string user = RequireText(call.Json(), "user_id");
    return JsonReply(ManifestFor(user, call.Base()));
}

Reply LiveOpsExchange::Environments(const Call&) {
    return JsonReply(Fixture("environments.json"));
}

Reply LiveOpsExchange::Collect(const Call& call) {
    return JsonReply(TestsFor(RequireText(call.Json(), "user_id")));
}

Reply LiveOpsExchange::Enforce(const Call& call) {
    const auto& body = call.Json();
    const std::string user = RequireText(body, "user_id");
    const std::string id = RequireText(body, "ab_test");
    const std::string cohort = RequireText(body, "cohort");
    nlohmann::ordered_json found;
    for (const auto& test : TestsFor(user)) {
        // The last match wins if an id occurs twice. With no match found stays null, which becomes
        // the 404 below.
        if (test.is_object() && test.value("id", "") == id) found = test;
    }
    if (found.is_null()) throw ClientError(404, fmt::format("No A/B test \"{}\"", id));
    const auto cohorts = found.value("cohorts", nlohmann::ordered_json::array());
    // A test without a "cohorts" list is searched as an empty one, so the request is refused with
    // 400.
    if (std::find(cohorts.begin(), cohorts.end(), cohort) == cohorts.end())
        throw ClientError(400, fmt::format("The A/B test \"{}\" has no cohort \"{}\"", id, cohort));
    // Locked only after TestsFor has returned, because std::mutex is not recursive. The write
    // stays under the lock so that the file follows the changes in memory in the same order.
    std::lock_guard lock(_mutex);
    _cohorts[user][id] = cohort;
    _data.WriteJson(CohortsFile, _cohorts);
    // The copy was made before the change and may still carry the former cohort.
    found["cohort"] = cohort;
    return JsonReply(found);
}

Reply LiveOpsExchange::Acknowledge(const Call& call) {
    RequireText(call.Json(), "user_id");
    return JsonReply(nlohmann::ordered_json::object());
}

Reply LiveOpsExchange::Inspect(const Call& call) {
    const auto manifest = ManifestFor(RequireText(call.Json(), "user_id"), call.Base());
    nlohmann::ordered_json campaigns;
    campaigns["campaigns"] = manifest.value("campaigns", nlohmann::ordered_json::array());
    // The defaults give the reply both keys even when the fixture lacks a list.
    campaigns["extendedCampaigns"] = manifest.value("extendedCampaigns", nlohmann::ordered_json::array());
    return JsonReply(campaigns);
}

Reply LiveOpsExchange::InspectABTests(const Call& call) {
    return JsonReply(TestsFor(RequireText(call.Json(), "user_id")));
}

Reply LiveOpsExchange::CleanupABTests(const Call& call) {
    const std::string user = RequireText(call.Json(), "user_id");
    std::lock_guard lock(_mutex);
    // erase returns the number of keys removed, so a user with nothing enforced causes no write.
    if (_cohorts.erase(user) > 0) _data.WriteJson(CohortsFile, _cohorts);
    return JsonReply(nlohmann::ordered_json::object());
}

// The campaigns are the fixture's for everyone; nothing of them is kept per player.
Reply LiveOpsExchange::CleanupCampaigns(const Call& call) {
    RequireText(call.Json(), "user_id");
    return JsonReply(nlohmann::ordered_json::object());
}

}  // namespace Apps::DevServer
