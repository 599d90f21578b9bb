/*
 * Stores a destroy sound and an effect template for views to mix in beside their model base. The
 * two are used differently: the sound is played from here through the audio mediator, while the
 * effect is only handed out by its template string.
 */
#pragma once

#include <optional>
#include <string>

#include "Core/Interface/Audio/AudioAsset.h"
#include "Core/Interface/Audio/AudioReference.h"
#include "Game/Quillon/Mechanics/IDestroySoundAbility.h"
#include "Game/Quillon/View/Effects/IDestroyEffectAbility.h"
#include "Game/Quillon/View/Feedback/QuillonAudioMediator.h"

namespace Game::Quillon {

// The destroy sound and effect a pick-up's view offers besides its base's abilities.
class DestroyableMechanicView : public IDestroySoundAbility, public IDestroyEffectAbility {
public:
    void PlayDestroySound() override { QuillonAudioMediator::PlaySound(_destroySound); }
    // The reference points into the view, so a caller that needs the string after the view is gone
    // must copy it.
    const std::string& DestroyEffect() const override { return _destroyEffect; }

    void SetDestroySound(std::optional<Core::Interface::Audio::AudioReference> sound) {
        _destroySound = std::move(sound);
    }
    void SetDestroyEffect(std::string effectTemplate) { _destroyEffect = std::move(effectTemplate); }

private:
    std::optional<Core::Interface::Audio::AudioReference> _destroySound;
    std::string _destroyEffect;
};

}  // namespace Game::Quillon
