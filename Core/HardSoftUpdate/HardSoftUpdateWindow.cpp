/*
 * Runs the update window: adapts the template to the model, blocks every way of dismissing a hard
 * prompt, opens the store and reports each step through the manager. Manager and store
 * configuration are optional; without them the tracking or the store link is skipped.
 */
#include "Core/HardSoftUpdate/HardSoftUpdateWindow.h"

#include "Core/Common/Device/StoreConfig.h"
#include "Core/HardSoftUpdate/HardSoftUpdateManager.h"
#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/Base/ClickHandler.h"
#include "Engine/Device/UrlOpener.h"

namespace Core::HardSoftUpdate {

void HardSoftUpdateWindow::Inject(Engine::Container::Injector& injector) {
    Window::Inject(injector);
    Set(injector.TryGet<HardSoftUpdateManager>(), injector.TryGet<Core::Common::StoreConfig>());
}

// A missing model counts as hard, so the window then cannot be dismissed by the player.
bool HardSoftUpdateWindow::Hard() const {
    auto model = Model();
    return !model || model->Hard();
}

Engine::Tasks::Task<> HardSoftUpdateWindow::ShowInitiation(Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<HardSoftUpdateWindow>();
    // Done before the base starts showing, so the close cross and text already fit the model.
    if (auto close = Close()) close->GetGameObject()->SetActive(!Hard());
    if (auto model = Model(); model && _text) _text->UpdateKey(model->Locale());
    co_await Window::ShowInitiation(token);
}

Engine::Tasks::Task<> HardSoftUpdateWindow::ShowCompletion(Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<HardSoftUpdateWindow>();
    co_await Window::ShowCompletion(token);
    // Logged only after the base has finished showing; update_hide is logged before hiding starts.
    if (_manager) _manager->Track("update_show");
}

Engine::Tasks::Task<> HardSoftUpdateWindow::HideInitiation(Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<HardSoftUpdateWindow>();
    if (_manager) _manager->Track("update_hide");
    co_await Window::HideInitiation(token);
}

// Does not hide the window, so a hard prompt still blocks the game when the player returns from
// the store.
void HardSoftUpdateWindow::GoToStore() {
    if (_manager) _manager->Track("update_goto");
    if (_store) Engine::Device::UrlOpener::Open(_store->GetStoreURL());
}

// This and the two handlers below swallow the input for a hard prompt. Hiding the cross alone
// would not be enough, since back and the veil also reach the base.
void HardSoftUpdateWindow::OnBackButton() {
    if (!Hard()) Window::OnBackButton();
}

void HardSoftUpdateWindow::OnVeilClick() {
    if (!Hard()) Window::OnVeilClick();
}

void HardSoftUpdateWindow::OnCloseClick() {
    if (!Hard()) Window::OnCloseClick();
}

}  // namespace Core::HardSoftUpdate
