/*
 * Owns the current HUD and counts the requests to show it. CreateHUD has to finish before Show or
 * Hide has any effect, since both return at once without a HUD. RemoveHUD hands the view back to
 * the UI manager.
 */
#include "Core/UI/Hud/HUDManager.h"

#include "Core/Interface/UI/IUIManager.h"
#include "Core/UI/Hud/HUD.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"

namespace Core::UI {

using Core::Interface::UI::IUIComponent;
using Core::Interface::UI::IUIManager;
using Engine::Tasks::Task;

void HUDManager::Inject(Engine::Container::Injector& injector) {
    _uiManager = injector.TryGet<IUIManager>();
}

Task<> HUDManager::CreateHUD(const std::type_info& hudType, std::string templateGuid) {
    auto self = shared_from_this();
    if (self->_hud) {
        Engine::Log::Error("HUD is already exists!");
        co_return;
    }
    auto manager = self->_uiManager;
    if (!manager || templateGuid.empty()) co_return;
    // The state names its HUD class; any HUD view is taken, the single instances by that class.
    const IUIManager::ViewType type{
        hudType, [](const IUIComponent& view) { return dynamic_cast<const HUD*>(&view) != nullptr; }};
    // The default token means that nothing here can cancel the spawn.
    auto view =
        co_await manager->CreateUI(type, std::move(templateGuid), Core::Interface::UI::UILayer::UI, {});
    // A second CreateHUD may have finished first; that one stays.
    if (self->_hud) {
        if (view) manager->RemoveUI(view);
        Engine::Log::Error("HUD is already exists!");
        co_return;
    }
    self->_hud = std::dynamic_pointer_cast<HUD>(view);
    // A new HUD starts at zero, so Shows left over from the previous one do not carry over.
    self->_hudVisibility = 0;
}

Task<> HUDManager::Show() {
    auto self = shared_from_this();
    auto hud = self->_hud;
    if (!hud) co_return;
    // Two Shows take the count from 0 to 2, and only the first plays the animation.
    if (self->_hudVisibility++ == 0) co_await hud->Show();
}

Task<> HUDManager::Hide() {
    auto self = shared_from_this();
    auto hud = self->_hud;
    if (!hud || self->_hudVisibility == 0) co_return;
    // From 2, the first Hide just lowers the count; the second sees 1 and hides.
    if (self->_hudVisibility-- == 1) co_await hud->Hide();
}

void HUDManager::RemoveHUD() {
    // The member is emptied before the view is removed, so code called during removal finds no
    // HUD.
    auto hud = std::move(_hud);
    _hud = nullptr;
    if (hud && _uiManager) _uiManager->RemoveUI(hud);
}

}  // namespace Core::UI
