#pragma once

#include "Engine/UI/Layout.h"

namespace Core::UI {

// A preferred size capped by a maximum: it answers for its object with the highest layout
// priority, taking the preferred size the object's other layout sources ask for and
// capping it at maxWidth / maxHeight (0 or less: no answer on that axis). It must be the
// object's first layout element, since layout reads that one. Refreshed every frame
// before layout runs.
class LayoutElementConstraint final : public Engine::UI::LayoutElement {
public:
    LayoutElementConstraint();

    float maxWidth = 0.f;
    float maxHeight = 0.f;

    // Recomputes the answers from the other sources.
    void Refresh();
    // The preferred size the object's other sources give on an axis (0 width, 1 height):
    // the largest value among those of the highest priority; 0 when none gives one.
    float OthersPreferred(int axis) const;

protected:
    void LateUpdate() override { Refresh(); }
};

}  // namespace Core::UI
