#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Game/Advisor/AdvisorModel.h"
#include "Game/Advisor/AnimationTarget.h"

namespace Game::Advisor {

// An arrow that points at a named anchor of the interface (or a target), rotated, and may
// follow it.
class ArrowAdvisorModel final : public AdvisorModel {
public:
    static constexpr const char* Address = "Game/Advisor/Arrow";

    ArrowAdvisorModel(std::string anchor, float rotation, bool follow)
        : AdvisorModel(Address), _anchor(std::move(anchor)), _rotation(rotation), _follow(follow) {}
    ArrowAdvisorModel(std::shared_ptr<IAnimationTarget> target, float rotation, bool follow)
        : AdvisorModel(Address), _rotation(rotation), _follow(follow), _target(std::move(target)) {}

    const std::string& Anchor() const { return _anchor; }
    float Rotation() const { return _rotation; }
    bool Follow() const { return _follow; }
    const std::shared_ptr<IAnimationTarget>& Target() const { return _target; }
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value) { _overrideSorting = value; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int value) { _sortingOrder = value; }

    // The anchor (a prefix match, else the "default" anchor) read live; otherwise Target,
    // which may be null.
    std::shared_ptr<IAnimationTarget> GetTarget() const;

private:
    std::string _anchor;
    float _rotation = 0.f;
    bool _follow = false;
    std::shared_ptr<IAnimationTarget> _target;
    bool _overrideSorting = false;
    int _sortingOrder = 0;
};

}  // namespace Game::Advisor
