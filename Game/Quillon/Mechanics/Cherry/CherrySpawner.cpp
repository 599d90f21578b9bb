/*
 * Makes a bare cherry for the common spawner rules; CherrySpawnerController then sets its cell and
 * spawner.
 */
#include "Game/Quillon/Mechanics/Cherry/CherrySpawner.h"

#include "Game/Quillon/Mechanics/Cherry/CherryMechanic.h"

namespace Game::Quillon {

std::shared_ptr<Game::Interface::Quillon::ICellMechanic> CherrySpawner::CreateContentMechanic() {
    return std::make_shared<CherryMechanic>();
}

}  // namespace Game::Quillon
