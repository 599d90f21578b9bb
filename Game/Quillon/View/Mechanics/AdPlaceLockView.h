#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Engine/Runtime/Signal.h"
#include "Engine/Scene/Math.h"
#include "Game/Quillon/Mechanics/AdPlaceLock/AdPlaceLockMechanic.h"
#include "Game/Quillon/View/Mechanics/IMechanicDestroyView.h"
#include "Game/Quillon/View/Mechanics/MechanicView.h"

namespace Core::UI {
class StateViewContainer;
}

namespace Engine::Render {
class SpriteRenderer;
}

namespace Game::Quillon {

class EffectsSpawner;

// Covers the lock's whole rectangle from its origin cell: the background stretched over it,
// the icon at its centre, the state "Free" once the lock is set free, and the destroy
// effect over every cell of the rectangle when the lock leaves the board.
class AdPlaceLockView final : public MechanicView<AdPlaceLockMechanic>, public IMechanicDestroyView {
public:
    static constexpr const char* LOCKED = "Locked";
    static constexpr const char* FREE = "Free";

    void SetBackground(const std::shared_ptr<Engine::Render::SpriteRenderer>& background) {
        _background = background;
    }
    void SetIcon(const std::shared_ptr<Engine::Scene::Transform>& icon) { _icon = icon; }
    void SetStateViewContainer(const std::shared_ptr<Core::UI::StateViewContainer>& container) {
        _stateViewContainer = container;
    }
    void SetEffectsSpawner(const std::shared_ptr<EffectsSpawner>& spawner) { _effectsSpawner = spawner; }

    // The rectangle's offsets, in the order of the lock's points.
    std::vector<Engine::Scene::Vec2Int> GetEffectPositions() const;
    void PlayDestroyEffect() override;

protected:
    void OnModelSet() override;
    void OnModelUnset() override;

private:
    void OnStateChanged();

    std::weak_ptr<Engine::Render::SpriteRenderer> _background;
    std::weak_ptr<Engine::Scene::Transform> _icon;
    std::weak_ptr<Core::UI::StateViewContainer> _stateViewContainer;
    std::weak_ptr<EffectsSpawner> _effectsSpawner;
    // The icon's template position, so a second model does not move it twice.
    std::optional<Engine::Scene::Vec3> _iconOrigin;
    Engine::Runtime::Connection _connection;
};

}  // namespace Game::Quillon
