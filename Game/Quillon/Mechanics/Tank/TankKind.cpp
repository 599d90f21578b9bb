/*
 * Describes the tank kind: its stored data, its bot settings, the two classes that are drawn and
 * the controller that moves the tanks. The trace has no data or controller of its own here,
 * because TankBotController creates it at level start and moves it along.
 */
#include "Game/Quillon/Mechanics/MechanicKindList.h"

#include "Game/Quillon/Mechanics/MechanicKindBindings.h"
#include "Game/Quillon/Mechanics/Tank/TankBot.h"
#include "Game/Quillon/Mechanics/Tank/TankBotController.h"
#include "Game/Quillon/Mechanics/Tank/TankBotData.h"
#include "Game/Quillon/Mechanics/Tank/TankTrace.h"

namespace Game::Quillon::Kinds {

using Engine::Container::Container;
using namespace KindBindings;

// The tank bots, which hunt the piece and leave a trace it cannot cross.
MechanicKind TankKind() {
    using Game::Interface::Quillon::HighlightType;
    MechanicKind kind("Tank");
    kind.Stores<TankBotData>("Game.Quillon.TankBotData, Game.Quillon", Core::Json::JsonPolymorphAttribute())
        .Bot(BotConfig{"TankBot", 30.f, HighlightType::Bot, BotMovementType::ToPlayer,
                       BotCollisionType::Solid})
        .Drawn<TankBot>()
        .Drawn<TankTrace>()
        .Binds([](Container& container, const MechanicKindSettings& settings) {
            // The bot settings reach the controller through the kind settings passed to this
            // binding.
            BindBot<TankBotController>(container, settings.botConfigs);
        })
        // Bots freeze for a revive.
        .JoinsMoving<TankBot, TankBotController>(MechanicControllerFlags::ReviveFreeze);
    return kind;
}

}  // namespace Game::Quillon::Kinds
