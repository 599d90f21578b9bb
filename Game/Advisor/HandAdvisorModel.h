/*
 * Carries what a hand pointer's view needs: the shared target it is placed on, plus the sorting
 * its canvas takes. The setters only store values, so a caller fills them in before showing the
 * model.
 */
#pragma once

#include <memory>
#include <utility>

#include "Game/Advisor/AdvisorModel.h"
#include "Game/Advisor/AnimationTarget.h"

namespace Game::Advisor {

// A hand that taps on a target, placed once.
class HandAdvisorModel final : public AdvisorModel {
public:
    static constexpr const char* Address = "Game/Advisor/Hand";

    explicit HandAdvisorModel(std::shared_ptr<IAnimationTarget> target)
        : AdvisorModel(Address), _target(std::move(target)) {}

    const std::shared_ptr<IAnimationTarget>& Target() const { return _target; }
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value) { _overrideSorting = value; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int value) { _sortingOrder = value; }

private:
    std::shared_ptr<IAnimationTarget> _target;
    // The two sorting values are independent: setting an order does not turn the override on.
    bool _overrideSorting = false;
    int _sortingOrder = 0;
};

}  // namespace Game::Advisor
