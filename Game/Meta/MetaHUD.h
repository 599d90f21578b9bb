#pragma once

#include <map>
#include <memory>
#include <vector>

#include "Core/Events/HandlesEvents.h"
#include "Core/UI/Hud/HUD.h"

namespace Core::UI {
class UITutorialLocker;
}
namespace Core::Events {
class EventDispatcher;
}
namespace Game::Interface::GameFlow {
class IWidgetProvider;
}
namespace Game::Interface::Lives {
class ILivesRestoreManager;
}
namespace Game::Offers {
class OfferManager;
class OfferModel;
}  // namespace Game::Offers

namespace Game::Meta {

// The home HUD: the widgets of every widget provider and the offer teasers, the shop and
// the lives restore. A teaser is removed by the injection it was given, which the HUD
// remembers per offer (a model makes a new widget on every ask).
class MetaHUD : public Core::UI::HUD, public Core::Events::HandlesEvents<MetaHUD> {
public:
    static constexpr const char* Address = "HUD/Meta";

    void Inject(Engine::Container::Injector& injector) override;
    static void DeclareHandlers(Core::Events::HandlerTable<MetaHUD>& table);

    void OnWidgetRegistered(
        const std::shared_ptr<Game::Interface::GameFlow::IWidgetProvider>& widgetProvider);
    void OnWidgetUnregistered(const std::shared_ptr<Core::Interface::UI::IUIModuleInjection>& widget);
    void OnOfferStart(const std::shared_ptr<Game::Offers::OfferModel>& offer);
    void OnOfferFinish(const std::shared_ptr<Game::Offers::OfferModel>& offer);
    void ShowBank();
    void RestoreLives();

protected:
    Engine::Tasks::Task<> ShowCompletion(Engine::Tasks::CancellationToken token) override;

private:
    std::shared_ptr<Core::Interface::UI::IUIModuleInjection> Teaser(
        const std::shared_ptr<Game::Offers::OfferModel>& offer);

    std::shared_ptr<Game::Interface::Lives::ILivesRestoreManager> _livesRestoreManager;
    std::shared_ptr<Core::UI::UITutorialLocker> _tutorialLocker;
    std::vector<std::shared_ptr<Game::Interface::GameFlow::IWidgetProvider>> _widgetProviders;
    std::shared_ptr<Game::Offers::OfferManager> _offerManager;
    std::shared_ptr<Core::Events::EventDispatcher> _events;
    std::map<std::shared_ptr<Game::Offers::OfferModel>,
             std::shared_ptr<Core::Interface::UI::IUIModuleInjection>>
        _teasers;
};

}  // namespace Game::Meta
