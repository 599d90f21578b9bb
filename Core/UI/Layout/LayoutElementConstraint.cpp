/*
 * Caps an object's preferred size while leaving the choice of that size to its other layout
 * sources. Refresh asks OthersPreferred about each axis that has a maximum and answers with the
 * smaller of the two.
 */
#include "Core/UI/Layout/LayoutElementConstraint.h"

#include <algorithm>
#include <climits>

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Text.h"

namespace Core::UI {

LayoutElementConstraint::LayoutElementConstraint() {
    SetLayoutPriority(INT_MAX);
}

float LayoutElementConstraint::OthersPreferred(int axis) const {
    int bestPriority = INT_MIN;
    float best = -1.f;
    auto consider = [&](float value, int priority) {
        if (value < 0.f) return;
        // A higher priority wins even with a smaller value: 200 at priority 0, then 120 and 150 at
        // priority 1, gives 150.
        if (priority > bestPriority) {
            bestPriority = priority;
            best = value;
        } else if (priority == bestPriority) {
            best = std::max(best, value);
        }
    };
    for (auto& element : Owner().GetComponents<Engine::UI::LayoutElement>()) {
        // Leaving itself out keeps its own last capped answer from feeding back into the next one.
        if (element.get() == this || !element->IsActiveAndEnabled()) continue;
        consider(axis == 0 ? element->PreferredWidth() : element->PreferredHeight(),
                 element->LayoutPriority());
    }
    // Groups and labels answer at the lowest priority, as the layout system's own sources.
    if (auto group = Owner().GetComponent<Engine::UI::LayoutGroup>(); group && group->IsActiveAndEnabled())
        consider(group->Preferred(axis), 0);
    // A text's height depends on how it wraps, so it is asked for at the rect's current width.
    if (auto text = Owner().GetComponent<Engine::UI::Text>(); text && text->IsActiveAndEnabled()) {
        const auto rect = Owner().GetRectTransform();
        consider(axis == 0 ? text->PreferredSize().x : text->PreferredHeightFor(rect ? rect->Width() : 0.f),
                 0);
    } else if (auto graphic = Owner().GetComponent<Engine::UI::Graphic>();
               graphic && graphic->IsActiveAndEnabled()) {
        const auto size = graphic->PreferredSize();
        consider(axis == 0 ? size.x : size.y, 0);
    }
    return best < 0.f ? 0.f : best;
}

void LayoutElementConstraint::Refresh() {
    SetMinWidth(-1.f);
    SetMinHeight(-1.f);
    SetFlexibleWidth(-1.f);
    SetFlexibleHeight(-1.f);
    // A maximum of 300 turns a wish for 420 into 300 and leaves 180 as it is.
    SetPreferredWidth(maxWidth <= 0.f ? -1.f : std::min(maxWidth, OthersPreferred(0)));
    SetPreferredHeight(maxHeight <= 0.f ? -1.f : std::min(maxHeight, OthersPreferred(1)));
}

}  // namespace Core::UI
