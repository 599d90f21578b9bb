/*
 * Keeps at most one completion source per event name in _completionSources and lets coroutines
 * wait on it. Run replaces the entry, applies its instruction to the animator and waits; WaitEvent
 * joins the existing entry or creates one; TriggerEvent removes the entry and completes it. Play
 * and the setters only build an instruction for Run. OnEnable creates the cancellation source that
 * Run links with the caller's token, and OnDisable cancels and drops it.
 */
#include "Core/Common/Scene/AnimatorAsyncProxy.h"

#include <utility>

#include "Engine/Tasks/WithCancellation.h"

namespace Core::Common {

using Engine::Animation::AnimatorParameterType;
using Engine::Tasks::CancellationToken;
using Engine::Tasks::CancellationTokenSource;
using Engine::Tasks::Task;

namespace {

// Disposes the linked source when the wait ends, however it ends.
struct LinkGuard {
    std::shared_ptr<CancellationTokenSource> link;
    ~LinkGuard() {
        if (link) link->Dispose();
    }
};

}  // namespace

std::shared_ptr<Engine::Animation::Animator> AnimatorAsyncProxy::Animator() const {
    // Once the weak reference has expired, each call searches the object again; the result is not
    // stored.
    if (auto animator = _animator.lock()) return animator;
    return GetComponent<Engine::Animation::Animator>();
}

void AnimatorAsyncProxy::Awake() {
    _animator = GetGameObject()->GetOrAddComponent<Engine::Animation::Animator>();
}

void AnimatorAsyncProxy::OnEnable() {
    if (!_disableCancellation) _disableCancellation = std::make_shared<CancellationTokenSource>();
}

void AnimatorAsyncProxy::OnDisable() {
    // The member is emptied before Cancel, so code that runs during the cancellation finds no
    // source rather than a cancelled one, and the next OnEnable creates a fresh one.
    auto source = std::exchange(_disableCancellation, nullptr);
    if (!source) return;
    source->Cancel();
    source->Dispose();
}

Task<> AnimatorAsyncProxy::Run(std::string eventName, Instruction instruction,
                               CancellationToken cancellation) {
    // The strong reference keeps the component alive in the coroutine while it waits, even if its
    // other owners let go.
    auto self = SharedFromThis<AnimatorAsyncProxy>();
    auto animator = self->Animator();
    if (!Engine::Scene::IsAlive(animator) || !animator->IsActiveAndEnabled()) co_return;

    // The older source is taken out of the map before it is completed, because the released waiter
    // may start a new Run for the same name. Completing first could let that Run change the entry
    // that `it` points to. This comes after the animator check, so a Run that returns early leaves
    // an older wait pending.
    if (auto it = self->_completionSources.find(eventName); it != self->_completionSources.end()) {
        auto earlier = std::move(it->second);
        self->_completionSources.erase(it);
        earlier->TrySetResult();
    }
    auto source = std::make_shared<Source>();
    // Registered before the instruction runs, so that an event raised from within the instruction
    // finds the source and is not lost.
    self->_completionSources[eventName] = source;
    if (instruction) instruction(*animator);

    LinkGuard guard;
    CancellationToken token = cancellation;
    if (self->_disableCancellation) {
        guard.link = CancellationTokenSource::CreateLinkedTokenSource(cancellation,
                                                                      self->_disableCancellation->Token());
        token = guard.link->Token();
    }
    auto waiting = Engine::Tasks::WithCancellation(source->Task(), token);
    co_await waiting;
}

// Unlike WaitEvent, this goes through Run: it releases an earlier wait for the name and completes
// at once when the animator is inactive.
Task<> AnimatorAsyncProxy::Wait(std::string eventName, CancellationToken cancellation) {
    return Run(std::move(eventName), nullptr, std::move(cancellation));
}

Task<> AnimatorAsyncProxy::Play(std::string stateName, std::string eventName, int layer,
                                CancellationToken cancellation) {
    return Run(
        std::move(eventName),
        [stateName = std::move(stateName), layer](Engine::Animation::Animator& animator) {
            animator.Play(stateName, layer, 0.f);
        },
        std::move(cancellation));
}

Task<> AnimatorAsyncProxy::SetTrigger(int triggerHash, std::string eventName,
                                      CancellationToken cancellation) {
    // Returning before Run also leaves an earlier wait for this event name untouched.
    if (!HasTrigger(triggerHash)) return Engine::Tasks::CompletedTask();
    return Run(
        std::move(eventName),
        [triggerHash](Engine::Animation::Animator& animator) { animator.SetTrigger(triggerHash); },
        std::move(cancellation));
}

Task<> AnimatorAsyncProxy::SetTrigger(std::string_view triggerName, std::string eventName,
                                      CancellationToken cancellation) {
    // The name is hashed before any task exists, so the viewed text need only live for the
    // duration of this call.
    return SetTrigger(Engine::Animation::Animator::StringToHash(triggerName), std::move(eventName),
                      std::move(cancellation));
}

Task<> AnimatorAsyncProxy::SetBool(std::string parameterName, bool value, std::string eventName,
                                   CancellationToken cancellation) {
    return Run(
        std::move(eventName),
        [name = std::move(parameterName), value](Engine::Animation::Animator& animator) {
            animator.SetBool(name, value);
        },
        std::move(cancellation));
}

Task<> AnimatorAsyncProxy::SetInteger(std::string parameterName, int value, std::string eventName,
                                      CancellationToken cancellation) {
    return Run(
        std::move(eventName),
        [name = std::move(parameterName), value](Engine::Animation::Animator& animator) {
            animator.SetInteger(name, value);
        },
        std::move(cancellation));
}

Task<> AnimatorAsyncProxy::SetFloat(std::string parameterName, float value, std::string eventName,
                                    CancellationToken cancellation) {
    return Run(
        std::move(eventName),
        [name = std::move(parameterName), value](Engine::Animation::Animator& animator) {
            animator.SetFloat(name, value);
        },
        std::move(cancellation));
}

bool AnimatorAsyncProxy::HasTrigger(std::string_view triggerName) const {
    return HasTrigger(Engine::Animation::Animator::StringToHash(triggerName));
}

bool AnimatorAsyncProxy::HasTrigger(int triggerHash) const {
    auto animator = Animator();
    // A parameter of another type with this hash does not count, and without an animator the
    // answer is false.
    return animator && animator->HasParameter(triggerHash, AnimatorParameterType::Trigger);
}

Task<> AnimatorAsyncProxy::WaitEvent(std::string eventName, CancellationToken cancellation) {
    auto self = SharedFromThis<AnimatorAsyncProxy>();
    auto& source = self->_completionSources[eventName];
    if (!source) source = std::make_shared<Source>();
    // The coroutine needs its own pointer: `source` refers to the map's entry, which TriggerEvent
    // erases before it completes the wait.
    auto pending = source;
    auto waiting = Engine::Tasks::WithCancellation(pending->Task(), cancellation);
    co_await waiting;
}

void AnimatorAsyncProxy::TriggerEvent(const std::string& eventName) {
    auto it = _completionSources.find(eventName);
    if (it == _completionSources.end()) return;
    // Moved out and erased first, so a waiter resumed by the completion can register the same name
    // again without losing its new entry.
    auto source = std::move(it->second);
    _completionSources.erase(it);
    source->TrySetResult();
}

}  // namespace Core::Common
