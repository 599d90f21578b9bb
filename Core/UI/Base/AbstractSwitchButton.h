#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "Core/Interface/Audio/AudioAsset.h"
#include "Core/Interface/Audio/AudioReference.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tasks/Task.h"

namespace Core::Interface::Audio {
class IAudioManager;
}

namespace Core::UI {

class StateViewContainer;
class SwitchMenu;

// One tab of a switch menu. The menu asks the target to Show and every other button to
// Hide; each answers whether it accepts and hands out a task that ends when its content has
// shown or hidden. A refused Show sends the menu back to its default button; a refused Hide
// stops the whole switch. Becoming active or inactive plays its sound, while an audio
// manager is bound.
class AbstractSwitchButton : public Engine::Scene::Component, public Engine::Container::IInjectable {
public:
    void Inject(Engine::Container::Injector& injector) override;
    static constexpr const char* ACTIVE = "active";
    static constexpr const char* INACTIVE = "inactive";

    virtual bool Show(Engine::Tasks::Task<>& task) = 0;
    virtual bool Hide(Engine::Tasks::Task<>& task) = 0;

    void Initialize(const std::shared_ptr<SwitchMenu>& menu) { _switch = menu; }
    std::shared_ptr<SwitchMenu> Menu() const { return _switch.lock(); }
    // Ask the menu to switch here, or back to its default, without waiting.
    void Switch();
    void Return();

    // The look follows every call; the sound and OnActiveChanged come on changes only.
    void SetActive(bool active);
    bool IsActive() const { return _active; }
    std::function<void(bool)> OnActiveChanged;

    const std::string& SortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(std::string layer) { _sortingLayer = std::move(layer); }
    void SetSounds(Core::Interface::Audio::AudioReference show, Core::Interface::Audio::AudioReference hide) {
        _soundShow = std::move(show);
        _soundHide = std::move(hide);
    }
    // Held weakly: it lives in the button's tree.
    void SetContainer(const std::shared_ptr<StateViewContainer>& container) { _container = container; }

private:
    std::weak_ptr<StateViewContainer> _container;
    std::weak_ptr<SwitchMenu> _switch;
    std::shared_ptr<Core::Interface::Audio::IAudioManager> _audioManager;
    Core::Interface::Audio::AudioReference _soundShow;
    Core::Interface::Audio::AudioReference _soundHide;
    std::string _sortingLayer = "UI";
    bool _active = false;
};

// The plain tab: accepts at once with nothing to wait for.
class SwitchButton : public AbstractSwitchButton {
public:
    bool Show(Engine::Tasks::Task<>& task) override;
    bool Hide(Engine::Tasks::Task<>& task) override;
};

}  // namespace Core::UI
