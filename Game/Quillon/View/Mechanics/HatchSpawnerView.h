/*
 * Binds a hatch spawner to an animator and a sound as a plain scene component, keeping its own
 * model pointer and signal connection. The spawner's signal and outside callers of
 * IActivateAbility both end in Activate, so either one flips the same open flag.
 */
#pragma once

#include <memory>

#include "Core/Interface/Audio/AudioReference.h"
#include "Core/Interface/Audio/IAudioManager.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Runtime/Signal.h"
#include "Engine/Scene/Component.h"
#include "Game/Quillon/Mechanics/Hatch/HatchSpawner.h"
#include "Game/Quillon/Mechanics/IActivateAbility.h"

namespace Game::Quillon {

// Opens for a rising wall and closes when it goes ("Open"), with a sound each time.
class HatchSpawnerView : public Engine::Scene::Component, public IActivateAbility {
public:
    static constexpr const char* OpenParameter = "Open";

    void SetAnimator(const std::shared_ptr<Engine::Animation::Animator>& animator) { _animator = animator; }
    void SetActivationSound(Core::Interface::Audio::AudioReference sound) {
        _activationSound = std::move(sound);
    }
    // Without one the sound goes through the level's audio mediator.
    void SetAudioManager(const std::shared_ptr<Core::Interface::Audio::IAudioManager>& audio) {
        _audio = audio;
    }

    const std::shared_ptr<HatchSpawner>& Model() const { return _model; }
    void SetModel(std::shared_ptr<HatchSpawner> model);
    void UnsetModel();
    bool IsOpen() const { return _isOpen; }
    void Activate() override;

protected:
    // The signal's callback captures this view by raw pointer, so the connection has to be cut
    // before the view goes.
    void OnDestroy() override { UnsetModel(); }

private:
    std::weak_ptr<Engine::Animation::Animator> _animator;
    Core::Interface::Audio::AudioReference _activationSound;
    std::weak_ptr<Core::Interface::Audio::IAudioManager> _audio;
    std::shared_ptr<HatchSpawner> _model;
    Engine::Runtime::Connection _activated;
    // Toggled by Activate rather than read from the model: from the initial false, one call gives
    // true and a second gives false.
    bool _isOpen = false;
};

}  // namespace Game::Quillon
