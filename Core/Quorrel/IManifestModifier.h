#pragma once

#include <memory>
#include <vector>

#include "Core/Quorrel/Campaign.h"

namespace Core::Quorrel {

// Adds test campaigns to every installed manifest; bound only inside the engine's editor,
// where developer tools inject campaigns that the service does not send.
class IManifestModifier {
public:
    using CampaignList = std::vector<std::shared_ptr<Campaign>>;

    virtual ~IManifestModifier() = default;

    // Campaigns to add to the manifest's list (given as it stands, empty when absent).
    virtual CampaignList GetExtendedCampaigns(const CampaignList& campaigns) = 0;
    virtual CampaignList GetLoadableCampaigns(const CampaignList& campaigns) = 0;
};

}  // namespace Core::Quorrel
