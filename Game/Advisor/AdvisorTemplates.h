#pragma once

#include <memory>

namespace Engine::Animation {
class SkeletonData;
}

namespace Game::Advisor {

// The pointer templates, built in code in the look of the game: a flat white hand with a
// violet rim on the skeletal stand-in, and an arrow of the same colours.
class AdvisorTemplates {
public:
    AdvisorTemplates() = delete;

    // Registers the hand, arrow, tap and drag pointers under their models' addresses (again
    // after a reset).
    static void Register();
    // The hand's animations "start", "push", "drag" and "end" with their lengths.
    static std::shared_ptr<const Engine::Animation::SkeletonData> HandSkeleton();
};

}  // namespace Game::Advisor
