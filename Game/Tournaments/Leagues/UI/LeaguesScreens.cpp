#include "Game/Tournaments/Leagues/UI/LeaguesScreens.h"

#include "Core/Localization/LocalizationModule.h"
#include "Game/Leaderboards/Leaderboard.h"
#include "Game/Leaderboards/LeaderboardConfig.h"
#include "Game/Tournaments/Leagues/LeaguesModel.h"

namespace Game::Tournaments::Leagues {

namespace {

template <class T>
std::shared_ptr<T> Alive(const std::weak_ptr<T>& weak) {
    auto strong = weak.lock();
    return strong && Engine::Scene::IsAlive(strong) ? strong : nullptr;
}

}  // namespace

Engine::Tasks::Task<> LeaguesInfoScreenLeague::OnInitialize() {
    auto self = SharedFromThis<LeaguesInfoScreenLeague>();
    co_await self->TournamentInfoScreen::OnInitialize();
    auto model = self->Model();
    auto leagues = model ? std::dynamic_pointer_cast<LeaguesModel>(model->Tournament) : nullptr;
    if (!leagues) co_return;
    if (auto info2 = Alive(self->_info2)) info2->UpdateParameters({leagues->Promotion()});
    if (auto info3 = Alive(self->_info3)) {
        // A board without reward entries has no last rewarded place: 0 rather than a read past
        // the list.
        const auto config = leagues->GetConfig(Game::Leaderboards::Leaderboard::BOARD);
        static const std::vector<std::shared_ptr<Game::Leaderboards::ILeaderboardReward>> none;
        const auto& rewards = config ? config->Rewards() : none;
        const int last = !rewards.empty() && rewards.back() ? rewards.back()->Places().To() : 0;
        info3->UpdateParameters({last});
    }
}

}  // namespace Game::Tournaments::Leagues
