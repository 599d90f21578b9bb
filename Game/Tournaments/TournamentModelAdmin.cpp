/*
 * Builds the cheat list for one run and wires its items back to it. The handlers made here look
 * the run up at every press: once it is gone, the score item hands back the number it was given
 * and the buttons only return their action. A null model, or one still Unknown, gives a list
 * without items.
 */
#include "Game/Tournaments/TournamentModelAdmin.h"

#include <algorithm>

#include "Core/Admin/Button.h"
#include "Core/Admin/CheatAction.h"
#include "Core/Admin/CheatEvent.h"
#include "Core/Admin/Increment.h"
#include "Core/Admin/Text.h"
#include "Core/Common/Base/PayloadGenerator.h"
#include "Core/Events/EventDispatcher.h"
#include "Game/Leaderboards/ILeaderboardModel.h"
#include "Game/Tournaments/TournamentModel.h"

namespace Game::Tournaments {

std::vector<Core::Admin::CheatList> TournamentModelAdmin::Cheats(
    const std::shared_ptr<TournamentModel>& model) {
    std::vector<std::shared_ptr<Core::Admin::CheatItem>> items;
    if (model && model->Status() >= TournamentStatus::Initial) {
        // The handlers hold the run weakly: the panel may outlive it.
        std::weak_ptr<TournamentModel> weak = model;
        items.push_back(std::make_shared<Core::Admin::Text>("Score"));
        items.push_back(std::make_shared<Core::Admin::IncrementInt>(
            model->PlayerActualScore(),
            [weak](int score) {
                auto run = weak.lock();
                if (!run) return score;
                // A negative entry counts as 0, so -3 sets 0. The result is read back from the run
                // because SetScore is virtual and may keep another value.
                run->SetScore(std::max(0, score), Core::Common::PayloadGenerator::Generate(), "admin");
                return run->PlayerActualScore();
            },
            std::vector<int>{1, 5}));
        items.push_back(std::make_shared<Core::Admin::Button>("Refresh", [weak] {
            if (auto run = weak.lock(); run && run->LeaderboardModel())
                run->LeaderboardModel()->Refresh().Forget();
            return Core::Admin::CheatAction::Hide;
        }));
        // Unlike the run, the dispatcher is held strongly, so the button keeps it alive.
        auto dispatcher = model->Context().Dispatcher;
        items.push_back(std::make_shared<Core::Admin::Button>("Show Bots Data", [weak, dispatcher] {
            if (auto run = weak.lock(); run && dispatcher)
                dispatcher->Dispatch(
                    Core::Admin::CheatEvent(Core::Admin::CheatEvent::SHOW_INFO, run->BotsData()));
            return Core::Admin::CheatAction::None;
        }));
        // BuildCheats returns its vector by value, so moving the items out takes nothing from the
        // run.
        for (auto& extra : model->BuildCheats()) items.push_back(std::move(extra));
    }
    return {Core::Admin::CheatList("Tournament", std::move(items), 0)};
}

}  // namespace Game::Tournaments
