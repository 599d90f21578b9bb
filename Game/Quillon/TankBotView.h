#pragma once

#include <memory>
#include <string>

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Quillon/TankBot.h"

namespace Game::Quillon {

// The look of a tank: the frozen look of the freeze-bots booster and the teleport animation.
class TankBotView : public Engine::Scene::Component {
public:
    static constexpr const char* FrozenParameter = "Frozen";
    static constexpr const char* FrostState = "Player_Frost";
    static constexpr const char* TeleportState = "Player_Teleportation";

    void SetAnimator(const std::shared_ptr<Engine::Animation::Animator>& animator) { _animator = animator; }
    void SetSnowImage(const std::shared_ptr<Engine::Scene::GameObject>& image) { _snowImage = image; }
    // Template address of the teleport effect; empty for none.
    void SetTeleportEffect(std::string address) { _teleportEffect = std::move(address); }

    const std::shared_ptr<TankBot>& Model() const { return _model; }
    void SetModel(std::shared_ptr<TankBot> model);
    void UnsetModel() { _model.reset(); }

    // The freeze-bots booster starts and ends.
    void ActivateStopBot();
    void DeactivateStopBot();
    void PlayTeleportAnimation(Engine::Scene::Vec3 worldPosition);

private:
    void ShowSnow(bool shown);

    std::weak_ptr<Engine::Animation::Animator> _animator;
    std::weak_ptr<Engine::Scene::GameObject> _snowImage;
    std::string _teleportEffect;
    std::shared_ptr<TankBot> _model;
};

}  // namespace Game::Quillon
