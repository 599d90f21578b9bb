/*
 * Writes all four settings on each apply, so none of them lingers from the previous state's look.
 */
#include "Core/UI/StateViews/StateViewCanvasGroup.h"

namespace Core::UI {

void StateViewCanvasGroup::Apply(Engine::UI::CanvasGroup& target, const StateViewCanvasGroupData& data) {
    target.SetAlpha(data.Alpha);
    target.SetInteractable(data.Interactable);
    target.SetBlocksRaycasts(data.BlocksRaycasts);
    target.SetIgnoreParentGroups(data.IgnoreParentGroups);
}

}  // namespace Core::UI
