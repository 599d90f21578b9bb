#pragma once

#include <memory>

#include "Engine/Container/IInjectable.h"
#include "Game/Interface/GameFlow/IWidgetProvider.h"

namespace Core::Interface::Content {
class IContentModel;
}

namespace Game::Tournaments {
class TournamentProfile;
}

namespace Game::Tournaments::Sprints {

class SprintsModel;

// The feature's one holder: the race it shows (the first produced), and the sprint
// campaign's runs and content, through which the requirements, the reminders and the home
// widget reach them. Injection teaches the tournament factory the sprint classes.
class SprintsManager final : public Game::Interface::GameFlow::IWidgetProvider,
                             public Engine::Container::IInjectable {
public:
    void Inject(Engine::Container::Injector& injector) override;

    const std::shared_ptr<SprintsModel>& Sprints() const { return _sprints; }
    void SetSprints(std::shared_ptr<SprintsModel> model) { _sprints = std::move(model); }
    const std::shared_ptr<Game::Tournaments::TournamentProfile>& TournamentProfile() const {
        return _profile;
    }
    void SetTournamentProfile(std::shared_ptr<Game::Tournaments::TournamentProfile> profile) {
        _profile = std::move(profile);
    }
    // The content model is the campaign's: held weakly, it goes with the campaign.
    std::shared_ptr<Core::Interface::Content::IContentModel> ContentModel() const { return _content.lock(); }
    void SetContentModel(const std::shared_ptr<Core::Interface::Content::IContentModel>& content) {
        _content = content;
    }

    void Initialize(std::shared_ptr<Game::Tournaments::TournamentProfile> profile,
                    const std::shared_ptr<Core::Interface::Content::IContentModel>& content);
    // Only when no race is held.
    void Register(const std::shared_ptr<SprintsModel>& model);
    // Only when it is the race held.
    void Unregister(const std::shared_ptr<SprintsModel>& model);
    void Dispose();

    std::shared_ptr<Core::Interface::UI::IUIModuleInjection> GetWidget() override;

private:
    std::shared_ptr<SprintsModel> _sprints;
    std::shared_ptr<Game::Tournaments::TournamentProfile> _profile;
    std::weak_ptr<Core::Interface::Content::IContentModel> _content;
};

}  // namespace Game::Tournaments::Sprints
