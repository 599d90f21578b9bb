#pragma once

#include <memory>
#include <string>

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Math.h"

namespace Game::Quillon {

// The looks the views of moving mechanics share: the frozen look of the freeze-bots
// booster and the teleport animation. Held by a view; the objects it drives are held
// weakly, as they belong to the view's object tree.
class MoverLook {
public:
    static constexpr const char* FrozenParameter = "Frozen";
    static constexpr const char* FrostState = "Player_Frost";
    static constexpr const char* TeleportState = "Player_Teleportation";

    void SetAnimator(const std::shared_ptr<Engine::Animation::Animator>& animator) { _animator = animator; }
    void SetSnowImage(const std::shared_ptr<Engine::Scene::GameObject>& image) { _snowImage = image; }
    // Template address of the teleport effect; empty for none.
    void SetTeleportEffect(std::string address) { _teleportEffect = std::move(address); }

    void ActivateStopBot();
    void DeactivateStopBot();
    void ShowSnow(bool shown);
    // Plays the teleport state and a copy of the effect beside the view's object.
    void PlayTeleportAnimation(const Engine::Scene::Component& view, Engine::Scene::Vec3 worldPosition);

    // A copy of the effect template at the position, under the parent of the view's object.
    static void SpawnTeleportEffect(const std::string& address, const Engine::Scene::Component& view,
                                    Engine::Scene::Vec3 worldPosition);

private:
    std::weak_ptr<Engine::Animation::Animator> _animator;
    std::weak_ptr<Engine::Scene::GameObject> _snowImage;
    std::string _teleportEffect;
};

}  // namespace Game::Quillon
