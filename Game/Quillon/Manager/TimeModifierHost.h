#pragma once

#include <functional>
#include <memory>

#include "Game/Quillon/Manager/ITimeModifier.h"
#include "Game/Quillon/Manager/TimeModifierList.h"

namespace Game::Quillon {

// Where a booster controller adds and removes itself as a time modifier of the level
// tick: the gameplay's list in a level.
struct TimeModifierHost {
    std::function<void(std::shared_ptr<ITimeModifier>)> Add;
    std::function<void(const ITimeModifier*)> Remove;

    // Any owner with AddTimeModifier and RemoveTimeModifier, held weakly: the gameplay
    // owns its controllers, not the other way round.
    template <class TOwner>
    static TimeModifierHost Of(const std::shared_ptr<TOwner>& owner) {
        std::weak_ptr<TOwner> weak = owner;
        return {[weak](std::shared_ptr<ITimeModifier> modifier) {
                    if (auto held = weak.lock()) held->AddTimeModifier(std::move(modifier));
                },
                [weak](const ITimeModifier* modifier) {
                    if (auto held = weak.lock()) held->RemoveTimeModifier(modifier);
                }};
    }
    // A list that outlives the host (tests).
    static TimeModifierHost Of(TimeModifierList& list) {
        return {[&list](std::shared_ptr<ITimeModifier> modifier) { list.Add(std::move(modifier)); },
                [&list](const ITimeModifier* modifier) { list.Remove(modifier); }};
    }
};

}  // namespace Game::Quillon
