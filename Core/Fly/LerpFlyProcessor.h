#pragma once

#include <memory>
#include <utility>

#include "Core/Common/Base/RangeFloat.h"
#include "Core/Fly/IFlyProcessor.h"
#include "Core/Lerp/LerpAnimation.h"

namespace Core::Fly {

// Flies the projectile from the leg's start to the flight's target with one lerp animation,
// after a delay of a draw from Delay, times the index unless FixedDelay, so that a batch
// leaves one after the other.
class LerpFlyProcessor : public IFlyProcessor {
public:
    LerpFlyProcessor() = default;
    LerpFlyProcessor(Core::Lerp::LerpAnimation animation, Core::Common::RangeFloat delay,
                     bool fixedDelay = false)
        : _animation(std::move(animation)), _fixedDelay(fixedDelay), _delay(std::move(delay)) {}

    bool Active() const override { return _active; }
    void SetActive(bool active) { _active = active; }
    const Core::Lerp::LerpAnimation& Animation() const { return _animation; }
    bool FixedDelay() const { return _fixedDelay; }
    const Core::Common::RangeFloat& Delay() const { return _delay; }

    template <class V>
    void Describe(V& v) {
        v("Active", _active);
        v("Animation", _animation);
        v("FixedDelay", _fixedDelay);
        v("Delay", _delay);
    }

    Engine::Tasks::Task<TargetPtr> Play(std::shared_ptr<Engine::Scene::GameObject> instance, TargetPtr from,
                                        TargetPtr to, int index,
                                        Engine::Tasks::CancellationToken token) override;

protected:
    // One leg to `to`; the animator is disposed whether the leg ends or fails.
    Engine::Tasks::Task<> PlayLeg(std::shared_ptr<Engine::Scene::GameObject> instance, TargetPtr from,
                                  TargetPtr to, int index, Engine::Tasks::CancellationToken token) const;

private:
    bool _active = true;
    Core::Lerp::LerpAnimation _animation;
    bool _fixedDelay = false;
    Core::Common::RangeFloat _delay;
};

}  // namespace Core::Fly
