#include "Game/LoadableContent/LCManager.h"

#include "Core/Interface/Automation/IAutomationEnvironment.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Quorrel/Manifest.h"
#include "Core/Quorrel/QuorrelManager.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Game/LoadableContent/LCLoader.h"

namespace Game::LoadableContent {

void LCLoader::Inject(Engine::Container::Injector& injector) {
    ContentLoader::Inject(injector);
    _tracker = injector.TryGet<LCTracker>();
}

void LCManager::Inject(Engine::Container::Injector& injector) {
    ContentManager::Inject(injector);
    _profiles = injector.TryGet<Core::Interface::Profile::IProfileManager>();
    _quorrel = injector.TryGet<Core::Quorrel::QuorrelManager>();
    _automation = injector.TryGet<Core::Interface::Automation::IAutomationEnvironment>();
    if (auto settings = injector.TryGet<LCSettings>()) _settings = settings;
    _loader = injector.Get<LCLoader>();
    _tracker = injector.TryGet<LCTracker>();
}

void LCManager::SetServices(std::shared_ptr<Core::Interface::Profile::IProfileManager> profiles,
                            std::shared_ptr<Core::Quorrel::QuorrelManager> quorrel,
                            std::shared_ptr<LCSettings> settings, std::shared_ptr<LCLoader> loader,
                            std::shared_ptr<LCTracker> tracker) {
    _profiles = std::move(profiles);
    _quorrel = std::move(quorrel);
    if (settings) _settings = std::move(settings);
    _loader = std::move(loader);
    _tracker = std::move(tracker);
}

std::vector<LCManager::CampaignPtr> LCManager::Campaigns() const {
    if (_automation && _automation->GetBool("no_liveops", false)) return {};
    if (!_quorrel || !_quorrel->Manifest()) return {};
    return _quorrel->Manifest()->GetLoadableCampaigns();
}

void LCManager::TrackStep(const std::string& step, const Core::Quorrel::Campaign& campaign) {
    if (_tracker) _tracker->Track(step, campaign);
}

void LCManager::Log(const std::string& message) const {
    Engine::Log::Info("[LC] " + message);
}
void LCManager::LogWarning(const std::string& message) const {
    Engine::Log::Warning("[LC] " + message);
}

std::shared_ptr<LCProfile> LCManager::Profile() const {
    return _profiles ? _profiles->Get<LCProfile>() : nullptr;
}

std::shared_ptr<Game::ExportedContent::ContentRecord> LCManager::FindRecord(const std::string& profileType,
                                                                            const std::string& id) {
    auto profile = Profile();
    auto list = profile ? profile->Get(profileType) : nullptr;
    return list ? list->Get(id) : nullptr;
}

bool LCManager::AddRecord(const std::string& profileType,
                          std::shared_ptr<Game::ExportedContent::ContentRecord> record) {
    auto profile = Profile();
    auto list = profile ? profile->Fetch(profileType) : nullptr;
    auto typed = std::dynamic_pointer_cast<LCRecord>(record);
    return list && typed && list->Add(std::move(typed));
}

void LCManager::CleanProfile() {
    if (auto profile = Profile()) profile->Clean();
}

std::vector<std::shared_ptr<Core::Interface::UI::IUIModuleInjection>> LCManager::GetInjections(
    const std::string& context) {
    std::vector<std::shared_ptr<Core::Interface::UI::IUIModuleInjection>> injections;
    for (const auto& provider : GetModels<Core::Interface::UI::IInjectionProvider>()) {
        auto offered = provider->GetInjections(context);
        injections.insert(injections.end(), offered.begin(), offered.end());
    }
    return injections;
}

}  // namespace Game::LoadableContent
