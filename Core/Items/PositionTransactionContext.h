#pragma once

#include "Core/Items/TransactionContext.h"
#include "Engine/Scene/Math.h"

namespace Core::Items {

// Flights start at a point of the UI's world space (the world position of a UI element).
class PositionTransactionContext final : public TransactionContext {
public:
    explicit PositionTransactionContext(Engine::Scene::Vec3 position) : Position(position) {}
    // The flights wait for `animationSource`.
    PositionTransactionContext(Engine::Scene::Vec3 position, Source animationSource)
        : TransactionContext(std::move(animationSource)), Position(position) {}
    Engine::Scene::Vec3 Position;
};

}  // namespace Core::Items
