/*
 * Fills the window from its model when it is shown and runs the two ways to get the helper, for
 * currency or for an ad. ShowInitiation stores the placement id that the ad state and the ad flow
 * both read later. Either successful path goes through the helpers manager, marks the model as
 * Bought, plays the sound and hides the window. Views are locked at each use, and one that is gone
 * is skipped.
 */
#include "Game/CoreKernel/Helpers/BuyBoosterWindow.h"

#include <fmt/format.h>

#include "Core/Common/AssetReferences/AssetKey.h"
#include "Core/Common/Assets/AssetInstantiator.h"
#include "Core/Common/Assets/AssetReferenceExtensions.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Interface/Advert/IAdvertManager.h"
#include "Core/Interface/Advert/IAdvertPlacement.h"
#include "Core/Items/UI/SingleConsumablePackView.h"
#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/Notices/NoticeController.h"
#include "Core/UI/Notices/TextNoticeModel.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Engine/UI/Text.h"
#include "Game/CoreKernel/Helpers/HelperEvent.h"
#include "Game/CoreKernel/Helpers/HelpersManager.h"

namespace Game::CoreKernel::Helpers {

namespace {

using Core::Interface::Advert::AdvertResult;
using Core::Interface::Advert::AdvertStatus;

// An amount of 3 gives "+3"; a missing pack gives "+0".
std::string Plus(const HelperConfig::PackPtr& pack) {
    return fmt::format("+{0}", pack ? pack->Amount() : 0);
}

}  // namespace

void BuyBoosterWindow::SetViews(const Views& views) {
    _headerText = views.header;
    _descriptionText = views.description;
    _boosterContainer = views.boosterContainer;
    _packView = views.packView;
    _buttonsViewContainer = views.buttonsViewContainer;
    _rewardAdsAmountText = views.rewardAdsAmountText;
    _rewardCoinsAmountText = views.rewardCoinsAmountText;
}

void BuyBoosterWindow::Inject(Engine::Container::Injector& injector) {
    Window::Inject(injector);
    _helpersManager = injector.Get<HelpersManager>();
    // Services taken with TryGet are optional, and each use tests for null: without an advert
    // manager, for instance, the ad side shows "NoAds".
    _dispatcher = injector.TryGet<Core::Events::EventDispatcher>();
    _advertManager = injector.TryGet<Core::Interface::Advert::IAdvertManager>();
    _noticeController = injector.TryGet<Core::UI::NoticeController>();
    _audio = injector.TryGet<Core::Interface::Audio::IAudioManager>();
}

Engine::Tasks::Task<> BuyBoosterWindow::ShowInitiation(Engine::Tasks::CancellationToken token) {
    // Keeps this object alive across the awaits, during which other owners may let go of it.
    auto self = SharedFromThis<BuyBoosterWindow>();
    co_await Window::ShowInitiation(token);
    auto model = self->Model();
    // Without a config nothing is filled in and SHOW_BUY_WINDOW is not sent.
    if (!model || !model->Config()) co_return;
    if (auto header = self->_headerText.lock()) header->UpdateKey(model->HeaderKey());
    if (auto description = self->_descriptionText.lock()) description->UpdateKey(model->DescriptionKey());
    if (auto ads = self->_rewardAdsAmountText.lock()) ads->SetText(Plus(model->RewardForAds()));
    if (auto coins = self->_rewardCoinsAmountText.lock()) coins->SetText(Plus(model->RewardForCoins()));
    // UpdateAdState looks the placement up by this id, so the id has to be set first.
    self->_placementId = model->Config()->AdPlacementId();
    self->UpdateAdState();
    if (auto pack = self->_packView.lock(); pack && model->Price())
        co_await pack->Initialize(std::make_shared<Core::Items::ConsumablePack>(*model->Price()), token);
    // On a repeated show the old icon would otherwise stay in the container beside the new one, as
    // the assignment below replaces only the pointer.
    self->ReleaseIcon();
    if (auto parent = self->_boosterContainer.lock();
        parent && Core::Common::AssetReferenceExtensions::IsReferenceValid(model->IconTemplate())) {
        auto transform = parent->GetTransform();
        self->_icon = co_await Core::Common::AssetInstantiator::Shared()->InstantiateAsync(
            Core::Common::AssetKey(model->IconTemplate()), transform, transform->Position(),
            transform->Rotation());
    }
    // Sent last, after the awaits for the pack and the icon, so listeners do not meet a
    // half-filled window.
    if (self->_dispatcher)
        self->_dispatcher->Dispatch(HelperEvent(HelperEvent::SHOW_BUY_WINDOW, model->Config()));
}

void BuyBoosterWindow::OnDestroyed() {
    ReleaseIcon();
}

void BuyBoosterWindow::ReleaseIcon() {
    if (!_icon) return;
    // The member is emptied before the release, so a further call finds nothing to release twice.
    // An instance the instantiator does not take back is destroyed directly.
    auto icon = std::move(_icon);
    _icon.reset();
    if (!Core::Common::AssetInstantiator::Shared()->ReleaseInstance(icon)) Engine::Scene::Destroy(icon);
}

void BuyBoosterWindow::OnBuyClicked() {
    auto model = Model();
    if (!model || !_helpersManager) return;
    if (_helpersManager->BuyHelper(model->Item())) {
        // Set before Hide starts, so the model already carries the result while the window closes;
        // a failed purchase leaves it untouched.
        model->SetResult(BuyBoosterResult::Bought);
        PlayBuySound();
    }
    Hide().Forget();
}

void BuyBoosterWindow::OnAdsClicked() {
    WatchAdForHelper().Forget();
}

Engine::Tasks::Task<> BuyBoosterWindow::WatchAdForHelper() {
    auto self = SharedFromThis<BuyBoosterWindow>();
    // One ad at a time: a second tap while one plays does nothing.
    if (self->_watching) co_return;
    std::shared_ptr<Core::Interface::Advert::IAdvertPlacement> placement;
    AdvertStatus status = AdvertStatus::Unknown;
    // Readiness is asked again at the tap, since it may have changed after the window was filled.
    // The order of the tests matters: the placement is used only after the lookup succeeded and
    // the pointer proved non-null.
    if (!self->_advertManager || !self->_advertManager->TryGetPlacement(self->_placementId, placement) ||
        !placement || !placement->IsReady(status)) {
        self->SetAdState(STATE_NO_ADS);
        if (self->_noticeController)
            self->_noticeController->Show(std::make_shared<Core::UI::TextNoticeModel>(AdsErrorKey));
        co_return;
    }
    placement->Display(status);
    // Raised before the await, so a tap that arrives during the ad meets the check at the top.
    self->_watching = true;
    AdvertResult result = AdvertResult::Unknown;
    try {
        result = co_await placement->Watch();
    } catch (...) {
        // If the flag stayed set after an exception, later taps would all return at once.
        self->_watching = false;
        throw;
    }
    self->_watching = false;
    // The self pointer keeps the C++ object but not its place in the scene: the window may have
    // been destroyed while the ad played, and then the flow ends here.
    if (!Engine::Scene::IsAlive(self)) co_return;
    // Runs whatever the result, because the placement's readiness may differ after an ad and the
    // window stays open unless the ad succeeded.
    self->UpdateAdState();
    auto model = self->Model();
    if (result != AdvertResult::Success || !model || !self->_helpersManager) co_return;
    self->_helpersManager->BuyHelperForAds(model->Item(), self->_placementId);
    model->SetResult(BuyBoosterResult::Bought);
    self->PlayBuySound();
    self->Hide().Forget();
}

// Reads the state back from the view, so no copy can drift from it; empty when the view is gone.
std::string BuyBoosterWindow::AdState() const {
    auto states = _buttonsViewContainer.lock();
    return states ? states->State() : std::string();
}

void BuyBoosterWindow::UpdateAdState() {
    std::shared_ptr<Core::Interface::Advert::IAdvertPlacement> placement;
    const bool ready = _advertManager && _advertManager->TryGetPlacement(_placementId, placement) &&
                       placement && placement->IsReady();
    SetAdState(ready ? STATE_ADS : STATE_NO_ADS);
}

void BuyBoosterWindow::SetAdState(const char* state) {
    if (auto states = _buttonsViewContainer.lock()) states->SetState(state);
}

void BuyBoosterWindow::PlayBuySound() {
    // A reference without a guid names no sound, so a window that was given none stays silent.
    if (_audio && _buySound.HasGuid()) _audio->PlaySound(_buySound, {});
}

}  // namespace Game::CoreKernel::Helpers
