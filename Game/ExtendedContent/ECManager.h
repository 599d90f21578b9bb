#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Game/ExportedContent/ContentManager.h"
#include "Game/ExtendedContent/ECLoader.h"
#include "Game/ExtendedContent/ECProfile.h"
#include "Game/ExtendedContent/ECSettings.h"
#include "Game/ExtendedContent/ECTracker.h"

namespace Core::Interface::Profile {
class IProfileManager;
}
namespace Core::Quorrel {
class QuorrelManager;
}

namespace Game::ExtendedContent {

// The content manager of the manifest's extended campaigns.
class ECManager final : public Game::ExportedContent::ContentManager {
public:
    void Inject(Engine::Container::Injector& injector) override;
    void SetQuorrel(std::shared_ptr<Core::Quorrel::QuorrelManager> quorrel) { _quorrel = std::move(quorrel); }
    void SetServices(std::shared_ptr<Core::Interface::Profile::IProfileManager> profiles,
                     std::shared_ptr<Core::Quorrel::QuorrelManager> quorrel,
                     std::shared_ptr<ECSettings> settings, std::shared_ptr<ECLoader> loader,
                     std::shared_ptr<ECTracker> tracker);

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
    std::shared_ptr<ECProfile> Profile() const;

    std::shared_ptr<Core::Interface::Profile::IProfileManager> _profiles;
    std::shared_ptr<Core::Quorrel::QuorrelManager> _quorrel;
    std::shared_ptr<ECSettings> _settings = std::make_shared<ECSettings>();
    std::shared_ptr<ECLoader> _loader;
    std::shared_ptr<ECTracker> _tracker;
};

}  // namespace Game::ExtendedContent
