#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Interface/Quillon/ICellMechanic.h"

namespace Game::Quillon {

// What the board and its cells need of any mechanic's view, whatever its model type: the
// bound mechanic, binding another one, and the scene object that carries the view.
class IMechanicView {
public:
    virtual ~IMechanicView() = default;
    // The mechanic class the view draws; the view factory matches it exactly.
    virtual std::type_index MechanicType() const = 0;
    virtual std::shared_ptr<Game::Interface::Quillon::ICellMechanic> GetMechanic() const = 0;
    // Binds a mechanic of the view's type; any other mechanic, or null, leaves it unbound.
    virtual void SetMechanic(const std::shared_ptr<Game::Interface::Quillon::ICellMechanic>& mechanic) = 0;
    // The scene component that is the view.
    virtual Engine::Scene::Component& ViewComponent() = 0;
};

using MechanicViewPtr = std::shared_ptr<IMechanicView>;

// The first view found among the object's components, or null.
MechanicViewPtr FindMechanicView(const Engine::Scene::GameObject& object);

// The first component of the view's object that offers the ability A (the view itself or a
// sibling component), or null.
template <class A>
std::shared_ptr<A> FindViewAbility(IMechanicView& view) {
    for (const auto& component : view.ViewComponent().Owner().Components()) {
        if (auto typed = std::dynamic_pointer_cast<A>(component)) return typed;
    }
    return nullptr;
}

}  // namespace Game::Quillon
