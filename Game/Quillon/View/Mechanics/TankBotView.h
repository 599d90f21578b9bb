#pragma once

#include <memory>
#include <string>

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Quillon/Mechanics/StopBot/IStopBotListener.h"
#include "Game/Quillon/Mechanics/Tank/TankBot.h"
#include "Game/Quillon/View/Mechanics/IMovingMechanicView.h"
#include "Game/Quillon/View/Mechanics/MoverLook.h"

namespace Game::Quillon {

// The look of a tank: the frozen look of the freeze-bots booster and the teleport
// animation, and no destroy look.
class TankBotView : public Engine::Scene::Component, public IStopBotListener, public IMovingMechanicView {
public:
    static constexpr const char* FrozenParameter = MoverLook::FrozenParameter;

    void SetAnimator(const std::shared_ptr<Engine::Animation::Animator>& animator) {
        _look.SetAnimator(animator);
    }
    void SetSnowImage(const std::shared_ptr<Engine::Scene::GameObject>& image) { _look.SetSnowImage(image); }
    // Template address of the teleport effect; empty for none.
    void SetTeleportEffect(std::string address) { _look.SetTeleportEffect(std::move(address)); }

    const std::shared_ptr<TankBot>& Model() const { return _model; }
    void SetModel(std::shared_ptr<TankBot> model) {
        _model = std::move(model);
        _look.ShowSnow(false);
    }
    void UnsetModel() { _model.reset(); }

    // The freeze-bots booster starts and ends.
    void ActivateStopBot() override { _look.ActivateStopBot(); }
    void DeactivateStopBot() override { _look.DeactivateStopBot(); }
    void PlayTeleportAnimation(Engine::Scene::Vec3 worldPosition) override {
        _look.PlayTeleportAnimation(*this, worldPosition);
    }

private:
    MoverLook _look;
    std::shared_ptr<TankBot> _model;
};

}  // namespace Game::Quillon
