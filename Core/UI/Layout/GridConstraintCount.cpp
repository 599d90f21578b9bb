/*
 * Replaces a grid's constraint count and passes its current constraint back unchanged.
 */
#include "Core/UI/Layout/GridConstraintCount.h"

#include "Engine/UI/Layout.h"

namespace Core::UI {

void GridConstraintCount::Apply(Engine::UI::GridLayoutGroup& grid) {
    grid.SetConstraint(grid.Constraint(), _constraintCount);
}

}  // namespace Core::UI
