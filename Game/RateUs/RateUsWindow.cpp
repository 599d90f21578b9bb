/*
 * Runs the rate-us prompt from its show to its close, and the support offer that can follow it.
 * Showing records the show in RateUsProfile and logs it; Rate leaves for the store, while Later
 * and the close button go through OnCloseClick, which may open TechSupportWindow with the same
 * source. Both windows report through RateUsTracker, so their collaborators must be set before
 * they are shown.
 */
#include "Game/RateUs/RateUsWindow.h"

#include "Core/Common/Device/StoreConfig.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Interface/SupportDesk/ISupportDeskManager.h"
#include "Core/UI/Notices/NoConnectionAlertIcon.h"
#include "Core/UI/Windows/AlertWindowModel.h"
#include "Core/UI/Windows/WindowManager.h"
#include "Engine/Device/Network.h"
#include "Engine/Device/UrlOpener.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Game/RateUs/RateUsProfile.h"
#include "Game/RateUs/RateUsSettings.h"
#include "Game/RateUs/RateUsTracker.h"

namespace Game::RateUs {

void RateUsWindow::Inject(Engine::Container::Injector& injector) {
    Window::Inject(injector);
    Set({injector.TryGet<Core::Common::StoreConfig>(), injector.Get<RateUsTracker>(),
         injector.TryGet<Core::UI::WindowManager>(),
         injector.Get<Core::Interface::Profile::IProfileManager>(), injector.TryGet<RateUsSettings>()});
}

std::string RateUsWindow::Source() const {
    auto model = Model();
    return model ? model->Source() : std::string();
}

Engine::Tasks::Task<> RateUsWindow::ShowCompletion(Engine::Tasks::CancellationToken token) {
    // Holds a reference in the coroutine, so the window outlives a suspension even if its other
    // owners let go.
    auto self = SharedFromThis<RateUsWindow>();
    // Recorded before tracking, so the logged count includes this show: the first one reports 1.
    _services.profiles->Get<RateUsProfile>()->RecordShow();
    _services.tracker->Track("rate_us_show", Source());
    co_await Window::ShowCompletion(token);
}

void RateUsWindow::Rate() {
    // Checked first, so an offline tap leaves the window open, the rating unset and no event
    // logged, and the player can try again.
    if (!Engine::Device::Network::IsReachable()) {
        if (_services.windows)
            _services.windows->ShowInstant(std::make_shared<Core::UI::AlertWindowModel>(
                "nointernet.header", "nointernet.text", std::make_shared<Core::UI::NoConnectionAlertIcon>()));
        return;
    }
    _services.tracker->Track("rate_us_rate", Source());
    _services.profiles->Get<RateUsProfile>()->SetRated();
    if (_services.store) Engine::Device::UrlOpener::Open(_services.store->GetReviewURL());
    Hide().Forget();
}

void RateUsWindow::Later() {
    // OnCloseClick logs its own event, so one tap on Later yields rate_us_skip and then
    // rate_us_hide.
    _services.tracker->Track("rate_us_skip", Source());
    OnCloseClick();
}

void RateUsWindow::OnCloseClick() {
    _services.tracker->Track("rate_us_hide", Source());
    // A template that does not exist skips the offer rather than failing the close.
    if (_services.settings && _services.windows &&
        Engine::Scene::TemplateRegistry::Instance().Contains(_services.settings->TechSupportWindow()))
        _services.windows->Show(
            std::make_shared<TechSupportWindowModel>(Source(), _services.settings->TechSupportWindow()));
    Window::OnCloseClick();
}

void TechSupportWindow::Inject(Engine::Container::Injector& injector) {
    Window::Inject(injector);
    Set(injector.TryGet<Core::Interface::SupportDesk::ISupportDeskManager>(), injector.Get<RateUsTracker>());
}

Engine::Tasks::Task<> TechSupportWindow::ShowCompletion(Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<TechSupportWindow>();
    // Without a model no event is logged, unlike RateUsWindow, which falls back to an empty
    // source.
    if (auto model = Model()) _tracker->Track("rate_us_support_show", model->Source());
    co_await Window::ShowCompletion(token);
}

void TechSupportWindow::ConnectToSupport() {
    // The support desk is optional; the event and the hiding do not depend on it.
    if (_desk) _desk->CreateTicket();
    if (auto model = Model()) _tracker->Track("rate_us_support_chat", model->Source());
    Hide().Forget();
}

}  // namespace Game::RateUs
