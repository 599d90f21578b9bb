/*
 * Picks a set of grid modifiers by element count and runs it on the grid. Apply tests the entries
 * in order with Matches, turns to the fallback set if that finds nothing to run, then applies the
 * modifiers one after another, so a later one can override an earlier one.
 */
#include "Core/UI/Layout/GridLayoutModificationController.h"

#include "Engine/UI/Layout.h"

namespace Core::UI {

bool GridLayoutModificationController::Matches(const ModificationData& data, int count) {
    switch (data.Operator) {
        case ComparisonOperator::Equal:
            return count == data.Value;
        case ComparisonOperator::NotEqual:
            return count != data.Value;
        case ComparisonOperator::Less:
            return count < data.Value;
        case ComparisonOperator::LessOrEqual:
            return count <= data.Value;
        case ComparisonOperator::Greater:
            return count > data.Value;
        case ComparisonOperator::GreaterOrEqual:
            return count >= data.Value;
        case ComparisonOperator::Modulo:
            // A divisor of 0 would divide by zero: only a count of 0 is a multiple of it.
            return data.Value == 0 ? count == 0 : count % data.Value == 0;
        case ComparisonOperator::InRange:
            return data.Value <= count && count <= data.Value2;
    }
    // Reached only with an operator value outside the enum, which matches no count.
    return false;
}

void GridLayoutModificationController::Apply(int count) {
    const std::vector<std::shared_ptr<IGridLayoutModifier>>* modifiers = nullptr;
    // Order decides between overlapping conditions: with LessOrEqual 4 before Modulo 2, a count of
    // 4 takes the first and 6 the second.
    for (const auto& data : _modifications) {
        if (Matches(data, count)) {
            modifiers = &data.Modifiers;
            break;
        }
    }
    if (modifiers == nullptr || modifiers->empty()) modifiers = &_fallbackModifiers;
    if (!Engine::Scene::IsAlive(_gridLayoutGroup)) return;
    for (const auto& modifier : *modifiers)
        if (modifier) modifier->Apply(*_gridLayoutGroup);
}

}  // namespace Core::UI
