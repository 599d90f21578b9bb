#pragma once

#include <memory>
#include <vector>

#include "Engine/Container/Container.h"
#include "Game/Quillon/Mechanics/Booster/BoosterMechanicController.h"
#include "Game/Quillon/Mechanics/Bot/BotConfig.h"
#include "Game/Quillon/Mechanics/Bot/BotSpawnLock.h"

namespace Game::Quillon {

class IQuillonGrid;
class MechanicBoard;

// What the kinds' controller factories take from the level scene's container.
namespace KindBindings {

using Engine::Container::Container;

// The level's board; the controllers that act on it are made only once it exists.
std::shared_ptr<MechanicBoard> BoardOf(Container& c);
// The level's grid, as the level context holds it.
std::weak_ptr<const IQuillonGrid> GridOf(Container& c);
// The end-of-level spawn lock, read from the level and its clock while the level runs.
BotSpawnLock SpawnLockOf(Container& c);
// What a booster kind's controller acts on: the board, the level, its dispatcher and the
// booster analytics when bound.
BoosterLevel BoosterLevelOf(Container& c);

template <class C>
std::shared_ptr<C> OnLevel(std::shared_ptr<C> controller, Container& c) {
    controller->SetLevel(BoosterLevelOf(c));
    return controller;
}

// A bot kind's controller, on the board with the scene's bot tuning.
template <class C>
void BindBot(Container& container, const std::vector<BotConfig>& configs) {
    container.Bind<C>()
        .FromFactory([configs](Container& c) { return std::make_shared<C>(BoardOf(c), configs); })
        .AsSingle();
}

// A bot spawner's controller, on the board under the end-of-level spawn lock.
template <class C>
void BindSpawner(Container& container) {
    container.Bind<C>()
        .FromFactory([](Container& c) { return std::make_shared<C>(BoardOf(c), SpawnLockOf(c)); })
        .AsSingle();
}

// A controller made on the board alone.
template <class C>
void BindOnBoard(Container& container) {
    container.Bind<C>().FromFactory([](Container& c) { return std::make_shared<C>(BoardOf(c)); }).AsSingle();
}

}  // namespace KindBindings

}  // namespace Game::Quillon
