/*
 * Builds external board mechanics from stored records through a table keyed by record class, which
 * Default fills.
 */
#include "Game/Quillon/MechanicModelFactory.h"

#include "Game/Quillon/CherrySpawnerData.h"

namespace Game::Quillon {

MechanicModelFactory MechanicModelFactory::Default() {
    MechanicModelFactory factory;
    factory.RegisterExternal<CherrySpawnerData>();
    return factory;
}

MechanicModelFactory::ExternalModel MechanicModelFactory::CreateExternal(
    const ExternalMechanicData& data, Engine::Scene::Vec2Int origin) const {
    // The dynamic class must match exactly: a subclass of a registered record yields two null
    // pointers.
    auto it = _external.find(std::type_index(typeid(data)));
    return it == _external.end() ? ExternalModel{} : it->second(data, origin);
}

}  // namespace Game::Quillon
