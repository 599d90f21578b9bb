#pragma once

#include <memory>
#include <string>

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Quillon/Mechanics/StopBot/IStopBotListener.h"
#include "Game/Quillon/View/Mechanics/DestroyableMechanicView.h"
#include "Game/Quillon/View/Mechanics/IMovingMechanicView.h"
#include "Game/Quillon/View/Mechanics/MechanicView.h"
#include "Game/Quillon/View/Mechanics/MoverLook.h"

namespace Game::Quillon {

// The view of a bot of kind T: the destroy effect and sound (the sound only for a dead
// bot), the frozen look of the freeze-bots booster and the teleport animation.
template <class T>
class BotMechanicView : public MechanicView<T>,
                        public DestroyableMechanicView,
                        public IStopBotListener,
                        public IMovingMechanicView {
public:
    using BotType = T;

    void SetAnimator(const std::shared_ptr<Engine::Animation::Animator>& animator) {
        _look.SetAnimator(animator);
    }
    void SetSnowImage(const std::shared_ptr<Engine::Scene::GameObject>& image) { _look.SetSnowImage(image); }
    // Template address of the teleport effect; empty for none.
    void SetTeleportEffect(std::string address) { _look.SetTeleportEffect(std::move(address)); }
    void UnsetModel() { this->SetModel(nullptr); }

    // The freeze-bots booster starts and ends.
    void ActivateStopBot() override { _look.ActivateStopBot(); }
    void DeactivateStopBot() override { _look.DeactivateStopBot(); }
    void PlayTeleportAnimation(Engine::Scene::Vec3 worldPosition) override {
        _look.PlayTeleportAnimation(*this, worldPosition);
    }

    // A bot that is still alive leaves the board without a sound (a spawner took it back).
    void PlayDestroySound() override {
        const auto& bot = this->Model();
        if (bot && !bot->IsAlive()) DestroyableMechanicView::PlayDestroySound();
    }

protected:
    void OnModelSet() override { _look.ShowSnow(false); }

private:
    MoverLook _look;
};

}  // namespace Game::Quillon
