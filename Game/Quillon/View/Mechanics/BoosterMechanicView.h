/*
 * Gives views of any mechanic type T an activation sound behind IActivateAbility, so a caller
 * holding that interface can trigger it without knowing T. Nothing here listens to the model: the
 * sound plays when Activate is called.
 */
#pragma once

#include <optional>

#include "Core/Interface/Audio/AudioAsset.h"
#include "Core/Interface/Audio/AudioReference.h"
#include "Game/Quillon/Mechanics/IActivateAbility.h"
#include "Game/Quillon/View/Feedback/QuillonAudioMediator.h"
#include "Game/Quillon/View/Mechanics/MechanicView.h"

namespace Game::Quillon {

// A booster's view: it plays the activation sound when the booster fires.
template <class T>
class BoosterMechanicView : public MechanicView<T>, public IActivateAbility {
public:
    void Activate() override { QuillonAudioMediator::PlaySound(_activationSound); }
    void SetActivationSound(std::optional<Core::Interface::Audio::AudioReference> sound) {
        _activationSound = std::move(sound);
    }

private:
    std::optional<Core::Interface::Audio::AudioReference> _activationSound;
};

}  // namespace Game::Quillon
