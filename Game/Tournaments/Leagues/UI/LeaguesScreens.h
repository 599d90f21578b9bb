#pragma once

#include <memory>

#include "Game/Tournaments/UI/TournamentScreens.h"

namespace Core::Localization {
class LocalizationModule;
}

namespace Game::Tournaments::Leagues {

// The leagues' information: how many places move up and the last place that earns a reward.
class LeaguesInfoScreenLeague final : public TournamentInfoScreen {
public:
    // Held weakly: they live in the window's tree.
    void SetTexts(const std::shared_ptr<Core::Localization::LocalizationModule>& info2,
                  const std::shared_ptr<Core::Localization::LocalizationModule>& info3) {
        _info2 = info2;
        _info3 = info3;
    }

protected:
    Engine::Tasks::Task<> OnInitialize() override;

private:
    std::weak_ptr<Core::Localization::LocalizationModule> _info2;
    std::weak_ptr<Core::Localization::LocalizationModule> _info3;
};

}  // namespace Game::Tournaments::Leagues
