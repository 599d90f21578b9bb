#pragma once

#include <memory>
#include <vector>

#include "Core/Admin/CheatList.h"

namespace Game::Battlepass {

class BattlepassModel;

// The "Battlepass" cheats of one running pass: its score, its level and "Finish 5 sec", then
// the pass's own items; empty unless the pass is Active. Admin builds only.
class BattlepassModelAdmin {
public:
    static constexpr int Priority = 20;

    static std::vector<Core::Admin::CheatList> Cheats(const std::shared_ptr<BattlepassModel>& model);
};

}  // namespace Game::Battlepass
