#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "Game/Quillon/Manager/ITimeModifier.h"

namespace Game::Quillon {

// The time modifiers the level tick applies, in the order they were added.
class TimeModifierList {
public:
    void Add(std::shared_ptr<ITimeModifier> modifier) { _modifiers.push_back(std::move(modifier)); }
    // Removes the first occurrence of that very modifier.
    void Remove(const ITimeModifier* modifier) {
        auto it = std::find_if(_modifiers.begin(), _modifiers.end(),
                               [modifier](const auto& held) { return held.get() == modifier; });
        if (it != _modifiers.end()) _modifiers.erase(it);
    }
    bool Contains(const ITimeModifier* modifier) const {
        return std::any_of(_modifiers.begin(), _modifiers.end(),
                           [modifier](const auto& held) { return held.get() == modifier; });
    }
    std::size_t Count() const { return _modifiers.size(); }

    // The product of the scales of every modifier that applies; 1 when none does.
    float ScaleFor(const Game::Interface::Quillon::ICellMechanic& mechanic) const {
        float scale = 1.f;
        for (const auto& modifier : _modifiers) {
            if (modifier->CanApply(mechanic)) scale *= modifier->TimeScale();
        }
        return scale;
    }

private:
    std::vector<std::shared_ptr<ITimeModifier>> _modifiers;
};

}  // namespace Game::Quillon
