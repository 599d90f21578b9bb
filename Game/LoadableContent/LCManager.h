#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Interface/UI/IInjectionProvider.h"
#include "Game/ExportedContent/ContentManager.h"
#include "Game/LoadableContent/LCLoader.h"
#include "Game/LoadableContent/LCProfile.h"
#include "Game/LoadableContent/LCSettings.h"
#include "Game/LoadableContent/LCTracker.h"

namespace Core::Interface::Automation {
class IAutomationEnvironment;
}
namespace Core::Interface::Profile {
class IProfileManager;
}
namespace Core::Quorrel {
class QuorrelManager;
}

namespace Game::LoadableContent {

// The content manager of the manifest's loadable campaigns; "no_liveops" switches it off.
class LCManager final : public Game::ExportedContent::ContentManager,
                        public Core::Interface::UI::IInjectionProvider {
public:
    void Inject(Engine::Container::Injector& injector) override;
    void SetQuorrel(std::shared_ptr<Core::Quorrel::QuorrelManager> quorrel) { _quorrel = std::move(quorrel); }
    void SetServices(std::shared_ptr<Core::Interface::Profile::IProfileManager> profiles,
                     std::shared_ptr<Core::Quorrel::QuorrelManager> quorrel,
                     std::shared_ptr<LCSettings> settings, std::shared_ptr<LCLoader> loader,
                     std::shared_ptr<LCTracker> tracker);

    // The injections of every model that offers some, in model order.
    std::vector<std::shared_ptr<Core::Interface::UI::IUIModuleInjection>> GetInjections(
        const std::string& context) override;

protected:
    const Game::ExportedContent::ContentSettings& Settings() const override { return *_settings; }
    std::shared_ptr<Game::ExportedContent::ContentLoader> Loader() const override { return _loader; }
    std::vector<CampaignPtr> Campaigns() const override;
    void TrackStep(const std::string& step, const Core::Quorrel::Campaign& campaign) override;
    void Log(const std::string& message) const override;
    void LogWarning(const std::string& message) const override;
    std::shared_ptr<Game::ExportedContent::ContentRecord> FindRecord(const std::string& profileType,
                                                                     const std::string& id) override;
    bool AddRecord(const std::string& profileType,
                   std::shared_ptr<Game::ExportedContent::ContentRecord> record) override;
    void CleanProfile() override;

private:
    std::shared_ptr<LCProfile> Profile() const;

    std::shared_ptr<Core::Interface::Profile::IProfileManager> _profiles;
    std::shared_ptr<Core::Quorrel::QuorrelManager> _quorrel;
    std::shared_ptr<Core::Interface::Automation::IAutomationEnvironment> _automation;
    std::shared_ptr<LCSettings> _settings = std::make_shared<LCSettings>();
    std::shared_ptr<LCLoader> _loader;
    std::shared_ptr<LCTracker> _tracker;
};

}  // namespace Game::LoadableContent
