#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "Core/Common/Scene/IAnimationEnterStateEventHandler.h"
#include "Core/Common/Scene/IAnimationExitStateEventHandler.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Engine/Tasks/Task.h"

namespace Core::Common {

// Turns the named animation events of an animator's states (reported by the enter and
// exit dispatchers) into awaitable tasks: set a trigger, then wait for an event.
//
//     co_await proxy->SetTrigger("Show", "ShowFinished", token);
//
// Waits for one event name never pile up: a newer Run releases the older one as if the
// event had come. Disabling the component cancels every waiting Run (not WaitEvent). Sits
// beside the animator it drives (one is added when the object has none). Main thread only.
class AnimatorAsyncProxy : public Engine::Scene::Component,
                           public IAnimationEnterStateEventHandler,
                           public IAnimationExitStateEventHandler {
public:
    using Instruction = std::function<void(Engine::Animation::Animator&)>;

    // The animator of the same object.
    std::shared_ptr<Engine::Animation::Animator> Animator() const;

    // Runs the instruction (when given) and waits for the event. Completes at once, without
    // running the instruction, while the animator is not active and enabled. Cancelled by
    // the caller's token or by disabling the component; a proxy that is itself disabled
    // waits under the caller's token alone.
    Engine::Tasks::Task<> Run(std::string eventName, Instruction instruction,
                              Engine::Tasks::CancellationToken cancellation = {});
    Engine::Tasks::Task<> Wait(std::string eventName, Engine::Tasks::CancellationToken cancellation = {});
    // Plays the state from its start on the layer (-1: the first layer that has it).
    Engine::Tasks::Task<> Play(std::string stateName, std::string eventName, int layer = -1,
                               Engine::Tasks::CancellationToken cancellation = {});
    // Complete at once, setting nothing, when the animator has no such trigger.
    Engine::Tasks::Task<> SetTrigger(int triggerHash, std::string eventName,
                                     Engine::Tasks::CancellationToken cancellation = {});
    Engine::Tasks::Task<> SetTrigger(std::string_view triggerName, std::string eventName,
                                     Engine::Tasks::CancellationToken cancellation = {});
    // The parameter's existence is not tested.
    Engine::Tasks::Task<> SetBool(std::string parameterName, bool value, std::string eventName,
                                  Engine::Tasks::CancellationToken cancellation = {});
    Engine::Tasks::Task<> SetInteger(std::string parameterName, int value, std::string eventName,
                                     Engine::Tasks::CancellationToken cancellation = {});
    Engine::Tasks::Task<> SetFloat(std::string parameterName, float value, std::string eventName,
                                   Engine::Tasks::CancellationToken cancellation = {});

    bool HasTrigger(std::string_view triggerName) const;
    bool HasTrigger(int triggerHash) const;

    // Waits for the event without doing anything; only the caller's token ends it early.
    Engine::Tasks::Task<> WaitEvent(std::string eventName,
                                    Engine::Tasks::CancellationToken cancellation = {});

    void OnAnimationEnterState(const std::string& eventName) override { TriggerEvent(eventName); }
    void OnAnimationExitState(const std::string& eventName) override { TriggerEvent(eventName); }
    // Completes the wait pending for the name; nothing when none is.
    void TriggerEvent(const std::string& eventName);

    bool IsWaiting(const std::string& eventName) const { return _completionSources.contains(eventName); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    using Source = Engine::Tasks::CompletionSource<>;

    // Weak: a sibling held strongly would keep the whole object alive through itself.
    std::weak_ptr<Engine::Animation::Animator> _animator;
    std::map<std::string, std::shared_ptr<Source>, std::less<>> _completionSources;
    std::shared_ptr<Engine::Tasks::CancellationTokenSource> _disableCancellation;
};

}  // namespace Core::Common
