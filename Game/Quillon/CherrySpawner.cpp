/*
 * Makes a bare cherry; the spawner controller sets its spawner and position afterwards.
 */
#include "Game/Quillon/CherrySpawner.h"

#include "Game/Quillon/CherryMechanic.h"

namespace Game::Quillon {

std::shared_ptr<Game::Interface::Quillon::ICellMechanic> CherrySpawner::CreateContentMechanic() {
    return std::make_shared<CherryMechanic>();
}

}  // namespace Game::Quillon
