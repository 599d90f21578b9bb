#pragma once

namespace Engine::Tween {

// What cancelling the token of Tween::AwaitCompletion does to the tween and the wait.
enum class TweenCancelBehaviour {
    KillAndCancelAwait,      // kill (no completion); the wait fails with OperationCanceledException
    Kill,                    // kill (no completion); the wait ends normally
    CompleteAndCancelAwait,  // jump to the end (OnComplete runs); the wait fails cancelled
    Complete,                // jump to the end; the wait ends normally
    CancelAwait,             // the tween plays on; the wait fails cancelled
};

}  // namespace Engine::Tween
