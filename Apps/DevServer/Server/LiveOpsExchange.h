#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

#include "Apps/DevServer/Server/DataStore.h"
#include "Apps/DevServer/Server/Exchange.h"

namespace Apps::DevServer {

// The live-ops service: the fixture manifest (Content/DevServer/manifest.json) for every
// player, its "cdn" and campaign URLs on this server and its distribution times, written as
// offsets in seconds, moved to the epoch kept in the data folder ("epoch.json", the first
// start), so campaigns run now and end on time. A/B test cohorts that a player had enforced
// are kept in "cohorts.json" and answer in place of the fixture's.
class LiveOpsExchange {
public:
    LiveOpsExchange(const DataStore& data, std::filesystem::path content);

    std::int64_t Epoch() const { return _epoch; }

    Reply Manifest(const Call& call);
    Reply Environments(const Call& call);
    Reply Collect(const Call& call);
    Reply Enforce(const Call& call);
    Reply Acknowledge(const Call& call);
    Reply Inspect(const Call& call);
    Reply InspectABTests(const Call& call);
    Reply CleanupABTests(const Call& call);
    Reply CleanupCampaigns(const Call& call);

private:
    nlohmann::ordered_json Fixture(const std::string& name) const;
    // The manifest for the user, on this server's address.
    nlohmann::ordered_json ManifestFor(const std::string& user, const std::string& base) const;
    nlohmann::ordered_json TestsFor(const std::string& user) const;

    const DataStore& _data;
    std::filesystem::path _content;
    std::int64_t _epoch = 0;
    mutable std::mutex _mutex;
    nlohmann::ordered_json _cohorts;  // user -> test -> cohort
};

}  // namespace Apps::DevServer
