/*
 * Runs a tutorial window from its model: initiation resets the typing flag and sets up the tap
 * button, completion localizes the hint and starts the tooltip, and taps then finish the text or
 * close the window. The flag that tells these two taps apart is set either by the tooltip's
 * callback or by the first tap.
 */
#include "Game/Tutorial/UI/TutorialWindow.h"

#include "Core/Interface/Audio/IAudioManager.h"
#include "Core/Interface/Localization/ILocalizationManager.h"
#include "Core/UI/Layout/LayoutElementConstraint.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Tutorial/UI/TutorialTextTooltip.h"

namespace Game::Tutorial::UI {

using Engine::Tasks::CancellationToken;
using Engine::Tasks::Task;

void TutorialWindow::Inject(Engine::Container::Injector& injector) {
    Window<TutorialWindowModel>::Inject(injector);
    // Either manager may be missing: the hint then shows its raw key, and closing makes no sound.
    _localizationManager = injector.TryGet<Core::Interface::Localization::ILocalizationManager>();
    _audioManager = injector.TryGet<Core::Interface::Audio::IAudioManager>();
}

Task<> TutorialWindow::ShowInitiation(CancellationToken token) {
    // A pooled window starts every showing with its text still to type.
    _textShownCompletely = false;
    auto model = Model();
    if (auto tap = _views.tapToContinue.lock(); Engine::Scene::IsAlive(tap))
        tap->SetActive(model && model->TapToContinue());
    return Window<TutorialWindowModel>::ShowInitiation(std::move(token));
}

Task<> TutorialWindow::ShowCompletion(CancellationToken token) {
    if (auto model = Model()) {
        const auto& key = model->HintId();
        ShowTooltip(_localizationManager ? _localizationManager->Localize(key, {}) : key, model->State());
    }
    return Window<TutorialWindowModel>::ShowCompletion(std::move(token));
}

void TutorialWindow::ShowTooltip(const std::string& text, States state) {
    if (auto tooltip = _views.tooltip.lock(); Engine::Scene::IsAlive(tooltip)) {
        // Weak, so that a typing still under way does not keep the window alive through its
        // callback.
        std::weak_ptr<TutorialWindow> weak = SharedFromThis<TutorialWindow>();
        tooltip->Show(text, [weak] {
            if (auto window = weak.lock()) window->OnTextShown();
        });
    }
    if (auto states = _views.stateViewContainer.lock(); Engine::Scene::IsAlive(states))
        states->SetState(TutorialWindowStateName(state));
    if (auto constraint = _views.textLayoutElementConstraint.lock(); Engine::Scene::IsAlive(constraint)) {
        // Set in the same call as Show, so the cap is in place for the tooltip's two layout
        // frames. With the template's values SpeakerDownMiddle gets 860, and the other states,
        // WithoutSpeaker included, get 560.
        constraint->maxWidth =
            static_cast<float>(state == States::SpeakerDownMiddle ? _maxTooltipWidthWhenSpeakerInTheMiddle
                                                                  : _maxTooltipWidthWhenSpeakerAtTheTop);
    }
}

// The window stays open with its model and typing flag unchanged; a later ShowTooltip can fill it
// again.
void TutorialWindow::HideEverything() {
    if (auto tooltip = _views.tooltip.lock(); Engine::Scene::IsAlive(tooltip)) tooltip->Hide();
    if (auto states = _views.stateViewContainer.lock(); Engine::Scene::IsAlive(states))
        states->SetState(TutorialWindowStateName(States::WithoutSpeaker));
}

void TutorialWindow::OnTapToContinue() {
    auto self = SharedFromThis<TutorialWindow>();
    if (!self->_textShownCompletely) {
        if (auto tooltip = self->_views.tooltip.lock(); Engine::Scene::IsAlive(tooltip))
            tooltip->SkipTextAnimation();
        // A skipped typing never calls back, so the flag is set here; otherwise later taps would
        // keep skipping and never reach the close below.
        self->_textShownCompletely = true;
        return;
    }
    auto model = self->Model();
    if (!model || !model->TapToContinue()) return;
    if (auto audio = self->_audioManager; audio && self->_tapCloseSound.HasGuid())
        audio->PlaySound(self->_tapCloseSound, {});
    self->Hide().Forget();
}

}  // namespace Game::Tutorial::UI
