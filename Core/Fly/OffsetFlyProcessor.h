#pragma once

#include <utility>

#include "Core/Common/Base/RangeFloat.h"
#include "Core/Fly/LerpFlyProcessor.h"

namespace Core::Fly {

// Flies the projectile to a random point near the leg's start (following the start if it
// moves), scattering a batch around it; the flight's own target is ignored by this leg.
class OffsetFlyProcessor final : public LerpFlyProcessor {
public:
    OffsetFlyProcessor() = default;
    OffsetFlyProcessor(Core::Lerp::LerpAnimation animation, Core::Common::RangeFloat delay, bool fixedDelay,
                       Core::Common::RangeFloat rangeX, Core::Common::RangeFloat rangeY)
        : LerpFlyProcessor(std::move(animation), std::move(delay), fixedDelay),
          _rangeX(std::move(rangeX)),
          _rangeY(std::move(rangeY)) {}

    template <class V>
    void Describe(V& v) {
        LerpFlyProcessor::Describe(v);
        v("RangeX", _rangeX);
        v("RangeY", _rangeY);
    }

    // Returns the point it flew to.
    Engine::Tasks::Task<TargetPtr> Play(std::shared_ptr<Engine::Scene::GameObject> instance, TargetPtr from,
                                        TargetPtr to, int index,
                                        Engine::Tasks::CancellationToken token) override;

private:
    Core::Common::RangeFloat _rangeX;
    Core::Common::RangeFloat _rangeY;
};

}  // namespace Core::Fly
