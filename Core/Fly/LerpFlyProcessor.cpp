/*
 * Runs one leg of a flight as a single lerp animation. Play waits for PlayLeg and then hands back
 * its own target as the start of the next leg. PlayLeg builds a new animator for each call, so
 * flights that share the processor do not share an animator.
 */
#include "Core/Fly/LerpFlyProcessor.h"

#include <exception>
#include <utility>

#include "Core/Lerp/LerpAnimator.h"
#include "Core/Lerp/LerpAnimatorData.h"

namespace Core::Fly {

using Engine::Tasks::CancellationToken;
using Engine::Tasks::Task;

Task<IFlyProcessor::TargetPtr> LerpFlyProcessor::Play(std::shared_ptr<Engine::Scene::GameObject> instance,
                                                      TargetPtr from, TargetPtr to, int index,
                                                      CancellationToken token) {
    co_await PlayLeg(instance, from, to, index, token);
    co_return to;
}

Task<> LerpFlyProcessor::PlayLeg(std::shared_ptr<Engine::Scene::GameObject> instance, TargetPtr from,
                                 TargetPtr to, int index, CancellationToken token) const {
    // Everything the leg needs is taken before the first suspension: the processor itself
    // may be dropped with its animation while flights run.
    auto animator = std::make_shared<Core::Lerp::LerpAnimator>();
    animator->SetAnimation(_animation);
    // Drawn anew at each call. A draw of 0.1 gives index 3 a delay of 0.3 and index 0 none; with
    // FixedDelay the index plays no part.
    float delay = _fixedDelay ? _delay.Random() : _delay.Random() * static_cast<float>(index);
    Core::Lerp::LerpAnimatorData data(instance->GetTransform(), std::move(from), std::move(to), delay);
    std::exception_ptr error;
    try {
        co_await animator->Play(std::move(data), false, token);
    } catch (...) {
        // Kept for later so that Dispose runs on both paths, before the caller sees the failure.
        error = std::current_exception();
    }
    animator->Dispose();
    if (error) std::rethrow_exception(error);
}

}  // namespace Core::Fly
