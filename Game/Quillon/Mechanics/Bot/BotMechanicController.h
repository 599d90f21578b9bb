#pragma once

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Engine/Runtime/Signal.h"
#include "Game/Quillon/Board/MechanicBoard.h"
#include "Game/Quillon/Mechanics/Bot/BotConfig.h"
#include "Game/Quillon/Mechanics/Bot/BotMechanic.h"
#include "Game/Quillon/Mechanics/Teleport/TeleportMechanic.h"
#include "Game/Quillon/Mechanics/Teleport/TeleportPartner.h"
#include "Game/Quillon/Model/MechanicSpot.h"

namespace Game::Quillon {

// The common handling of one bot kind: set-up from its config, the teleport jump and the
// next cell from its strategy when a step ends. Main thread only.
template <class T>
class BotMechanicController {
public:
    using Vec2Int = Engine::Scene::Vec2Int;

    BotMechanicController(std::shared_ptr<MechanicBoard> board, std::vector<BotConfig> configs)
        : _board(std::move(board)), _configs(std::move(configs)) {}
    virtual ~BotMechanicController() = default;
    BotMechanicController(const BotMechanicController&) = delete;
    BotMechanicController& operator=(const BotMechanicController&) = delete;

    const std::shared_ptr<MechanicBoard>& Board() const { return _board; }

    // Every bot of the kind on the board starts at its cell.
    virtual void Initialize() {
        for (const auto& spot : _board->Grid()->template GetMechanicSpots<T>().ToVector())
            InitializeMechanic(*spot.Mechanic, spot.Position);
    }
    virtual void InitializeMechanic(T& bot, Vec2Int cell) {
        bot.SetPosition(cell);
        bot.SetNextPosition(cell);
        bot.StartMove(*_board->Grid());
    }
    // Gives the bot the config named after its class; throws when there is none.
    virtual void SetupMechanic(T& bot) {
        const std::string kind = bot.KindName();
        for (const BotConfig& config : _configs) {
            if (config.Mechanic == kind) {
                bot.SetConfig(config);
                return;
            }
        }
        throw std::runtime_error("Bot config for " + kind + " not found");
    }
    virtual void Tick(T& /*bot*/, float /*delta*/) {}
    virtual void OnMoveFinished(T& bot) {
        if (TryTeleport(bot)) return;
        bot.SetLastPortal(nullptr);
        bot.CalculateBoardChange(*_board->Grid());
    }
    virtual void OnNewMove(T& /*bot*/) {}
    virtual bool CanMoveToCell(const T& /*bot*/, Vec2Int /*cell*/) const { return true; }
    virtual bool CanBeUsed(const MechanicSpot<TeleportMechanic>& /*exit*/) const { return true; }

    // A jump: the bot's view plays its teleport animation at the entry cell.
    Engine::Runtime::Signal<const T&, Vec2Int>& OnTeleportAnimation() { return _onTeleportAnimation; }

private:
    bool TryTeleport(T& bot) {
        const auto& grid = _board->Grid();
        auto cell = grid->Item(bot.Position());
        if (!cell) return false;
        auto entry = cell->template GetMechanic<TeleportMechanic>();
        if (!entry || entry == bot.LastPortal()) return false;
        const auto teleports = grid->template GetMechanicSpots<TeleportMechanic>().ToVector();
        const MechanicSpot<TeleportMechanic> exit = FindTeleportPartner(teleports, entry, bot.Position());
        if (!CanBeUsed(exit)) return false;
        std::shared_ptr<T> self;
        for (const auto& mechanic : cell->Mechanics()) {
            if (mechanic.get() == static_cast<Game::Interface::Quillon::ICellMechanic*>(&bot)) {
                self = std::dynamic_pointer_cast<T>(mechanic);
                break;
            }
        }
        if (!self) return false;
        const Vec2Int from = bot.Position();
        _board->MoveMechanic(self, from, exit.Position);
        bot.SetMoveProgress(0.f);
        bot.SetPosition(exit.Position);
        bot.SetNextPosition(exit.Position);
        bot.SetLastPortal(exit.Mechanic);
        bot.CalculateBoardChange(*grid);
        entry->Activate();
        _onTeleportAnimation.Invoke(bot, from);
        return true;
    }

    std::shared_ptr<MechanicBoard> _board;
    std::vector<BotConfig> _configs;
    Engine::Runtime::Signal<const T&, Vec2Int> _onTeleportAnimation;
};

}  // namespace Game::Quillon
