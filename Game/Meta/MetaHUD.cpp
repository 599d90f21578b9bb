/*
 * Keeps the home HUD's feature widgets and offer teasers in step with the game, and answers the
 * "+" buttons for the shop and lives. What exists when the HUD is shown is put in by
 * ShowCompletion; later changes arrive as events and go through the handlers bound in
 * DeclareHandlers. Both paths record teasers in the same map, which OnOfferFinish needs to find
 * the widget to take out.
 */
#include "Game/Meta/MetaHUD.h"

#include "Core/Events/EventDispatcher.h"
#include "Core/Events/HandlerTable.h"
#include "Core/UI/Base/UIModel.h"
#include "Core/UI/Windows/UITutorialLocker.h"
#include "Engine/Container/Injector.h"
#include "Game/Interface/Bank/BankEvent.h"
#include "Game/Interface/GameFlow/IWidgetProvider.h"
#include "Game/Interface/GameFlow/WidgetProviderEvent.h"
#include "Game/Interface/Lives/ILivesRestoreManager.h"
#include "Game/Offers/OfferController.h"
#include "Game/Offers/OfferEvent.h"
#include "Game/Offers/OfferManager.h"
#include "Game/Offers/OfferModel.h"

namespace Game::Meta {

using Core::Interface::UI::IUIModuleInjection;
using Engine::Tasks::CancellationToken;
using Engine::Tasks::Task;
using Game::Interface::GameFlow::WidgetProviderEvent;
using Game::Offers::OfferEvent;

void MetaHUD::Inject(Engine::Container::Injector& injector) {
    HUD::Inject(injector);
    _livesRestoreManager = injector.TryGet<Game::Interface::Lives::ILivesRestoreManager>();
    _tutorialLocker = injector.TryGet<Core::UI::UITutorialLocker>();
    _widgetProviders = injector.GetAll<Game::Interface::GameFlow::IWidgetProvider>();
    _offerManager = injector.TryGet<Game::Offers::OfferManager>();
    _events = injector.TryGet<Core::Events::EventDispatcher>();
}

// DESTROY and FULFILL share one handler, so an offer that ends either way loses its teaser by the
// same path. If both arrive for one offer, the second finds no entry and does nothing.
void MetaHUD::DeclareHandlers(Core::Events::HandlerTable<MetaHUD>& table) {
    table.On(WidgetProviderEvent::REGISTERED, &MetaHUD::OnWidgetRegistered, 0, "WidgetProvider");
    table.On(WidgetProviderEvent::UNREGISTERED, &MetaHUD::OnWidgetUnregistered, 0, "Widget");
    table.On(OfferEvent::PRODUCE, &MetaHUD::OnOfferStart, 0, "Model");
    table.On(OfferEvent::DESTROY, &MetaHUD::OnOfferFinish, 0, "Model");
    table.On(OfferEvent::FULFILL, &MetaHUD::OnOfferFinish, 0, "Model");
}

std::shared_ptr<IUIModuleInjection> MetaHUD::Teaser(const std::shared_ptr<Game::Offers::OfferModel>& offer) {
    if (!offer) return nullptr;
    // Only a widget that is an injection can sit in the HUD's roots.
    return std::dynamic_pointer_cast<IUIModuleInjection>(offer->GetWidget());
}

void MetaHUD::OnWidgetRegistered(
    const std::shared_ptr<Game::Interface::GameFlow::IWidgetProvider>& widgetProvider) {
    // The handler does not wait for the injection; the task runs on by itself.
    if (widgetProvider) InjectWidget(widgetProvider->GetWidget()).Forget();
}

void MetaHUD::OnWidgetUnregistered(const std::shared_ptr<IUIModuleInjection>& widget) {
    RejectWidget(widget);
}

void MetaHUD::OnOfferStart(const std::shared_ptr<Game::Offers::OfferModel>& offer) {
    auto teaser = Teaser(offer);
    if (!teaser) return;
    // Recorded before the injection starts, so a finish event that arrives while it is still
    // running already finds the teaser.
    _teasers[offer] = teaser;
    InjectWidget(teaser).Forget();
}

void MetaHUD::OnOfferFinish(const std::shared_ptr<Game::Offers::OfferModel>& offer) {
    auto found = _teasers.find(offer);
    if (found == _teasers.end()) return;
    // Moved out before the erase, which destroys the map's entry; the widget must still be held
    // here for the rejection.
    auto teaser = std::move(found->second);
    _teasers.erase(found);
    RejectWidget(teaser);
}

void MetaHUD::ShowBank() {
    // A tutorial lock swallows the tap. With no locker bound, nothing blocks it.
    if (_tutorialLocker && _tutorialLocker->Check()) return;
    if (auto events = _events)
        events->Dispatch(Game::Interface::Bank::BankEvent(
            Game::Interface::Bank::BankEvent::SHOW, "widget_meta", Game::Interface::Bank::BankReason::User));
}

void MetaHUD::RestoreLives() {
    if (_tutorialLocker && _tutorialLocker->Check()) return;
    if (_livesRestoreManager)
        _livesRestoreManager->TryRestoreLivesAsync("widget", "restore_lives_meta").Forget();
}

Task<> MetaHUD::ShowCompletion(CancellationToken token) {
    // A strong reference for the whole coroutine: the HUD could otherwise be released while one of
    // the awaits below is suspended.
    auto self = SharedFromThis<MetaHUD>();
    // Provider widgets are started and left to finish alone, while the teasers are gathered and
    // awaited together.
    for (const auto& provider : self->_widgetProviders)
        if (provider) self->InjectWidget(provider->GetWidget()).Forget();
    std::vector<std::shared_ptr<IUIModuleInjection>> teasers;
    if (auto offers = self->_offerManager) {
        for (const auto& controller : offers->Controllers()) {
            if (!controller || !controller->Model()) continue;
            if (auto teaser = self->Teaser(controller->Model())) {
                // The map takes a copy and the list then takes the pointer itself, so this order
                // matters: after the move the local is empty.
                self->_teasers[controller->Model()] = teaser;
                teasers.push_back(std::move(teaser));
            }
        }
    }
    co_await self->InjectWidgets(std::move(teasers));
    co_await self->HUD::ShowCompletion(token);
}

}  // namespace Game::Meta
