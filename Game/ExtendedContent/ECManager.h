/*
 * Assembles the extended kind's manager from the shared profiled manager by naming its profile,
 * record, settings, loader and tracker types. The one thing it decides itself is which campaigns
 * it manages; the rest comes from the base.
 */
#pragma once

#include <vector>

#include "Game/ExportedContent/ProfiledContentManager.h"
#include "Game/ExtendedContent/ECLoader.h"
#include "Game/ExtendedContent/ECProfile.h"
#include "Game/ExtendedContent/ECSettings.h"
#include "Game/ExtendedContent/ECTracker.h"

namespace Game::ExtendedContent {

// The content manager of the manifest's extended campaigns.
class ECManager final : public Game::ExportedContent::ProfiledContentManager<ECProfile, ECRecord, ECSettings,
                                                                             ECLoader, ECTracker> {
public:
    ECManager() : ProfiledContentManager("[EC]") {}

protected:
    std::vector<CampaignPtr> Campaigns() const override;
};

}  // namespace Game::ExtendedContent
