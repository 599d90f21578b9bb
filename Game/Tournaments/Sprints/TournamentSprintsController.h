#pragma once

#include <memory>

#include "Game/Tournaments/TriggerTournamentController.h"

namespace Core::Interface::Content {
class IContentModel;
}
namespace Core::Interface::Profile {
class IProfileManager;
}

namespace Game::Tournaments::Sprints {

class SprintsConfig;
class SprintsManager;
class SprintsModel;
class SprintsProfile;

// A sprint campaign's controller: the trigger controller's steps, and it publishes the
// campaign's runs, content and current race to the sprints manager and starts the cooldown
// when a race ends.
class TournamentSprintsController final : public TriggerTournamentController {
public:
    TournamentSprintsController(std::shared_ptr<TournamentProfile> profile,
                                std::shared_ptr<TournamentConfig> config,
                                std::shared_ptr<TournamentParams> params);

    void Inject(Engine::Container::Injector& injector) override;
    void Set(std::shared_ptr<Core::Interface::Profile::IProfileManager> profiles,
             std::shared_ptr<SprintsManager> manager);
    // Hands the campaign's runs and content to the manager before any run is made.
    void OnInject();

    std::shared_ptr<SprintsModel> SprintModel() const;
    std::shared_ptr<SprintsProfile> SprintsProfile() const;

protected:
    void OnProduce(bool initial) override;
    void OnProcessFinal() override;
    void OnDispose() override;

private:
    std::shared_ptr<Core::Interface::Profile::IProfileManager> _profiles;
    std::shared_ptr<SprintsManager> _manager;
    std::weak_ptr<Core::Interface::Content::IContentModel> _contentModel;
    std::int64_t _cooldown = 0;
};

}  // namespace Game::Tournaments::Sprints
