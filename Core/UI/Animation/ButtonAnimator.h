#pragma once

#include <memory>
#include <utility>

#include "Core/Interface/Audio/AudioAsset.h"
#include "Core/Interface/Audio/AudioReference.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/EventInterfaces.h"

namespace Core::Interface::Audio {
class IAudioManager;
}
namespace Engine::Animation {
class Animator;
}

namespace Core::UI {

// The press, release and idle "breathing" of a button: a press plays the down sound, every
// release fires "Released", and the up sound plays only for a press that began on this
// button. Breathing drives the "Breathing" bool.
class ButtonAnimator : public Engine::Scene::Component,
                       public Engine::Container::IInjectable,
                       public Engine::UI::IPointerDownHandler,
                       public Engine::UI::IPointerUpHandler {
public:
    static const int BREATHING;
    static const int RELEASED;

    void Inject(Engine::Container::Injector& injector) override;

    // Held weakly: it lives in the button's tree. Unset, the object's own animator.
    void SetAnimator(const std::shared_ptr<Engine::Animation::Animator>& animator) { _animator = animator; }
    void SetSounds(Core::Interface::Audio::AudioReference down, Core::Interface::Audio::AudioReference up) {
        _soundDown = std::move(down);
        _soundUp = std::move(up);
    }
    void SetBreathing(bool breathing);

    void OnPointerDown(Engine::UI::PointerEventData& data) override;
    void OnPointerUp(Engine::UI::PointerEventData& data) override;

protected:
    void OnEnable() override;

private:
    std::shared_ptr<Engine::Animation::Animator> Target() const;
    void Play(const Core::Interface::Audio::AudioReference& sound) const;

    std::shared_ptr<Core::Interface::Audio::IAudioManager> _audioManager;
    std::weak_ptr<Engine::Animation::Animator> _animator;
    Core::Interface::Audio::AudioReference _soundDown;
    Core::Interface::Audio::AudioReference _soundUp;
    bool _breathing = false;
    bool _pointerDown = false;
};

}  // namespace Core::UI
