/*
 * Fills and animates the panel that tracks the way to the next unlockable feature. Initialize has
 * to run first: it looks the feature up, picks the state, writes the texts and stores the counts
 * and the share that Show animates afterwards. Show relies on the stored feature, so when nothing
 * is left to unlock it ends at once.
 */
#include "Game/Quillon/UI/WinLose/WinScreenFeatureUnlockView.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "Core/Common/Assets/AssetReferenceExtensions.h"
#include "Core/Interface/Localization/ILocalizationManager.h"
#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/Lists/ProgressBar.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Container/Injector.h"
#include "Engine/Scene/Object.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/CoreKernel/FeatureUnlock/FeatureUnlockManager.h"
#include "Game/CoreKernel/FeatureUnlock/IFeatureUnlockConfig.h"

namespace Game::Quillon {

namespace {

// A weak pointer can still lock after the engine has destroyed the object, so both checks are
// needed. Callers take null as "skip this widget".
template <class T>
std::shared_ptr<T> Alive(const std::weak_ptr<T>& weak) {
    auto view = weak.lock();
    return view && Engine::Scene::IsAlive(view) ? view : nullptr;
}

}  // namespace

void WinScreenFeatureUnlockView::Inject(Engine::Container::Injector& injector) {
    _featureUnlockManager = injector.TryGet<Game::CoreKernel::FeatureUnlock::FeatureUnlockManager>();
    _localization = injector.TryGet<Core::Interface::Localization::ILocalizationManager>();
}

void WinScreenFeatureUnlockView::SetViews(const Views& views) {
    _featureName = views.featureName;
    _progressBar = views.progressBar;
    _progressValue = views.progressValue;
    _featureIcon = views.featureIcon;
    _featureIconAnimator = views.featureIconAnimator;
    _stateViewContainer = views.state;
}

void WinScreenFeatureUnlockView::Initialize(int level) {
    _currentLevel = level;
    _feature = nullptr;
    auto state = Alive(_stateViewContainer);
    // No manager, a failed lookup and a null result all end the same way, with _feature cleared so
    // that Show does nothing.
    if (!_featureUnlockManager || !_featureUnlockManager->TryGetNextFeature(level, _feature) || !_feature) {
        _feature = nullptr;
        if (state) state->SetState(Unavailable);
        return;
    }
    if (state) state->SetState(Available);
    if (auto name = Alive(_featureName)) {
        const auto localize = [this](const std::string& key) {
            return _localization ? _localization->Localize(key, {}) : key;
        };
        name->UpdateText(localize("core.winScreen.feature.title") + " " + localize(_feature->FeatureName()));
    }
    if (auto icon = Alive(_featureIcon);
        icon && Core::Common::AssetReferenceExtensions::IsReferenceValid(_feature->IconReference()))
        Core::Common::AssetReferenceExtensions::LoadAsset(icon, _feature->IconReference()).Forget();

    // With the previous feature at level 5, the next at 10 and level 7 won, base is 5, the count
    // is 3 of 5 and _progress is 0.6.
    const auto previous = _featureUnlockManager->GetPrevFeature(_feature.get());
    const int base = previous ? previous->UnlockLevel() : 1;
    _progressCurrentValue = level - base + 1;
    _progressMaxValue = _feature->UnlockLevel() - base;
    // A feature that opens at the first level has no way to go.
    _progress = _progressMaxValue > 0
                    ? static_cast<float>(_progressCurrentValue) / static_cast<float>(_progressMaxValue)
                    : 1.f;
    // The bar starts one level back, at 2/5 in that example, which leaves Show a step to fill.
    if (auto bar = Alive(_progressBar))
        bar->UpdateValue(_progressMaxValue > 0 ? static_cast<float>(std::max(0, _progressCurrentValue - 1)) /
                                                     static_cast<float>(_progressMaxValue)
                                               : 1.f);
    if (auto text = Alive(_progressValue))
        text->SetText(fmt::format("{0}/{1}", _progressCurrentValue, _progressMaxValue));
}

Engine::Tasks::Task<> WinScreenFeatureUnlockView::Show(Engine::Tasks::CancellationToken token) {
    // The coroutine holds its own reference, so the members stay valid across the await.
    auto self = SharedFromThis<WinScreenFeatureUnlockView>();
    if (!self->_feature) co_return;
    if (auto bar = Alive(self->_progressBar)) {
        auto filling = bar->UpdateValue(self->_progress, false, {}, token);
        co_await filling;
    }
    // The counts meet only at the level before the unlock: between 5 and 10, level 9 gives 5 of 5.
    if (self->_progressCurrentValue != self->_progressMaxValue) co_return;
    if (auto animator = Alive(self->_featureIconAnimator)) animator->Play(UnlockState);
}

}  // namespace Game::Quillon
