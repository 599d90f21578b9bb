#include "Game/ExtendedContent/ECManager.h"

#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Quorrel/Manifest.h"
#include "Core/Quorrel/QuorrelManager.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Game/ExtendedContent/ECLoader.h"

namespace Game::ExtendedContent {

void ECLoader::Inject(Engine::Container::Injector& injector) {
    ContentLoader::Inject(injector);
    _tracker = injector.TryGet<ECTracker>();
}

void ECManager::Inject(Engine::Container::Injector& injector) {
    ContentManager::Inject(injector);
    _profiles = injector.TryGet<Core::Interface::Profile::IProfileManager>();
    _quorrel = injector.TryGet<Core::Quorrel::QuorrelManager>();
    if (auto settings = injector.TryGet<ECSettings>()) _settings = settings;
    _loader = injector.Get<ECLoader>();
    _tracker = injector.TryGet<ECTracker>();
}

void ECManager::SetServices(std::shared_ptr<Core::Interface::Profile::IProfileManager> profiles,
                            std::shared_ptr<Core::Quorrel::QuorrelManager> quorrel,
                            std::shared_ptr<ECSettings> settings, std::shared_ptr<ECLoader> loader,
                            std::shared_ptr<ECTracker> tracker) {
    _profiles = std::move(profiles);
    _quorrel = std::move(quorrel);
    if (settings) _settings = std::move(settings);
    _loader = std::move(loader);
    _tracker = std::move(tracker);
}

std::vector<ECManager::CampaignPtr> ECManager::Campaigns() const {
    if (!_quorrel || !_quorrel->Manifest()) return {};
    return _quorrel->Manifest()->GetExtendedCampaigns();
}

void ECManager::TrackStep(const std::string& step, const Core::Quorrel::Campaign& campaign) {
    if (_tracker) _tracker->Track(step, campaign);
}

void ECManager::Log(const std::string& message) const {
    Engine::Log::Info("[EC] " + message);
}
void ECManager::LogWarning(const std::string& message) const {
    Engine::Log::Warning("[EC] " + message);
}

std::shared_ptr<ECProfile> ECManager::Profile() const {
    return _profiles ? _profiles->Get<ECProfile>() : nullptr;
}

std::shared_ptr<Game::ExportedContent::ContentRecord> ECManager::FindRecord(const std::string& profileType,
                                                                            const std::string& id) {
    auto profile = Profile();
    auto list = profile ? profile->Get(profileType) : nullptr;
    return list ? list->Get(id) : nullptr;
}

bool ECManager::AddRecord(const std::string& profileType,
                          std::shared_ptr<Game::ExportedContent::ContentRecord> record) {
    auto profile = Profile();
    auto list = profile ? profile->Fetch(profileType) : nullptr;
    auto typed = std::dynamic_pointer_cast<ECRecord>(record);
    return list && typed && list->Add(std::move(typed));
}

void ECManager::CleanProfile() {
    if (auto profile = Profile()) profile->Clean();
}

}  // namespace Game::ExtendedContent
