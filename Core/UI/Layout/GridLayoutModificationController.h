#pragma once

#include <memory>
#include <vector>

#include "Core/UI/Layout/IGridLayoutModifier.h"
#include "Engine/Scene/Component.h"

namespace Engine::UI {
class GridLayoutGroup;
}

namespace Core::UI {

enum class ComparisonOperator {
    Equal = 0,
    NotEqual = 1,
    Less = 2,
    LessOrEqual = 3,
    Greater = 4,
    GreaterOrEqual = 5,
    Modulo = 6,
    InRange = 7,
};

// Grid settings by element count: the first entry whose condition holds for the count
// applies its modifiers, the fallback ones apply when none holds or it has none.
class GridLayoutModificationController final : public Engine::Scene::Component {
public:
    struct ModificationData {
        ComparisonOperator Operator = ComparisonOperator::Equal;
        int Value = 0;
        int Value2 = 0;  // upper bound (included) of InRange
        std::vector<std::shared_ptr<IGridLayoutModifier>> Modifiers;
    };

    void SetGrid(std::shared_ptr<Engine::UI::GridLayoutGroup> grid) { _gridLayoutGroup = std::move(grid); }
    void SetModifications(std::vector<ModificationData> modifications) {
        _modifications = std::move(modifications);
    }
    void SetFallbackModifiers(std::vector<std::shared_ptr<IGridLayoutModifier>> modifiers) {
        _fallbackModifiers = std::move(modifiers);
    }

    void Apply(int count);

    static bool Matches(const ModificationData& data, int count);

protected:
    // The grid is usually on this object: holding it past destruction would keep the object.
    void OnDestroy() override { _gridLayoutGroup.reset(); }

private:
    std::shared_ptr<Engine::UI::GridLayoutGroup> _gridLayoutGroup;
    std::vector<ModificationData> _modifications;
    std::vector<std::shared_ptr<IGridLayoutModifier>> _fallbackModifiers;
};

}  // namespace Core::UI
