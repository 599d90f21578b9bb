/*
 * Answers a tap on the tab with a timed text tooltip and turns the switch down. Show and Hide both
 * finish synchronously: they fill the task with a completed one and give their verdict in the
 * return value.
 */
#include "Game/JourneyMeta/ComingSwitchButton.h"

#include "Core/UI/Tooltips/TooltipController.h"
#include "Core/UI/Tooltips/TooltipModel.h"
#include "Core/UI/Tooltips/TooltipParameters.h"
#include "Core/UI/Windows/WindowManager.h"
#include "Engine/Container/Injector.h"
#include "Engine/Scene/Transform.h"

namespace Game::JourneyMeta {

void ComingSwitchButton::Inject(Engine::Container::Injector& injector) {
    AbstractSwitchButton::Inject(injector);
    _windowManager = injector.TryGet<Core::UI::WindowManager>();
    _tooltipController = injector.TryGet<Core::UI::TooltipController>();
}

bool ComingSwitchButton::Show(Engine::Tasks::Task<>& task) {
    auto anchor = _tooltipAnchor.lock();
    // An anchor that was never set, or has since been destroyed, locks to null; the button's own
    // transform then takes its place.
    if (!anchor) anchor = GetTransform();
    // The controller is an optional dependency; without it the tap is still refused, just without
    // a tooltip.
    if (_tooltipController) {
        Core::UI::TooltipParameters parameters(anchor, Core::UI::TooltipPosition::Above, TooltipWidth, 0,
                                               TooltipSeconds);
        _tooltipController->Show(
            Core::UI::TooltipModel::CreateTextTooltip(std::move(parameters), ComingSoonKey));
    }
    task = Engine::Tasks::CompletedTask();
    return false;
}

bool ComingSwitchButton::Hide(Engine::Tasks::Task<>& task) {
    task = Engine::Tasks::CompletedTask();
    return true;
}

}  // namespace Game::JourneyMeta
