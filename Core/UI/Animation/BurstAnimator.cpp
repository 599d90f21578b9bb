/*
 * Drives a shown integer from its present value to a target with an integer tween, redrawing on
 * its steps. Animate stops the previous count first, so one tween at a time writes _current;
 * Redraw then sends the number to the localized text or the plain label.
 */
#include "Core/UI/Animation/BurstAnimator.h"

#include <string>

#include "Core/Common/Base/TextExtensions.h"
#include "Core/Localization/LocalizationModule.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Text.h"

namespace Core::UI {

void BurstAnimator::Animate(int value, float duration) {
    Stop();
    // Written as a negation so that NaN also takes the direct path.
    if (!(duration > 0.f)) {
        _current = value;
        Redraw();
        return;
    }
    // The tween reaches the component through a weak handle: the tween manager may outlive it.
    std::weak_ptr<BurstAnimator> weak = SharedFromThis<BurstAnimator>();
    auto tween = Engine::Tween::Tweens::FromTo<int>(
        [weak](int step) {
            if (auto self = weak.lock()) {
                self->_current = step;
                self->Redraw();
            }
        },
        _current, value, duration);
    // Ends on the exact target, whatever the last step gave.
    tween->OnComplete([weak, value] {
        if (auto self = weak.lock()) {
            self->_current = value;
            self->Redraw();
        }
    });
    _tweener = tween;
}

void BurstAnimator::Stop() {
    if (_tweener) _tweener->Kill(false);
    _tweener = nullptr;
}

float BurstAnimator::Remains() const {
    if (!_tweener || !_tweener->IsActive()) return 0.f;
    return _tweener->Duration(true) - _tweener->Elapsed(true);
}

// A module takes precedence over the label when both are set.
bool BurstAnimator::UseText() const {
    return _text && !_localizationModule;
}

void BurstAnimator::Redraw() {
    if (UseText()) {
        _text->SetText(_useNumberGroups ? Core::Common::TextExtensions::ToNumberGroups(_current)
                                        : std::to_string(_current));
    } else if (_localizationModule) {
        _localizationModule->UpdateParameters({_current});
    }
}

void BurstAnimator::Awake() {
    // A label set before Awake is kept.
    if (!_text) _text = GetComponent<Engine::UI::Text>();
}

void BurstAnimator::OnDestroy() {
    Stop();
    // Labels on this very object hold the object, which holds this component: let go.
    _text.reset();
    _localizationModule.reset();
}

}  // namespace Core::UI
