/*
 * Registers the component with the localization manager and calls Validate when the reading
 * direction flips.
 */
#include "Core/UI/Layout/RTLComponent.h"

#include "Engine/Container/Injector.h"

namespace Core::UI {

using Core::Interface::Localization::ILocalizationManager;
using Core::Interface::Localization::Locale;

void RTLComponent::Inject(Engine::Container::Injector& injector) {
    SetLocalizationManager(injector.TryGet<ILocalizationManager>());
}

void RTLComponent::SetLocalizationManager(std::shared_ptr<ILocalizationManager> manager) {
    if (_manager == manager) return;
    auto self = SharedFromThis<RTLComponent>();
    if (_manager) _manager->RemoveLocalizable(self);
    _manager = std::move(manager);
    if (_manager) _manager->AddLocalizable(self);
    Localize();
}

void RTLComponent::Localize() {
    if (!_manager) return;
    const bool rtl = _manager->Locale() == Locale::AR;
    // Validate must run only on a real change: one that reverses its children, as RTLChildOrder
    // does, would undo itself on a second call.
    if (rtl == _rtl) return;
    _rtl = rtl;
    Validate(rtl);
}

void RTLComponent::OnDestroy() {
    // The move empties `_manager` first, so a Localize during removal does nothing.
    if (auto manager = std::move(_manager)) manager->RemoveLocalizable(SharedFromThis<RTLComponent>());
}

}  // namespace Core::UI
