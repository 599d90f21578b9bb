#pragma once

#include <memory>

#include "Engine/Animation/Animator.h"
#include "Engine/Runtime/Signal.h"
#include "Engine/Scene/Math.h"
#include "Engine/Scene/Transform.h"
#include "Game/Quillon/Mechanics/Sprinkler/SprinklerBot.h"
#include "Game/Quillon/View/Mechanics/BotMechanicView.h"
#include "Game/Quillon/View/Mechanics/IStartupMechanicView.h"

namespace Game::Quillon {

// Turns the sprinkler's table towards the cell it sprays next; "Far" for the outer ring.
class SprinklerBotView final : public BotMechanicView<SprinklerBot>, public IStartupMechanicView {
public:
    static constexpr const char* FarParameter = "Far";
    static constexpr const char* StartedParameter = "Started";

    void SetTurningTable(const std::shared_ptr<Engine::Scene::Transform>& table) { _turningTable = table; }
    void SetSprinklerAnimator(const std::shared_ptr<Engine::Animation::Animator>& animator) {
        _sprinklerAnimator = animator;
    }
    // Degrees added to the aim angle, for the art's own orientation.
    void SetStartAngleOffset(float degrees) { _startAngleOffset = degrees; }

    // For a sprinkler a spawner adds during play.
    void Startup() override;
    // Table angle atan2(y, x) in degrees plus the offset; "Far" when max(|x|, |y|) is 2.
    void Aim(Engine::Scene::Vec2Int offset);

protected:
    void OnModelSet() override;
    void OnModelUnset() override;

private:
    void TurnTable(float degrees);

    std::weak_ptr<Engine::Scene::Transform> _turningTable;
    std::weak_ptr<Engine::Animation::Animator> _sprinklerAnimator;
    float _startAngleOffset = 0.f;
    Engine::Runtime::Connection _direction;
};

}  // namespace Game::Quillon
