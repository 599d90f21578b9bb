#pragma once

#include <memory>
#include <string>

#include "Core/Interface/Audio/AudioReference.h"
#include "Core/UI/Windows/Window.h"
#include "Game/CoreKernel/Helpers/BuyBoosterWindowModel.h"

namespace Core::Events {
class EventDispatcher;
}
namespace Core::Interface::Advert {
class IAdvertManager;
}
namespace Core::Items::UI {
class SingleConsumablePackView;
}
namespace Core::Localization {
class LocalizationModule;
}
namespace Core::UI {
class NoticeController;
class StateViewContainer;
}  // namespace Core::UI
namespace Engine::Scene {
class GameObject;
}
namespace Engine::UI {
class Text;
}

namespace Game::CoreKernel::Helpers {

class HelpersManager;

// Sells one helper for its price or a rewarded ad. The ad button's side shows "Ads" while
// the placement is ready and "NoAds" otherwise. A purchase for currency closes the window
// whether or not it succeeded (a failed one has opened the shop); an ad that did not end in
// success leaves the window open.
class BuyBoosterWindow : public Core::UI::Window<BuyBoosterWindowModel> {
public:
    static constexpr const char* STATE_ADS = "Ads";
    static constexpr const char* STATE_NO_ADS = "NoAds";
    static constexpr const char* AdsErrorKey = "ads.rewarded.error";

    struct Views {
        std::shared_ptr<Core::Localization::LocalizationModule> header;
        std::shared_ptr<Core::Localization::LocalizationModule> description;
        std::shared_ptr<Engine::Scene::GameObject> boosterContainer;
        std::shared_ptr<Core::Items::UI::SingleConsumablePackView> packView;
        std::shared_ptr<Core::UI::StateViewContainer> buttonsViewContainer;
        std::shared_ptr<Engine::UI::Text> rewardAdsAmountText;
        std::shared_ptr<Engine::UI::Text> rewardCoinsAmountText;
    };
    // Held weakly: they live in the window's tree.
    void SetViews(const Views& views);
    void SetBuySound(Core::Interface::Audio::AudioReference sound) { _buySound = std::move(sound); }

    void Inject(Engine::Container::Injector& injector) override;

    void OnBuyClicked();
    void OnAdsClicked();
    // The ad button's flow; the click starts it without waiting.
    Engine::Tasks::Task<> WatchAdForHelper();

    std::string AdState() const;
    const std::shared_ptr<Engine::Scene::GameObject>& Icon() const { return _icon; }

protected:
    Engine::Tasks::Task<> ShowInitiation(Engine::Tasks::CancellationToken token) override;
    void OnDestroyed() override;

private:
    void UpdateAdState();
    void SetAdState(const char* state);
    void PlayBuySound();
    void ReleaseIcon();

    std::weak_ptr<Core::Localization::LocalizationModule> _headerText;
    std::weak_ptr<Core::Localization::LocalizationModule> _descriptionText;
    std::weak_ptr<Engine::Scene::GameObject> _boosterContainer;
    std::weak_ptr<Core::Items::UI::SingleConsumablePackView> _packView;
    std::weak_ptr<Core::UI::StateViewContainer> _buttonsViewContainer;
    std::weak_ptr<Engine::UI::Text> _rewardAdsAmountText;
    std::weak_ptr<Engine::UI::Text> _rewardCoinsAmountText;
    Core::Interface::Audio::AudioReference _buySound;

    std::shared_ptr<Engine::Scene::GameObject> _icon;
    std::string _placementId;
    bool _watching = false;

    std::shared_ptr<HelpersManager> _helpersManager;
    std::shared_ptr<Core::Events::EventDispatcher> _dispatcher;
    std::shared_ptr<Core::Interface::Advert::IAdvertManager> _advertManager;
    std::shared_ptr<Core::UI::NoticeController> _noticeController;
    std::shared_ptr<Core::Interface::Audio::IAudioManager> _audio;
};

}  // namespace Game::CoreKernel::Helpers
