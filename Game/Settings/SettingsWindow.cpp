/*
 * Fills the settings window from injected services each time it initialises and carries out its
 * taps. Services and views may be missing, and the part that depends on them is then left empty or
 * does nothing. Retry and exit share Leave, which hides the window first and dispatches the event
 * only after a completed hide; OnInitialize rearms it for the next showing.
 */
#include "Game/Settings/SettingsWindow.h"

#include <fmt/format.h>
#include <exception>

#include "Core/Common/Device/BuildConstants.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Interface/Advert/IConsentManager.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/Notices/NoticeController.h"
#include "Core/UI/Notices/TextNoticeModel.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Engine/Container/Injector.h"
#include "Engine/Device/Clipboard.h"
#include "Engine/Device/UrlOpener.h"
#include "Engine/Log/Log.h"
#include "Engine/Scene/Object.h"
#include "Engine/UI/Text.h"
#include "Game/Settings/SettingsEvent.h"
#include "Game/Settings/SettingsHandles.h"

namespace Game::Settings {

namespace {

template <class T>
std::shared_ptr<T> Alive(const std::weak_ptr<T>& weak) {
    auto view = weak.lock();
    return view && Engine::Scene::IsAlive(view) ? view : nullptr;
}

}  // namespace

void SettingsWindow::Inject(Engine::Container::Injector& injector) {
    // This override replaces the base's Inject, so the base has to be called for its own share.
    Window<SettingsWindowModel>::Inject(injector);
    _dispatcher = injector.TryGet<Core::Events::EventDispatcher>();
    _profiles = injector.TryGet<Core::Interface::Profile::IProfileManager>();
    _notices = injector.TryGet<Core::UI::NoticeController>();
    _consent = injector.TryGet<Core::Interface::Advert::IConsentManager>();
}

void SettingsWindow::SetViews(const Views& views) {
    _userId = views.userId;
    _version = views.version;
    _privacy = views.privacy;
    _handles = views.handles;
}

std::string SettingsWindow::UserID() const {
    return _profiles ? _profiles->UserID() : std::string();
}

Engine::Tasks::Task<> SettingsWindow::OnInitialize() {
    // Without this reset, a window shown again after a retry or exit would ignore both buttons.
    _leaving = false;
    if (auto text = Alive(_userId)) text->SetText(UserID());
    if (auto version = Alive(_version)) {
        // A build without its constants still opens the window, the version left out.
        try {
            // Joins the two constants with a dot, so 1.4 and 57 give "1.4.57", passed as the
            // parameter of the version text.
            version->UpdateParameters(
                {fmt::format("{0}.{1}", Core::Common::BuildConstants::ApplicationVersion(),
                             Core::Common::BuildConstants::BundleVersionCode())});
        } catch (const std::exception& error) {
            Engine::Log::Exception("[Settings] version", error);
        }
    }
    // Without a consent manager the section falls back to NotRestricted.
    if (auto privacy = Alive(_privacy))
        privacy->SetState(_consent && _consent->IsConsentRequired() ? Gdpr : NotRestricted);
    if (auto handles = Alive(_handles)) handles->UpdateView();
    return Engine::Tasks::CompletedTask();
}

void SettingsWindow::OnPrivacyPolicy() {
    // The local copy keeps the manager alive through the call, even if the window goes away during
    // it.
    if (auto consent = _consent) consent->ShowPrivacy();
}

void SettingsWindow::OnPrivacyManage() {
    if (auto consent = _consent) consent->ShowConsent();
}

void SettingsWindow::OnUserID() {
    Engine::Device::Clipboard::SetText(UserID());
    // The answer to this tap takes the place of a notice still up, which would otherwise drop it.
    if (auto notices = _notices)
        notices->ShowNext(std::make_shared<Core::UI::TextNoticeModel>(IdCopied)).Forget();
}

void SettingsWindow::OnContactUsClick() {
    if (!_contactUrl.empty()) Engine::Device::UrlOpener::Open(_contactUrl);
}

void SettingsWindow::OnExitClick() {
    Leave(SettingsEvent::EXIT).Forget();
}

void SettingsWindow::OnRetryClick() {
    Leave(SettingsEvent::RETRY).Forget();
}

// `type` is a bare pointer kept across the await, so it must outlive the hide; both callers pass
// static constants.
Engine::Tasks::Task<> SettingsWindow::Leave(const char* type) {
    // A listener may tear the level and this window down: hold both through the dispatch.
    auto self = SharedFromThis<SettingsWindow>();
    // Taken before the hide, so the completion checked afterwards belongs to this showing even if
    // the window has been given another model meanwhile.
    auto model = Model();
    if (_leaving || !model) co_return;
    _leaving = true;
    co_await self->Hide();
    // A hide cut short (the window shown again or destroyed) requests nothing.
    if (!model->HideCompletion().IsCompletedSuccessfully()) co_return;
    if (auto dispatcher = self->_dispatcher) dispatcher->Dispatch(SettingsEvent(type));
}

}  // namespace Game::Settings
