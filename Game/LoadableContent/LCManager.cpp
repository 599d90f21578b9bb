/*
 * Resolves the optional services of the loadable content loader and manager, picks the campaigns
 * to run from the manifest, and gathers the UI injections of their models.
 */
#include "Game/LoadableContent/LCManager.h"

#include "Core/Interface/Automation/IAutomationEnvironment.h"
#include "Core/Quorrel/Manifest.h"

namespace Game::LoadableContent {

void LCLoader::Inject(Engine::Container::Injector& injector) {
    ContentLoader::Inject(injector);
    // TryGet leaves the tracker null when none is bound, which Track allows for.
    _tracker = injector.TryGet<LCTracker>();
}

void LCManager::Inject(Engine::Container::Injector& injector) {
    ProfiledContentManager::Inject(injector);
    _automation = injector.TryGet<Core::Interface::Automation::IAutomationEnvironment>();
}

std::vector<LCManager::CampaignPtr> LCManager::Campaigns() const {
    // Without an automation environment the switch counts as off.
    if (_automation && _automation->GetBool("no_liveops", false)) return {};
    // Before the client or its manifest exists, there are simply no campaigns.
    if (!Quorrel() || !Quorrel()->Manifest()) return {};
    return Quorrel()->Manifest()->GetLoadableCampaigns();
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
