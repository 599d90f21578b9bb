/*
 * Moves several nodes at once with the same animation settings. The Play overloads end in the one
 * taking a list, which builds a sequence per entry, puts them all into one group and awaits that.
 * Groups are remembered in _sequences for Stop and Kill.
 */
#include "Core/Lerp/SequenceAnimator.h"

#include <utility>

#include "Engine/Log/Log.h"
#include "Engine/Random/Random.h"
#include "Engine/Scene/Object.h"
#include "Engine/Tween/Tweens.h"

namespace Core::Lerp {

using Engine::Tasks::CancellationToken;
using Engine::Tasks::Task;
using Engine::Tween::Tweens;

void SequenceAnimator::Stop(bool complete) {
    // Moved to a local first, so a callback run by completing can start or stop plays without
    // changing the list being walked. The newest group goes first.
    auto sequences = std::move(_sequences);
    _sequences.clear();
    for (auto it = sequences.rbegin(); it != sequences.rend(); ++it) (*it)->Kill(complete);
}

void SequenceAnimator::Kill() {
    for (auto it = _sequences.rbegin(); it != _sequences.rend(); ++it) (*it)->Kill(false);
}

void SequenceAnimator::Dispose() {
    Stop(true);
    // With the animation gone, a later Play logs a warning and returns.
    Animation.reset();
    Data.clear();
}

Task<> SequenceAnimator::Play(LerpAnimatorData data, bool local, CancellationToken token) {
    auto self = shared_from_this();
    std::vector<LerpAnimatorData> list;
    list.push_back(std::move(data));
    co_await Play(std::move(list), local, token);
}

Task<> SequenceAnimator::Play(bool local, CancellationToken token) {
    auto self = shared_from_this();
    // Data is copied into the by-value parameter, so it remains for another play.
    co_await Play(Data, local, token);
}

Task<> SequenceAnimator::Play(std::vector<LerpAnimatorData> data, bool local, CancellationToken token) {
    auto self = shared_from_this();
    if (!Animation) {
        Engine::Log::Warning(AnimationNotSet);
        co_return;
    }
    // Checked before Stop, so an empty request does not end a running play.
    if (data.empty()) {
        Engine::Log::Warning(SourcesAndTargetsMismatch);
        co_return;
    }
    if (StopPrevious) Stop(true);

    const LerpAnimation animation = *Animation;
    auto group = Tweens::NewSequence();
    for (auto& entry : data) {
        auto shared = std::make_shared<const LerpAnimatorData>(std::move(entry));
        // Read once, after Stop has completed the earlier play and before any delay; SourceLerp is
        // not used.
        AnimationData start = AnimationData::FromNode(*shared->Source, local);
        auto sequence = Tweens::NewSequence();
        if (shared->Delay > 0.f) sequence->AppendInterval(shared->Delay);
        float duration = GetDuration(*shared->Source, *shared->Target) +
                         Engine::Random::Value() * animation.RandomAdditionalDuration;
        float randomDelay = Engine::Random::Value() * animation.RandomDelay;
        auto tween = ProgressTween(animation, shared, start, local, duration);
        // Comes on top of the entry's own interval: Delay 0.5 and a random 0.2 add up to 0.7
        // before the move.
        tween->SetDelay(randomDelay);
        sequence->Append(tween);
        // Inserting at 0 runs the entries side by side instead of one after another.
        group->Insert(0.f, sequence);
    }
    _sequences.push_back(group);
    co_await AwaitSequence(group, token);
}

}  // namespace Core::Lerp
