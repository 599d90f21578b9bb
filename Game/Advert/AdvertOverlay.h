#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Scene/Component.h"

namespace Engine::Sdk {
class AdMediation;
}
namespace Engine::UI {
class Button;
class Text;
}  // namespace Engine::UI
namespace Engine::Scene {
class RectTransform;
}

namespace Core::Interface::Localization {
class ILocalizationManager;
}

namespace Game::Advert {

// The window's view of a playing full-screen ad: while the mediation plays one, a veil over
// the whole game with a panel, the hint of the ad's kind (a rewarded ad pays at its end, an
// interstitial only stands between two screens), a bar filling over the ad's time, and a
// close button that ends the ad early (a rewarded ad then pays nothing). Hidden otherwise.
// It reads the mediation each frame, so it needs no callback of its own.
class AdvertOverlay : public Engine::Scene::Component {
public:
    static constexpr const char* Address = "Game/Advert/AdvertOverlay";
    // The overlay's canvas draws above every UI layer of the states.
    static constexpr int SortingOrder = 900;

    // Registers the view template under Address.
    static void RegisterTemplate();
    static void UnregisterTemplate();
    // Builds the overlay (template), binds it to the mediation and keeps it across scene loads.
    static std::shared_ptr<AdvertOverlay> Place(
        std::shared_ptr<Engine::Sdk::AdMediation> mediation,
        const std::shared_ptr<Core::Interface::Localization::ILocalizationManager>& texts = nullptr);

    void SetMediation(std::shared_ptr<Engine::Sdk::AdMediation> mediation) {
        _mediation = std::move(mediation);
    }
    void SetParts(std::shared_ptr<Engine::Scene::GameObject> content,
                  std::shared_ptr<Engine::Scene::RectTransform> fill,
                  std::shared_ptr<Engine::UI::Button> close);
    // A text of the overlay shown as the localization of its key.
    void AddLabel(std::string key, std::shared_ptr<Engine::UI::Text> text);
    // The hint shown over a rewarded ad and the one over an interstitial.
    void SetHints(std::shared_ptr<Engine::Scene::GameObject> rewarded,
                  std::shared_ptr<Engine::Scene::GameObject> interstitial);
    // The hint that the playing ad shows; null while none plays.
    std::shared_ptr<Engine::UI::Text> ShownHint() const;
    const std::shared_ptr<Engine::UI::Button>& CloseButton() const { return _close; }
    bool Showing() const;

    void Update() override;

private:
    void Refresh();
    void Localize();

    std::shared_ptr<Engine::Sdk::AdMediation> _mediation;
    std::shared_ptr<Engine::Scene::GameObject> _content;
    std::shared_ptr<Engine::Scene::RectTransform> _fill;
    std::shared_ptr<Engine::UI::Button> _close;
    std::vector<std::pair<std::string, std::shared_ptr<Engine::UI::Text>>> _labels;
    std::shared_ptr<Engine::Scene::GameObject> _rewardedHint;
    std::shared_ptr<Engine::Scene::GameObject> _interstitialHint;
    // Weak: the localization manager belongs to the project container, which goes first.
    std::weak_ptr<Core::Interface::Localization::ILocalizationManager> _texts;
};

}  // namespace Game::Advert
