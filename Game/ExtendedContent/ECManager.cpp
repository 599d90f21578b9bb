/*
 * Connects the extended kind to its sources: the loader to the container's tracker, the manager to
 * the manifest's extended campaigns.
 */
#include "Game/ExtendedContent/ECManager.h"

#include "Core/Quorrel/Manifest.h"

namespace Game::ExtendedContent {

void ECLoader::Inject(Engine::Container::Injector& injector) {
    ContentLoader::Inject(injector);
    _tracker = injector.TryGet<ECTracker>();
}

std::vector<ECManager::CampaignPtr> ECManager::Campaigns() const {
    // No service or no manifest yet counts as no campaigns, not as an error.
    if (!Quorrel() || !Quorrel()->Manifest()) return {};
    return Quorrel()->Manifest()->GetExtendedCampaigns();
}

}  // namespace Game::ExtendedContent
