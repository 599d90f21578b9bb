#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "Core/Common/Scene/EventSystemContainer.h"
#include "Core/Interface/Audio/AudioAsset.h"
#include "Core/Interface/Audio/AudioReference.h"
#include "Core/Interface/Audio/IAudioManager.h"
#include "Core/UI/Base/UIComponent.h"
#include "Core/UI/Base/UIContainer.h"
#include "Core/UI/Windows/UIVeilManager.h"
#include "Core/UI/Windows/WindowBehaviour.h"
#include "Core/UI/Windows/WindowModel.h"
#include "Engine/Container/Injector.h"
#include "Engine/Scene/GameObject.h"

namespace Core::UI {

// Base of every window view. It closes on the back button (while it is the last shown
// window and nothing blocks input), a tap on its veil and its close control; each starts
// the hide without waiting for it, and a subclass that must not close so overrides the
// handler. Showing and hiding block input while the veil and the animator play (see
// WindowBehaviour). The parts come from the UIContainer set with SetContainer, else the one
// on the view's own object, read when the view wakes. Its sounds play when it starts to show
// and to hide, while an audio manager is bound.
template <class TModel>
class Window : public UIComponent<TModel>, public Core::Common::EventSystemContainer::IBackButtonListener {
    static_assert(std::is_base_of_v<WindowModel, TModel>, "a window shows a window model");

public:
    void Inject(Engine::Container::Injector& injector) override {
        _veilManager = injector.TryGet<UIVeilManager>();
        _audioManager = injector.TryGet<Core::Interface::Audio::IAudioManager>();
    }

    void SetSounds(Core::Interface::Audio::AudioReference show, Core::Interface::Audio::AudioReference hide) {
        _soundShow = std::move(show);
        _soundHide = std::move(hide);
    }
    const Core::Interface::Audio::AudioReference& SoundShow() const { return _soundShow; }
    const Core::Interface::Audio::AudioReference& SoundHide() const { return _soundHide; }

    void SetContainer(const std::shared_ptr<UIContainer>& container) { _container = container; }
    std::shared_ptr<UIContainer> Container() const { return _container.lock(); }
    std::shared_ptr<Engine::Scene::RectTransform> Root() const { return Part(&UIContainer::Root); }
    std::shared_ptr<UIVeil> Veil() const { return Part(&UIContainer::Veil); }
    std::shared_ptr<UIAnimator> Animator() const { return Part(&UIContainer::Animator); }
    std::shared_ptr<ClickHandler> Close() const { return Part(&UIContainer::Close); }
    const std::shared_ptr<UIVeilManager>& VeilManager() const { return _veilManager; }

    void OnBackButton() override { this->Hide().Forget(); }
    virtual void OnVeilClick() { this->Hide().Forget(); }
    virtual void OnCloseClick() { this->Hide().Forget(); }

protected:
    void OnAwake() override {
        if (!_container.lock()) _container = this->GetGameObject()->template GetComponent<UIContainer>();
        auto container = _container.lock();
        if (!container) return;
        std::weak_ptr<Window> weak = this->template SharedFromThis<Window>();
        WindowBehaviour::Awake(
            *container,
            [weak] {
                if (auto window = weak.lock(); window && Engine::Scene::IsAlive(window))
                    window->OnVeilClick();
            },
            [weak] {
                if (auto window = weak.lock(); window && Engine::Scene::IsAlive(window))
                    window->OnCloseClick();
            });
    }

    Engine::Tasks::Task<> ShowInitiation(Engine::Tasks::CancellationToken token) override {
        _modelWatch.Dispose();
        auto model = this->Model();
        _modelWatch = WindowBehaviour::ShowInitiation(
            this->template SharedFromThis<Window>(),
            model ? model->CancellationToken() : Engine::Tasks::CancellationToken::None());
        Play(_soundShow, token);
        return Engine::Tasks::CompletedTask();
    }
    Engine::Tasks::Task<> ShowCompletion(Engine::Tasks::CancellationToken token) override {
        return WindowBehaviour::ShowCompletion(this->template SharedFromThis<Window>(), _container.lock(),
                                               _veilManager, std::move(token));
    }
    Engine::Tasks::Task<> HideInitiation(Engine::Tasks::CancellationToken token) override {
        Play(_soundHide, token);
        return WindowBehaviour::HideInitiation(this->template SharedFromThis<Window>(), _container.lock(),
                                               _veilManager, std::move(token));
    }
    Engine::Tasks::Task<> HideCompletion(Engine::Tasks::CancellationToken) override {
        WindowBehaviour::HideCompletion(this->template SharedFromThis<Window>(), _modelWatch);
        return Engine::Tasks::CompletedTask();
    }

private:
    void Play(const Core::Interface::Audio::AudioReference& sound,
              const Engine::Tasks::CancellationToken& token) {
        if (auto audio = _audioManager; audio && sound.HasGuid()) audio->PlaySound(sound, token);
    }

    template <class P>
    std::shared_ptr<P> Part(std::shared_ptr<P> (UIContainer::*get)() const) const {
        auto container = _container.lock();
        return container ? ((*container).*get)() : nullptr;
    }

    // The container lives on the view's own object or below it.
    std::weak_ptr<UIContainer> _container;
    std::shared_ptr<UIVeilManager> _veilManager;
    std::shared_ptr<Core::Interface::Audio::IAudioManager> _audioManager;
    Core::Interface::Audio::AudioReference _soundShow;
    Core::Interface::Audio::AudioReference _soundHide;
    // Takes the window off the back-button stack when its model ends before the hide does.
    Engine::Tasks::CancellationTokenRegistration _modelWatch;
};

}  // namespace Core::UI
