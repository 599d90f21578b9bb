/*
 * Fits the generic run controller to battlepass types through a traits struct, and overrides the
 * hooks that prepare a made model and walk it through its phases.
 */
#pragma once

#include <memory>

#include "Engine/Tasks/Task.h"
#include "Game/Battlepass/BattlepassConfig.h"
#include "Game/Battlepass/BattlepassEvent.h"
#include "Game/Battlepass/BattlepassFactory.h"
#include "Game/Battlepass/BattlepassModel.h"
#include "Game/Battlepass/BattlepassRecord.h"
#include "Game/Interface/LiveOps/RunController.h"

namespace Game::Battlepass {

struct BattlepassRunTraits {
    using Profile = BattlepassProfile;
    using Config = BattlepassConfig;
    using Settings = BattlepassSettings;
    using Params = BattlepassParams;
    using Model = BattlepassModel;
    using Record = BattlepassRecord;
    using Factory = BattlepassFactory;
    using Event = BattlepassEvent;
    using Status = BattlepassStatus;
    static constexpr const char* Tag = "[Battlepass]";
    // Hands out a reference, not a copy, so callers must not keep it beyond the profile's life.
    static const std::vector<std::shared_ptr<BattlepassRecord>>& Records(const BattlepassProfile& profile) {
        return profile.Battlepass();
    }
    static std::shared_ptr<BattlepassParams> DefaultParams() { return BattlepassParams::DEFAULT(); }
};

// Drives one registered pass. Subclasses decide when to produce, activate and display.
class BattlepassController : public Game::Interface::LiveOps::RunController<BattlepassRunTraits> {
public:
    using RunController::RunController;

    // Does nothing without a model or once its status has left Unknown, so a late second call is
    // harmless.
    void Activate();

protected:
    // Only a model flagged as created gets OnProduce; for any other the hook does nothing.
    void OnMade(BattlepassModel& model, bool created) override;
    Engine::Tasks::Task<> Phases(std::shared_ptr<BattlepassModel> model) override;
};

}  // namespace Game::Battlepass
