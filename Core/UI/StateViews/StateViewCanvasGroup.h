/*
 * Describes a canvas group's look per state, for the base view to choose from.
 */
#pragma once

#include "Core/UI/StateViews/StateView.h"
#include "Engine/UI/Canvas.h"

namespace Core::UI {

class StateViewCanvasGroupData : public StateViewData {
public:
    // The defaults give a fully opaque group that takes input, so an unlisted state shows the
    // group unless the default entry is changed.
    float Alpha = 1.f;
    bool Interactable = true;
    bool BlocksRaycasts = true;
    bool IgnoreParentGroups = false;
};

// Sets a canvas group's alpha, interactable, blocks-raycasts and ignore-parent-groups.
class StateViewCanvasGroup final : public StateView<Engine::UI::CanvasGroup, StateViewCanvasGroupData> {
protected:
    void Apply(Engine::UI::CanvasGroup& target, const StateViewCanvasGroupData& data) override;
};

}  // namespace Core::UI
