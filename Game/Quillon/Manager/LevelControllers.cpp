/*
 * Wraps each mechanic controller in a binding and registers that binding in two places: with the
 * event dispatcher, for its handler methods, and with the MechanicControllers collection, for
 * lookup by the rest of the level. The call order in AddLevelControllers fixes the order of both
 * registrations. The two templates above it differ in what they build: bots get a moving binding
 * with a freeze flag, spawners a plain one.
 */
#include "Game/Quillon/Manager/LevelControllers.h"

#include <string>

#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventHandler.h"
#include "Core/Events/HandlerClass.h"
#include "Game/Quillon/Mechanics/Competitor/CompetitorBotController.h"
#include "Game/Quillon/Mechanics/Competitor/CompetitorSpawnerController.h"
#include "Game/Quillon/Mechanics/ControllerBinding.h"
#include "Game/Quillon/Mechanics/Hatch/HatchSpawnerController.h"
#include "Game/Quillon/Mechanics/Mosquito/MosquitoBotController.h"
#include "Game/Quillon/Mechanics/Mosquito/MosquitoSpawnerController.h"
#include "Game/Quillon/Mechanics/Player/PlayerMechanicController.h"
#include "Game/Quillon/Mechanics/PreSpawner/PreSpawnerMechanicController.h"
#include "Game/Quillon/Mechanics/Sprinkler/SprinklerBotController.h"
#include "Game/Quillon/Mechanics/Sprinkler/SprinklerSpawnerController.h"
#include "Game/Quillon/Mechanics/Tank/TankBotController.h"

namespace Game::Quillon {

namespace {

// B must convert to IEventHandlerOwner as well as being accepted by MechanicControllers. Listeners
// are added on each call and not removed here, so running this twice on one dispatcher would
// register two sets.
template <class B>
void Add(MechanicControllers& controllers, const std::shared_ptr<Core::Events::EventDispatcher>& dispatcher,
         std::shared_ptr<B> binding) {
    std::shared_ptr<Core::Events::IEventHandlerOwner> owner = binding;
    // Handler methods are listed by the binding's own class description, so a new handler on a
    // binding needs no change here.
    owner->EventHandlerClass().ForEachTopDown([&](const Core::Events::HandleMethodInfo& method) {
        dispatcher->AddListener(Core::Events::EventHandler(owner, "Level", method));
    });
    // The move is left until last; owner is a separate shared pointer, so the handlers above were
    // built from a live object.
    controllers.Add(std::move(binding));
}

// T is the mechanic and C its controller; neither can be deduced, so callers name both. Every bot
// controller receives the whole botConfigs list, not just an entry for its own kind.
template <class T, class C>
void AddBot(MechanicControllers& controllers,
            const std::shared_ptr<Core::Events::EventDispatcher>& dispatcher,
            const std::shared_ptr<MechanicBoard>& board, const LevelControllerSettings& settings) {
    Add(controllers, dispatcher,
        std::make_shared<MovingControllerBinding<T, C>>(std::make_shared<C>(board, settings.botConfigs),
                                                        MechanicControllerFlags::ReviveFreeze));
}

// Only T has to be named, as C follows from the spawner argument. The caller constructs the
// controller because the constructor arguments differ between spawners.
template <class T, class C>
void AddSpawner(MechanicControllers& controllers,
                const std::shared_ptr<Core::Events::EventDispatcher>& dispatcher,
                std::shared_ptr<C> spawner) {
    Add(controllers, dispatcher, std::make_shared<ControllerBinding<T, C>>(std::move(spawner)));
}

}  // namespace

void AddLevelControllers(MechanicControllers& controllers, const std::shared_ptr<MechanicBoard>& board,
                         const std::shared_ptr<Core::Events::EventDispatcher>& dispatcher,
                         const LevelControllerSettings& settings) {
    // The player's binding is a moving one too, but it is created without ReviveFreeze, which only
    // AddBot passes.
    Add(controllers, dispatcher,
        std::make_shared<MovingControllerBinding<PlayerMechanic, PlayerMechanicController>>(
            std::make_shared<PlayerMechanicController>(board, settings.joystick)));
    AddBot<CompetitorBot, CompetitorBotController>(controllers, dispatcher, board, settings);
    AddSpawner<CompetitorSpawner>(controllers, dispatcher,
                                  std::make_shared<CompetitorSpawnerController>(board, settings.spawnLock));
    AddBot<MosquitoBot, MosquitoBotController>(controllers, dispatcher, board, settings);
    AddSpawner<MosquitoSpawner>(controllers, dispatcher,
                                std::make_shared<MosquitoSpawnerController>(board, settings.spawnLock));
    AddBot<TankBot, TankBotController>(controllers, dispatcher, board, settings);
    AddBot<SprinklerBot, SprinklerBotController>(controllers, dispatcher, board, settings);
    AddSpawner<SprinklerSpawner>(controllers, dispatcher,
                                 std::make_shared<SprinklerSpawnerController>(board, settings.spawnLock));
    // Hatches and pre-spawners are built from the board alone; the three bot spawners above also
    // take settings.spawnLock.
    AddSpawner<HatchSpawner>(controllers, dispatcher, std::make_shared<HatchSpawnerController>(board));
    AddSpawner<PreSpawnerMechanic>(controllers, dispatcher,
                                   std::make_shared<PreSpawnerMechanicController>(board));
}

}  // namespace Game::Quillon
