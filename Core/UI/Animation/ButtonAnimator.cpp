/*
 * Passes pointer events and the breathing flag on to an animator and plays sounds through the
 * audio manager. _breathing outlives a disabled period and is written again on enabling;
 * _pointerDown links a release to the press before it.
 */
#include "Core/UI/Animation/ButtonAnimator.h"

#include "Core/Interface/Audio/IAudioManager.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Container/Injector.h"
#include "Engine/Scene/GameObject.h"

namespace Core::UI {

const int ButtonAnimator::BREATHING = Engine::Animation::Animator::StringToHash("Breathing");
const int ButtonAnimator::RELEASED = Engine::Animation::Animator::StringToHash("Released");

void ButtonAnimator::Inject(Engine::Container::Injector& injector) {
    _audioManager = injector.TryGet<Core::Interface::Audio::IAudioManager>();
}

std::shared_ptr<Engine::Animation::Animator> ButtonAnimator::Target() const {
    // Falls back to the object's own animator when the one set has gone or was destroyed.
    if (auto animator = _animator.lock(); animator && Engine::Scene::IsAlive(animator)) return animator;
    auto object = GetGameObject();
    return object ? object->GetComponent<Engine::Animation::Animator>() : nullptr;
}

void ButtonAnimator::Play(const Core::Interface::Audio::AudioReference& sound) const {
    // Without an audio manager or a sound id the button stays silent.
    if (auto audio = _audioManager; audio && sound.HasGuid()) audio->PlaySound(sound, {});
}

void ButtonAnimator::OnEnable() {
    if (auto animator = Target()) animator->SetBool(BREATHING, _breathing);
    // A press cut off by disabling must not let a later release play the up sound.
    _pointerDown = false;
}

void ButtonAnimator::SetBreathing(bool breathing) {
    if (breathing == _breathing) return;
    _breathing = breathing;
    if (auto animator = Target()) animator->SetBool(BREATHING, breathing);
}

void ButtonAnimator::OnPointerDown(Engine::UI::PointerEventData&) {
    Play(_soundDown);
    _pointerDown = true;
}

void ButtonAnimator::OnPointerUp(Engine::UI::PointerEventData&) {
    if (auto animator = Target()) animator->SetTrigger(RELEASED);
    if (!_pointerDown) return;
    Play(_soundUp);
    _pointerDown = false;
}

}  // namespace Core::UI
