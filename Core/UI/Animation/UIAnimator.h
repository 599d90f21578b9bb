#pragma once

#include <memory>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace Core::UI {

// Plays a view's show and hide animations by trigger and lets the caller wait for them:
// the wait lasts the length of the clip the trigger starts, in scaled time.
//
//     co_await animator->Show(token);
//
// Cancelling the token ends the wait; the animators keep playing. Main thread only.
class UIAnimator : public Engine::Scene::Component {
public:
    static const int SHOW;
    static const int HIDE;

    // The animators that play together; held weakly, as they live in the view's own tree.
    void SetAnimators(const std::vector<std::shared_ptr<Engine::Animation::Animator>>& animators);
    std::vector<std::shared_ptr<Engine::Animation::Animator>> Animators() const;

    Engine::Tasks::Task<> Show(Engine::Tasks::CancellationToken token = {});
    Engine::Tasks::Task<> Hide(Engine::Tasks::CancellationToken token = {});
    // The trigger on every animator at once (layer 0); completes when all have completed.
    // An empty list completes at once.
    Engine::Tasks::Task<> PlayAnimation(int triggerId, Engine::Tasks::CancellationToken token = {});

    // One trigger on one animator: every pending trigger is reset first, so an earlier one
    // cannot fire later; then waits the length of the clip now playing on the layer, or one
    // frame when there is none or it has no length.
    static Engine::Tasks::Task<> PlayAnimation(std::shared_ptr<Engine::Animation::Animator> animator,
                                               int triggerId, int layerIndex,
                                               Engine::Tasks::CancellationToken token = {});

private:
    std::vector<std::weak_ptr<Engine::Animation::Animator>> _animators;
};

}  // namespace Core::UI
