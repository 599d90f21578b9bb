/*
 * Tests components by dynamic cast, because IMechanicView is an interface that does not derive
 * from the engine's Component.
 */
#include "Game/Quillon/View/Mechanics/IMechanicView.h"

namespace Game::Quillon {

MechanicViewPtr FindMechanicView(const Engine::Scene::GameObject& object) {
    for (const auto& component : object.Components()) {
        if (auto view = std::dynamic_pointer_cast<IMechanicView>(component)) return view;
    }
    return nullptr;
}

}  // namespace Game::Quillon
