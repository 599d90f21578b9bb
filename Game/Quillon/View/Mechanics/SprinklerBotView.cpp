/*
 * Aims the sprinkler's table at the model's current target offset, once on binding and again on
 * each direction change. Startup sets the animator's started flag and repeats the aim, or rests
 * the table at the art's own angle when no model is bound.
 */
#include "Game/Quillon/View/Mechanics/SprinklerBotView.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace Game::Quillon {

void SprinklerBotView::OnModelSet() {
    BotMechanicView<SprinklerBot>::OnModelSet();
    _direction = Model()->OnChangeDirection().Connect([this](Engine::Scene::Vec2Int offset) { Aim(offset); });
    Aim(Model()->CurrentTargetOffset());
}

void SprinklerBotView::OnModelUnset() {
    _direction.Disconnect();
}

void SprinklerBotView::Startup() {
    if (auto animator = _sprinklerAnimator.lock()) animator->SetBool(StartedParameter, true);
    if (Model()) {
        Aim(Model()->CurrentTargetOffset());
    } else {
        TurnTable(_startAngleOffset);
    }
}

void SprinklerBotView::Aim(Engine::Scene::Vec2Int offset) {
    // For example, offset (0, 2) sets "Far" and gives 90 degrees, so a start offset of -90 leaves
    // the table at 0; (1, 1) clears "Far" and gives 45.
    if (auto animator = _sprinklerAnimator.lock())
        animator->SetBool(FarParameter, std::max(std::abs(offset.x), std::abs(offset.y)) == 2);
    const double degrees =
        std::atan2(static_cast<double>(offset.y), static_cast<double>(offset.x)) * 180.0 / std::numbers::pi;
    TurnTable(static_cast<float>(degrees) + _startAngleOffset);
}

void SprinklerBotView::TurnTable(float degrees) {
    if (auto table = _turningTable.lock()) table->SetLocalEulerAngles({0.f, 0.f, degrees});
}

}  // namespace Game::Quillon
