/*
 * Reacts to the ready event of a game state and, if consent is required, shows the window and
 * waits for the answer. The handler decides whether to offer; the Offer coroutine then runs
 * detached and passes an acceptance on to the consent manager.
 */
#include "Core/GDPR/ConsentOffer.h"

#include "Core/GDPR/GDPRWindowModel.h"
#include "Core/Interface/Advert/IConsentManager.h"
#include "Core/Interface/GameState/InitState.h"
#include "Core/UI/Windows/WindowManager.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"

namespace Core::GDPR {

using Core::Interface::GameState::GameStateEvent;

void ConsentOffer::DeclareHandlers(Core::Events::HandlerTable<ConsentOffer>& table) {
    table.On(GameStateEvent::READY, &ConsentOffer::OnStateReady);
}

void ConsentOffer::Inject(Engine::Container::Injector& injector) {
    // The window manager is optional; without one no window is offered.
    Set(injector.Get<Core::Interface::Advert::IConsentManager>(), injector.TryGet<Core::UI::WindowManager>());
}

void ConsentOffer::OnStateReady(GameStateEvent& event) {
    const auto& state = event.CurrState();
    if (_offered || !state ||
        state == Core::Interface::GameState::StateType::Of<Core::Interface::GameState::InitState>())
        return;
    // Set before the checks below, so a run that needs no consent now is not asked at a later
    // state.
    _offered = true;
    if (!_consent || !_windows || !_consent->IsConsentRequired()) return;
    Offer().Forget();
}

Engine::Tasks::Task<> ConsentOffer::Offer() {
    // Nobody holds the detached task, so this keeps the object alive until the answer arrives.
    auto self = shared_from_this();
    auto model = std::make_shared<GDPRWindowModel>();
    // Weak, so the window's model does not prolong the manager's life.
    std::weak_ptr<Core::Interface::Advert::IConsentManager> consent = _consent;
    model->SetPrivacyAction([consent] {
        if (auto manager = consent.lock()) manager->ShowPrivacy();
    });
    _shown = model;
    Engine::Log::Info("[GDPR] Offering the consent window");
    _windows->Show(model);
    auto answer = model->Completion()->Task();
    const bool accepted = co_await answer;
    self->_shown = nullptr;
    if (accepted && self->_consent) self->_consent->ShowConsent();
}

}  // namespace Core::GDPR
