/*
 * Fills the unlock window from its model, puts the helper's icon in its container and hands out
 * the helper when the window starts to hide. Showing runs in order: base window, texts, release of
 * an old icon, new icon, anchor, then the event. Hiding grants first and drops the anchor
 * afterwards. The icon object and the anchor id are shared by showing, hiding and destruction, and
 * UnregisterAnchor is the common way to give the anchor up.
 */
#include "Game/CoreKernel/Helpers/UnlockBoosterWindow.h"

#include <fmt/format.h>

#include "Core/Common/AssetReferences/AssetKey.h"
#include "Core/Common/Assets/AssetInstantiator.h"
#include "Core/Common/Assets/AssetReferenceExtensions.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/Layout/AnchorManager.h"
#include "Engine/UI/Text.h"
#include "Game/CoreKernel/Helpers/HelperEvent.h"
#include "Game/CoreKernel/Helpers/HelpersManager.h"

namespace Game::CoreKernel::Helpers {

void UnlockBoosterWindow::SetViews(const Views& views) {
    _headerText = views.header;
    _unlockHeaderText = views.unlockHeader;
    _descriptionText = views.description;
    _boosterContainer = views.boosterContainer;
    _amountText = views.amountText;
}

void UnlockBoosterWindow::Inject(Engine::Container::Injector& injector) {
    Window::Inject(injector);
    _helpersManager = injector.Get<HelpersManager>();
    // Optional, unlike the manager above: without a dispatcher the window still shows and grants
    // but sends no event.
    _dispatcher = injector.TryGet<Core::Events::EventDispatcher>();
}

Engine::Tasks::Task<> UnlockBoosterWindow::ShowInitiation(Engine::Tasks::CancellationToken token) {
    // Holds the window alive across the awaits below, so members are reached through self.
    auto self = SharedFromThis<UnlockBoosterWindow>();
    co_await Window::ShowInitiation(token);
    auto model = self->Model();
    if (!model || !model->Config()) co_return;
    if (auto header = self->_headerText.lock()) header->UpdateKey(model->HeaderKey());
    if (auto description = self->_descriptionText.lock()) description->UpdateKey(model->DescriptionKey());
    if (auto top = self->_unlockHeaderText.lock()) top->UpdateKey(model->HeaderUnlockKey());
    // An amount of 5 reads "x5"; without an unlock reward the label keeps the text it had.
    if (auto amount = self->_amountText.lock(); amount && model->Config()->UnlockReward())
        amount->SetText(fmt::format("x{0}", model->Config()->UnlockReward()->Amount()));

    // A repeated showing may still hold an icon. Its anchor goes first, since UnregisterAnchor
    // needs the icon's transform; an instance the instantiator does not take back is destroyed
    // directly.
    if (self->_iconObject) {
        self->UnregisterAnchor();
        auto previous = std::move(self->_iconObject);
        self->_iconObject.reset();
        if (!Core::Common::AssetInstantiator::Shared()->ReleaseInstance(previous))
            Engine::Scene::Destroy(previous);
    }
    if (auto parent = self->_boosterContainer.lock();
        parent && Core::Common::AssetReferenceExtensions::IsReferenceValid(model->IconTemplate())) {
        auto transform = parent->GetTransform();
        self->_iconObject = co_await Core::Common::AssetInstantiator::Shared()->InstantiateAsync(
            Core::Common::AssetKey(model->IconTemplate()), transform, transform->Position(),
            transform->Rotation());
    }
    // For a GUID of "ab12" the id offered is "pack_ab12". The id VerifyId returns is what gets
    // stored, so that unregistering later uses the same one; no id means no anchor.
    if (self->_iconObject && model->Item().HasGuid() && !model->Item().AssetGUID().empty()) {
        if (const auto id = Core::UI::AnchorManager::VerifyId(AnchorPrefix + model->Item().AssetGUID())) {
            self->_anchor = *id;
            Core::UI::AnchorManager::Register(self->_anchor, self->_iconObject->GetTransform());
        }
    }
    // Sent last, once the icon and its anchor are in place for listeners.
    if (self->_dispatcher)
        self->_dispatcher->Dispatch(HelperEvent(HelperEvent::SHOW_UNLOCK_WINDOW, model->Config()));
}

void UnlockBoosterWindow::OnGetClicked() {
    Hide().Forget();
}

Engine::Tasks::Task<> UnlockBoosterWindow::HideInitiation(Engine::Tasks::CancellationToken token) {
    // The supply flies from the icon, so it is granted while the anchor is still there.
    auto model = Model();
    // The flag is set before the call, so a second hide, even one started from within
    // UnlockHelper, grants nothing more.
    if (!_granted && model && _helpersManager) {
        _granted = true;
        _helpersManager->UnlockHelper(model->Item(), TransactionSource);
    }
    UnregisterAnchor();
    return Window::HideInitiation(std::move(token));
}

void UnlockBoosterWindow::OnDestroyed() {
    UnregisterAnchor();
    if (_iconObject) Core::Common::AssetInstantiator::Shared()->ReleaseInstance(_iconObject);
    _iconObject.reset();
}

// May be called repeatedly: an empty id means nothing is registered. It must run before
// _iconObject is reset, because the transform is part of the unregistration.
void UnlockBoosterWindow::UnregisterAnchor() {
    if (_anchor.empty()) return;
    if (_iconObject) Core::UI::AnchorManager::Unregister(_anchor, _iconObject->GetTransform());
    _anchor.clear();
}

}  // namespace Game::CoreKernel::Helpers
