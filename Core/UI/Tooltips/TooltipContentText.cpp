/*
 * Hands the injection's text to the label at initialization, and does nothing when either of them
 * is missing.
 */
#include "Core/UI/Tooltips/TooltipContentText.h"

#include "Core/Localization/LocalizationModule.h"

namespace Core::UI {

Engine::Tasks::Task<> TooltipContentText::OnInitialize(Engine::Tasks::CancellationToken) {
    auto text = _text.lock();
    if (text && Injection()) text->UpdateKey(Injection()->Text());
    return Engine::Tasks::CompletedTask();
}

}  // namespace Core::UI
