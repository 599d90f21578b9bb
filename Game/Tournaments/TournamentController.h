#pragma once

#include <memory>

#include "Engine/Tasks/Task.h"
#include "Game/Interface/LiveOps/RunController.h"
#include "Game/Tournaments/TournamentConfig.h"
#include "Game/Tournaments/TournamentEvent.h"
#include "Game/Tournaments/TournamentFactory.h"
#include "Game/Tournaments/TournamentModel.h"
#include "Game/Tournaments/TournamentRecord.h"

namespace Game::Tournaments {

struct TournamentRunTraits {
    using Profile = TournamentProfile;
    using Config = TournamentConfig;
    using Settings = TournamentSettings;
    using Params = TournamentParams;
    using Model = TournamentModel;
    using Record = TournamentRecord;
    using Factory = TournamentFactory;
    using Event = TournamentEvent;
    using Status = TournamentStatus;
    static constexpr const char* Tag = "[Tournament]";
    static const std::vector<std::shared_ptr<TournamentRecord>>& Records(const TournamentProfile& profile) {
        return profile.Tournaments();
    }
    static std::shared_ptr<TournamentParams> DefaultParams() { return TournamentParams::Default(); }
};

// Drives one registered tournament (a restored run announces the phases it has passed at
// once). Subclasses decide when to produce, prepare, qualify and display.
class TournamentController : public Game::Interface::LiveOps::RunController<TournamentRunTraits> {
public:
    using RunController::RunController;

    void Prepare();
    void Qualify();
    // Ends the running run and erases its record.
    void Cleanup();

protected:
    Engine::Tasks::Task<> Phases(std::shared_ptr<TournamentModel> model) override;
};

}  // namespace Game::Tournaments
