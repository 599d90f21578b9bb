#include "Core/UI/TooltipContentText.h"

#include "Core/Localization/LocalizationModule.h"

namespace Core::UI {

// NOLINTNEXTLINE(performance-unnecessary-value-param): overrides are coroutines that keep the token
Engine::Tasks::Task<> TooltipContentText::OnInitialize(Engine::Tasks::CancellationToken) {
    auto text = _text.lock();
    if (text && Injection()) text->UpdateKey(Injection()->Text());
    return Engine::Tasks::CompletedTask();
}

}  // namespace Core::UI
