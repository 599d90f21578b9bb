#pragma once

#include <memory>
#include <string>

#include "Core/Interface/Audio/AudioReference.h"
#include "Core/Interface/Audio/IAudioManager.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Runtime/Signal.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Quillon/Mechanics/Player/PlayerMechanic.h"
#include "Game/Quillon/View/Mechanics/IMovingMechanicView.h"

namespace Game::Quillon {

// The look of the cleaner piece: the start effect until the level starts, the speed-up
// look while sped up, the stop and teleport animations. Fields are set in the editor.
class PlayerMechanicView : public Engine::Scene::Component, public IMovingMechanicView {
public:
    static constexpr const char* StopState = "Player_Stop";
    static constexpr const char* TeleportState = "Player_Teleportation";

    void SetPlayerAnimator(const std::shared_ptr<Engine::Animation::Animator>& animator) {
        _playerAnimator = animator;
    }
    void SetStopSound(Core::Interface::Audio::AudioReference sound) { _stopSound = std::move(sound); }
    // Without one the sound goes through the level's audio mediator.
    void SetAudioManager(const std::shared_ptr<Core::Interface::Audio::IAudioManager>& audio) {
        _audio = audio;
    }
    void SetSpeedUpObject(const std::shared_ptr<Engine::Scene::GameObject>& object) {
        _speedUpObject = object;
    }
    void SetStartEffect(const std::shared_ptr<Engine::Scene::GameObject>& object) { _startEffect = object; }
    // Template address of the teleport effect; empty for none.
    void SetTeleportEffect(std::string address) { _teleportEffect = std::move(address); }

    const std::shared_ptr<PlayerMechanic>& Model() const { return _model; }
    void SetModel(std::shared_ptr<PlayerMechanic> model);
    void UnsetModel();

    void PlayStopAnimation();
    // The effect copy is made at the position, unrotated, under this view's parent.
    void PlayTeleportAnimation(Engine::Scene::Vec3 worldPosition) override;

protected:
    void OnDestroy() override { UnsetModel(); }

private:
    std::weak_ptr<Engine::Animation::Animator> _playerAnimator;
    Core::Interface::Audio::AudioReference _stopSound;
    std::weak_ptr<Core::Interface::Audio::IAudioManager> _audio;
    std::weak_ptr<Engine::Scene::GameObject> _speedUpObject;
    std::weak_ptr<Engine::Scene::GameObject> _startEffect;
    std::string _teleportEffect;
    std::shared_ptr<PlayerMechanic> _model;
    Engine::Runtime::Connection _spedUp;
    Engine::Runtime::Connection _start;
};

}  // namespace Game::Quillon
