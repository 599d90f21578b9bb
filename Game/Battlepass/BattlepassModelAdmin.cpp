/*
 * Builds the cheat panel's list for one pass: the score and level are read once to seed the
 * increment controls, and later edits go back through the model's own change methods. A null pass,
 * or one that is not Active, still yields one list titled "Battlepass", just without items.
 */
#include "Game/Battlepass/BattlepassModelAdmin.h"

#include "Core/Admin/Button.h"
#include "Core/Admin/CheatAction.h"
#include "Core/Admin/Increment.h"
#include "Core/Admin/Text.h"
#include "Game/Battlepass/BattlepassModel.h"

namespace Game::Battlepass {

std::vector<Core::Admin::CheatList> BattlepassModelAdmin::Cheats(
    const std::shared_ptr<BattlepassModel>& model) {
    std::vector<std::shared_ptr<Core::Admin::CheatItem>> items;
    if (model && model->Status() == BattlepassStatus::Active) {
        // The handlers hold the pass weakly: the panel may outlive it.
        std::weak_ptr<BattlepassModel> weak = model;
        items.push_back(std::make_shared<Core::Admin::Text>("Score"));
        items.push_back(std::make_shared<Core::Admin::IncrementInt>(
            model->GetScore(),
            [weak](int points) {
                auto pass = weak.lock();
                // With the pass gone, the entered value is handed back unchanged and nothing else
                // happens.
                return pass ? pass->OnPointsChanged(points) : points;
            },
            std::vector<int>{1, 5}));
        items.push_back(std::make_shared<Core::Admin::Text>("Level"));
        // Level counts from 0 while OnLevelChanged takes levels from 1, so a pass at Level 3 seeds
        // this control with 4.
        items.push_back(std::make_shared<Core::Admin::IncrementInt>(
            model->GetCurrentProgress().Level + 1,
            [weak](int level) {
                auto pass = weak.lock();
                return pass ? pass->OnLevelChanged(level) : level;
            },
            std::vector<int>{1, 5}));
        items.push_back(std::make_shared<Core::Admin::Button>("Finish 5 sec", [weak] {
            if (auto pass = weak.lock()) pass->OnFinish5Sec();
            return Core::Admin::CheatAction::Hide;
        }));
        for (auto& extra : model->BuildCheats()) items.push_back(std::move(extra));
    }
    return {Core::Admin::CheatList("Battlepass", std::move(items), 0)};
}

}  // namespace Game::Battlepass
