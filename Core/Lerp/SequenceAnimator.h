#pragma once

#include <memory>
#include <vector>

#include "Core/Lerp/LerpAnimator.h"
#include "Core/Lerp/LerpAnimatorData.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tween/Sequence.h"

namespace Core::Lerp {

// Plays one lerp animation on several nodes side by side, each from its own pose at the
// call, with its own delay and callback; the group ends with its slowest entry.
class SequenceAnimator final : public LerpAnimator {
public:
    static constexpr const char* SourcesAndTargetsMismatch =
        "[Lerp Animator] Different amount of sources and targets!";

    // Kills the groups, newest first (completing them first when asked), and forgets them.
    void Stop(bool complete) override;
    // Kills the groups where they stand; they are forgotten at the next Stop.
    void Kill() override;
    void Dispose() override;
    Engine::Tasks::Task<> Play(LerpAnimatorData data, bool local,
                               Engine::Tasks::CancellationToken token) override;

    Engine::Tasks::Task<> Play(bool local, Engine::Tasks::CancellationToken token);
    Engine::Tasks::Task<> Play(std::vector<LerpAnimatorData> data, bool local,
                               Engine::Tasks::CancellationToken token);

    // Groups started and not yet stopped.
    std::size_t SequenceCount() const { return _sequences.size(); }

    std::vector<LerpAnimatorData> Data;

private:
    std::vector<std::shared_ptr<Engine::Tween::Sequence>> _sequences;
};

}  // namespace Core::Lerp
