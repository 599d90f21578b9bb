/*
 * Chooses what the arrow aims at: a found anchor wins over the explicit target.
 */
#include "Game/Advisor/ArrowAdvisorModel.h"

#include "Core/UI/Layout/AnchorManager.h"

namespace Game::Advisor {

std::shared_ptr<IAnimationTarget> ArrowAdvisorModel::GetTarget() const {
    Core::UI::AnchorManager::TransformPtr transform;
    // An empty name skips the lookup, so a model built from a target never ends up on a fallback
    // anchor.
    if (!_anchor.empty() && Core::UI::AnchorManager::TryGetAnchor(_anchor, transform) && transform)
        return std::make_shared<AnimationTargetTransform>(transform, true);
    return _target;
}

}  // namespace Game::Advisor
