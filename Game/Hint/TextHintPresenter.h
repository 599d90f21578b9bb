#pragma once

#include <memory>

#include "Core/Interface/Audio/AudioReference.h"
#include "Game/Hint/AbstractHintPresenter.h"

namespace Core::Interface::Audio {
class IAudioManager;
}
namespace Core::Localization {
class LocalizationModule;
}
namespace Engine::Scene {
class GameObject;
}

namespace Game::Hint {

// A hint root that shows a localized text: activates its root object with a sound.
class TextHintPresenter final : public AbstractHintPresenter {
public:
    void Inject(Engine::Container::Injector& injector) override;

    void SetViews(std::shared_ptr<Core::Localization::LocalizationModule> localization,
                  const std::shared_ptr<Engine::Scene::GameObject>& hintRoot);
    void SetSounds(Core::Interface::Audio::AudioReference show, Core::Interface::Audio::AudioReference hide);

    bool IsShowing() const override { return _isShowing; }
    Engine::Tasks::Task<bool> Show(std::shared_ptr<IHintModel> model) override;
    void Hide() override;
    void OnDispose() override {}

private:
    void Play(const Core::Interface::Audio::AudioReference& sound);

    std::shared_ptr<Core::Localization::LocalizationModule> _hintLocalizationModule;
    // Weak: the root is usually this object or a child of it.
    std::weak_ptr<Engine::Scene::GameObject> _hintRoot;
    Core::Interface::Audio::AudioReference _soundShow;
    Core::Interface::Audio::AudioReference _soundHide;
    std::shared_ptr<Core::Interface::Audio::IAudioManager> _audioManager;
    bool _isShowing = false;
};

}  // namespace Game::Hint
