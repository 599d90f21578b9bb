/*
 * Makes a record's model and offers the one object through two interfaces with shared ownership; a
 * null model leaves both pointers null.
 */
#include "Game/Quillon/Mechanics/MechanicModelFactory.h"

namespace Game::Quillon {

MechanicModelFactory::ExternalModel MechanicModelFactory::CreateExternal(const ExternalMechanicData& data) {
    ExternalModel model;
    model.external = data.ToExternalMechanic();
    model.mechanic = std::dynamic_pointer_cast<Game::Interface::Quillon::ICellMechanic>(model.external);
    return model;
}

}  // namespace Game::Quillon
