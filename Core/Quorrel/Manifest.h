#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Core/Quorrel/ABTest.h"
#include "Core/Quorrel/Campaign.h"
#include "Core/Quorrel/JsonConverterParameters.h"

namespace Core::Quorrel {

// What the live-ops service returns for one player, and the cached "Manifest.json": the
// campaigns (loadable and extended), the player's A/B tests, the remote configuration
// parameters and the content server's address. A section the document lacks is none; the
// service may send only the sections that changed (Validate).
class Manifest {
public:
    using CampaignList = std::vector<std::shared_ptr<Campaign>>;
    using ABTestList = std::vector<std::shared_ptr<ABTest>>;

    Manifest() = default;

    // The content server, which replaces the location tokens of the content catalogs.
    const std::optional<std::string>& CDN() const { return _cdn; }
    const std::shared_ptr<CampaignList>& LoadableCampaigns() const { return _loadableCampaigns; }
    const std::shared_ptr<CampaignList>& ExtendedCampaigns() const { return _extendedCampaigns; }
    const std::shared_ptr<ABTestList>& ABTests() const { return _abTests; }
    // A JSON object in document order; none when the document had no "parameters".
    const std::shared_ptr<nlohmann::ordered_json>& Parameters() const { return _parameters; }

    // Whether this freshly read manifest may replace the previous one: false when it carries
    // none of the four sections. Sections it lacks are taken over from the previous manifest
    // (the same lists and map, not copies); "cdn" never is.
    bool Validate(const std::shared_ptr<Manifest>& previous);

    // The campaigns ordered by their start ("from"), ascending; equal starts keep their list
    // order, campaigns without a calendar come last. Empty when the list is absent.
    CampaignList GetLoadableCampaigns() const;
    CampaignList GetExtendedCampaigns() const;
    // In list order; empty when absent.
    ABTestList GetABTests() const;

    // The parameter's JSON value; null when the parameters are absent or lack the key. Valid
    // while this manifest holds its parameters.
    const nlohmann::ordered_json* FindParameter(std::string_view key) const;
    // True and a copy of the value when the parameters hold the key.
    bool TryGetParameter(std::string_view key, nlohmann::ordered_json& value) const;

    // Creates the list when absent; adds the campaign at the end unless one with the same
    // bundle id (ordinal) is there already. False when nothing was added.
    bool InsertLoadableCampaign(std::shared_ptr<Campaign> campaign);
    bool InsertExtendedCampaign(std::shared_ptr<Campaign> campaign);

    // In place, for the admin cleanups: present lists and parameters are emptied.
    void ClearCampaigns();
    void ClearABTestsAndParameters();

    template <class V>
    void Describe(V& v) {
        v("cdn", _cdn);
        v("campaigns", _loadableCampaigns);
        v("extendedCampaigns", _extendedCampaigns);
        v("abtests", _abTests);
        v("parameters", _parameters, JsonConverterParameters());
        if constexpr (V::IsReading) DropNullEntries();
    }

private:
    // A null list element ("campaigns": [null]) names nothing; it is left out.
    void DropNullEntries();
    static CampaignList Ordered(const std::shared_ptr<CampaignList>& list);
    static bool Insert(std::shared_ptr<CampaignList>& list, std::shared_ptr<Campaign> campaign);

    std::optional<std::string> _cdn;
    std::shared_ptr<CampaignList> _loadableCampaigns;
    std::shared_ptr<CampaignList> _extendedCampaigns;
    std::shared_ptr<ABTestList> _abTests;
    std::shared_ptr<nlohmann::ordered_json> _parameters;
};

}  // namespace Core::Quorrel
