#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Core/Interface/Audio/AudioReference.h"
#include "Core/UI/Windows/Window.h"
#include "Game/Tutorial/UI/TutorialWindowModel.h"
#include "Game/Tutorial/UI/TutorialWindowStates.h"

namespace Core::Interface::Audio {
class IAudioManager;
}
namespace Core::Interface::Localization {
class ILocalizationManager;
}
namespace Core::UI {
class LayoutElementConstraint;
class StateViewContainer;
}  // namespace Core::UI
namespace Engine::Scene {
class GameObject;
}

namespace Game::Tutorial::UI {

class TutorialTextTooltip;

// The parts of the tutorial window's template; held weakly, they live in the window's tree.
struct TutorialWindowViews {
    std::weak_ptr<TutorialTextTooltip> tooltip;
    std::weak_ptr<Core::UI::StateViewContainer> stateViewContainer;
    std::weak_ptr<Core::UI::LayoutElementConstraint> textLayoutElementConstraint;
    std::weak_ptr<Engine::Scene::GameObject> tapToContinue;
};

// A speaker over a veil with a text that types itself out. The first tap (on the veil or the
// tap-to-continue button) completes the typing; a tap on the complete text closes the window
// when the model allows it, and does nothing otherwise. The close and back buttons keep the
// window's default behaviour.
class TutorialWindow final : public Core::UI::Window<TutorialWindowModel> {
public:
    using States = TutorialWindowStates;

    void Inject(Engine::Container::Injector& injector) override;

    void SetViews(TutorialWindowViews views) { _views = std::move(views); }
    const TutorialWindowViews& Views() const { return _views; }
    int MaxTooltipWidthWhenSpeakerInTheMiddle() const { return _maxTooltipWidthWhenSpeakerInTheMiddle; }
    void SetMaxTooltipWidthWhenSpeakerInTheMiddle(int width) {
        _maxTooltipWidthWhenSpeakerInTheMiddle = width;
    }
    int MaxTooltipWidthWhenSpeakerAtTheTop() const { return _maxTooltipWidthWhenSpeakerAtTheTop; }
    void SetMaxTooltipWidthWhenSpeakerAtTheTop(int width) { _maxTooltipWidthWhenSpeakerAtTheTop = width; }
    const Core::Interface::Audio::AudioReference& TapCloseSound() const { return _tapCloseSound; }
    void SetTapCloseSound(Core::Interface::Audio::AudioReference sound) { _tapCloseSound = std::move(sound); }
    bool TextShownCompletely() const { return _textShownCompletely; }

    void ShowTooltip(const std::string& text, States state);
    void HideEverything();
    void OnTapToContinue();
    void OnVeilClick() override { OnTapToContinue(); }

protected:
    Engine::Tasks::Task<> ShowInitiation(Engine::Tasks::CancellationToken token) override;
    Engine::Tasks::Task<> ShowCompletion(Engine::Tasks::CancellationToken token) override;

private:
    void OnTextShown() { _textShownCompletely = true; }

    TutorialWindowViews _views;
    int _maxTooltipWidthWhenSpeakerInTheMiddle = 1200;
    int _maxTooltipWidthWhenSpeakerAtTheTop = 700;
    Core::Interface::Audio::AudioReference _tapCloseSound;
    std::shared_ptr<Core::Interface::Localization::ILocalizationManager> _localizationManager;
    std::shared_ptr<Core::Interface::Audio::IAudioManager> _audioManager;
    bool _textShownCompletely = false;
};

}  // namespace Game::Tutorial::UI
