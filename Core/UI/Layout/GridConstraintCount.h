#pragma once

#include "Core/UI/Layout/IGridLayoutModifier.h"

namespace Core::UI {

// Sets the grid's constraint count, keeping its kind of constraint.
class GridConstraintCount final : public IGridLayoutModifier {
public:
    GridConstraintCount() = default;
    explicit GridConstraintCount(int constraintCount) : _constraintCount(constraintCount) {}

    void Apply(Engine::UI::GridLayoutGroup& grid) override;

private:
    int _constraintCount = 1;
};

}  // namespace Core::UI
