/*
 * Plays a leg to a point at a random offset from the leg's start and returns that point, so the
 * next leg begins where this one ended.
 */
#include "Core/Fly/OffsetFlyProcessor.h"

#include "Core/Lerp/AnimationTargetFunc.h"

namespace Core::Fly {

using Engine::Scene::Vec2;
using Engine::Scene::Vec3;
using Engine::Tasks::CancellationToken;
using Engine::Tasks::Task;

Task<IFlyProcessor::TargetPtr> OffsetFlyProcessor::Play(std::shared_ptr<Engine::Scene::GameObject> instance,
                                                        TargetPtr from, TargetPtr to, int index,
                                                        CancellationToken token) {
    (void)to;
    // Drawn once, outside the lambda; a draw at each read would make the target jump during the
    // leg.
    float x = _rangeX.Random();
    float y = _rangeY.Random();
    TargetPtr point = std::make_shared<Core::Lerp::AnimationTargetFunc>([from, x, y] {
        Vec2 p = from->Position();
        // A start at (10, 20) with offsets 3 and -5 gives (13, 15, 0).
        return Vec3{p.x + x, p.y + y, 0.f};
    });
    co_await PlayLeg(instance, from, point, index, token);
    co_return point;
}

}  // namespace Core::Fly
