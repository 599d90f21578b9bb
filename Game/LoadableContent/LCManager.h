#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Interface/UI/IInjectionProvider.h"
#include "Game/ExportedContent/ProfiledContentManager.h"
#include "Game/LoadableContent/LCLoader.h"
#include "Game/LoadableContent/LCProfile.h"
#include "Game/LoadableContent/LCSettings.h"
#include "Game/LoadableContent/LCTracker.h"

namespace Core::Interface::Automation {
class IAutomationEnvironment;
}

namespace Game::LoadableContent {

// The content manager of the manifest's loadable campaigns; "no_liveops" switches it off.
class LCManager final : public Game::ExportedContent::ProfiledContentManager<LCProfile, LCRecord, LCSettings,
                                                                             LCLoader, LCTracker>,
                        public Core::Interface::UI::IInjectionProvider {
public:
    LCManager() : ProfiledContentManager("[LC]") {}
    void Inject(Engine::Container::Injector& injector) override;

    // The injections of every model that offers some, in model order.
    std::vector<std::shared_ptr<Core::Interface::UI::IUIModuleInjection>> GetInjections(
        const std::string& context) override;

protected:
    std::vector<CampaignPtr> Campaigns() const override;

private:
    std::shared_ptr<Core::Interface::Automation::IAutomationEnvironment> _automation;
};

}  // namespace Game::LoadableContent
