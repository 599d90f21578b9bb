/*
 * Shows a text hint by giving its key to a localization module, activating the root object and
 * playing a sound; hiding deactivates the root and plays the other sound. The audio manager, the
 * module and the root may each be absent, which skips just that step. Show does its work at once
 * and returns a finished task.
 */
#include "Game/Hint/TextHintPresenter.h"

#include "Core/Interface/Audio/IAudioManager.h"
#include "Core/Localization/LocalizationModule.h"
#include "Engine/Container/Injector.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Hint/TextHintModel.h"

namespace Game::Hint {

void TextHintPresenter::Inject(Engine::Container::Injector& injector) {
    // Fetched before the base call, which registers the presenter and so opens it to show
    // requests.
    _audioManager = injector.TryGet<Core::Interface::Audio::IAudioManager>();
    AbstractHintPresenter::Inject(injector);
}

void TextHintPresenter::SetViews(std::shared_ptr<Core::Localization::LocalizationModule> localization,
                                 const std::shared_ptr<Engine::Scene::GameObject>& hintRoot) {
    _hintLocalizationModule = std::move(localization);
    _hintRoot = hintRoot;
}

void TextHintPresenter::SetSounds(Core::Interface::Audio::AudioReference show,
                                  Core::Interface::Audio::AudioReference hide) {
    _soundShow = std::move(show);
    _soundHide = std::move(hide);
}

Engine::Tasks::Task<bool> TextHintPresenter::Show(std::shared_ptr<IHintModel> model) {
    auto text = std::dynamic_pointer_cast<TextHintModel>(model);
    if (!text) return Engine::Tasks::FromResult(false);
    _isShowing = true;
    // The key is updated before the root is activated, so the root does not appear with the
    // previous text.
    if (_hintLocalizationModule) _hintLocalizationModule->UpdateKey(text->MessageKey());
    if (auto root = _hintRoot.lock()) root->SetActive(true);
    Play(_soundShow);
    return Engine::Tasks::FromResult(true);
}

// Does not check _isShowing, so HideAll plays the hide sound for an idle root too.
void TextHintPresenter::Hide() {
    if (auto root = _hintRoot.lock()) root->SetActive(false);
    Play(_soundHide);
    _isShowing = false;
}

void TextHintPresenter::Play(const Core::Interface::Audio::AudioReference& sound) {
    if (_audioManager) _audioManager->PlaySound(sound, {});
}

}  // namespace Game::Hint
