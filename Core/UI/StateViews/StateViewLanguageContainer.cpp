/*
 * Turns the current locale into a state name at injection and passes it to the base container,
 * which applies it to its views.
 */
#include "Core/UI/StateViews/StateViewLanguageContainer.h"

#include <string>

#include "Core/Interface/Localization/ILocalizationManager.h"
#include "Core/Interface/Localization/Locale.h"
#include "Engine/Container/Injector.h"

namespace Core::UI {

void StateViewLanguageContainer::Inject(Engine::Container::Injector& injector) {
    _localizationManager = injector.TryGet<Core::Interface::Localization::ILocalizationManager>();
    SetState();
}

void StateViewLanguageContainer::SetState() {
    // Null before injection too, so an early call also ends in "EN".
    if (!_localizationManager) {
        SetState("EN");
        return;
    }
    SetState(std::string(Core::Interface::Localization::LocaleName(_localizationManager->Locale())));
}

}  // namespace Core::UI
