#include "Core/UI/Tooltips/TooltipContentButton.h"

#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/Base/ClickHandler.h"

namespace Core::UI {

Engine::Tasks::Task<> TooltipContentButton::OnInitialize(Engine::Tasks::CancellationToken) {
    auto injection = Injection();
    if (!injection) return Engine::Tasks::CompletedTask();
    if (auto label = _label.lock()) label->UpdateKey(injection->Text());
    if (auto handler = _clickHandler.lock()) {
        // A copy: the tap may hide the tooltip and with it this module and its injection.
        handler->OnClick = [callback = injection->Callback()] {
            if (callback) callback();
        };
    }
    return Engine::Tasks::CompletedTask();
}

}  // namespace Core::UI
