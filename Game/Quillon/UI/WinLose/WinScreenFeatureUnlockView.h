#pragma once

#include <memory>

#include "Engine/Container/IInjectable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace Core::Interface::Localization {
class ILocalizationManager;
}
namespace Core::Localization {
class LocalizationModule;
}
namespace Core::UI {
class ProgressBar;
class StateViewContainer;
}  // namespace Core::UI
namespace Engine::Animation {
class Animator;
}
namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI
namespace Game::CoreKernel::FeatureUnlock {
class FeatureUnlockManager;
class IFeatureUnlockConfig;
}  // namespace Game::CoreKernel::FeatureUnlock

namespace Game::Quillon {

// The win screen's progress toward the next feature: the bar steps from the previous level's
// share to the won level's share of the way from the previous feature's unlock level (1 before
// the first feature) to the next one, "{0}/{1}" reads the won level's count, and the icon plays
// "Unlock" when the won level is the last one before the feature opens. Past the last feature
// it shows "Unavailable".
class WinScreenFeatureUnlockView final : public Engine::Scene::Component,
                                         public Engine::Container::IInjectable {
public:
    static constexpr const char* Available = "Available";
    static constexpr const char* Unavailable = "Unavailable";
    static constexpr const char* UnlockState = "Unlock";

    struct Views {
        std::shared_ptr<Core::Localization::LocalizationModule> featureName;
        std::shared_ptr<Core::UI::ProgressBar> progressBar;
        std::shared_ptr<Engine::UI::Text> progressValue;
        std::shared_ptr<Engine::UI::Image> featureIcon;
        std::shared_ptr<Engine::Animation::Animator> featureIconAnimator;
        std::shared_ptr<Core::UI::StateViewContainer> state;
    };

    void Inject(Engine::Container::Injector& injector) override;
    // Held weakly: they live in the view's tree.
    void SetViews(const Views& views);

    void Initialize(int level);
    Engine::Tasks::Task<> Show(Engine::Tasks::CancellationToken token);

    int ProgressCurrentValue() const { return _progressCurrentValue; }
    int ProgressMaxValue() const { return _progressMaxValue; }
    float Progress() const { return _progress; }

private:
    std::shared_ptr<Game::CoreKernel::FeatureUnlock::FeatureUnlockManager> _featureUnlockManager;
    std::shared_ptr<Core::Interface::Localization::ILocalizationManager> _localization;
    std::weak_ptr<Core::Localization::LocalizationModule> _featureName;
    std::weak_ptr<Core::UI::ProgressBar> _progressBar;
    std::weak_ptr<Engine::UI::Text> _progressValue;
    std::weak_ptr<Engine::UI::Image> _featureIcon;
    std::weak_ptr<Engine::Animation::Animator> _featureIconAnimator;
    std::weak_ptr<Core::UI::StateViewContainer> _stateViewContainer;
    std::shared_ptr<Game::CoreKernel::FeatureUnlock::IFeatureUnlockConfig> _feature;
    int _currentLevel = 0;
    float _progress = 0.f;
    int _progressCurrentValue = 0;
    int _progressMaxValue = 0;
};

}  // namespace Game::Quillon
