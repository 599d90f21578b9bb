#pragma once

#include "Core/Items/TransactionContext.h"
#include "Engine/Scene/Math.h"

namespace Core::Items {

// Flights start at a position of the game world.
class WorldPositionTransactionContext final : public TransactionContext {
public:
    explicit WorldPositionTransactionContext(Engine::Scene::Vec3 position) : Position(position) {}
    Engine::Scene::Vec3 Position;
};

}  // namespace Core::Items
