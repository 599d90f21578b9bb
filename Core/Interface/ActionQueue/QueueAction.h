#pragma once

#include <memory>
#include <string>

#include "Core/Events/HandlesEvents.h"
#include "Core/Events/IEventListener.h"
#include "Core/Interface/ActionQueue/IQueueAction.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Engine/Tasks/Task.h"

namespace Core::Interface::ActionQueue {

// Base of every queued action. The queue injects an action through the scene container of
// the state it was queued in just before it runs, so an action takes its collaborators in Inject and may
// declare event handlers; they fire only while the action runs and are dropped once it has
// ended.
//
//     class RewardDisplayAction : public Core::Events::HandlesEvents<RewardDisplayAction, QueueAction> {
//     public:
//         void Inject(Engine::Container::Injector& in) override { _windows = in.Get<IWindowManager>(); }
//     protected:
//         Engine::Tasks::Task<> OnExecute(Engine::Tasks::CancellationToken token) override { ... }
//     };
//
// Features await Completion() to go on once their popup has closed.
class QueueAction : public Core::Events::HandlesEvents<QueueAction>,
                    public IQueueAction,
                    public Core::Events::IEventListener,
                    public Engine::Container::IInjectable,
                    public std::enable_shared_from_this<QueueAction> {
public:
    QueueAction() = default;
    ~QueueAction() override = default;
    QueueAction(const QueueAction&) = delete;
    QueueAction& operator=(const QueueAction&) = delete;

    // Completes when the action starts running; cancelled by Terminate.
    Engine::Tasks::Task<> Initiation() const { return _initiationSource.Task(); }
    // Completes when the action has run; fails with its error; cancelled by Terminate.
    Engine::Tasks::Task<> Completion() const { return _completionSource.Task(); }

    // True once the action has started.
    bool IsListenerActive() const override;
    // True once the action has ended (run, failed or terminated).
    bool IsListenerKilled() const override;

    // Logs "[ActionQueue] {0} Execute", completes Initiation, runs OnExecute and completes
    // Completion with its outcome (an error is passed on as well).
    Engine::Tasks::Task<> Execute(Engine::Tasks::CancellationToken token) override;
    // Logs "[ActionQueue] {0} Terminate" and cancels Initiation and Completion where pending.
    void Terminate() override;
    // The action's class name.
    std::string ToString() const override;

    void Inject(Engine::Container::Injector&) override {}

protected:
    // The action's own work.
    virtual Engine::Tasks::Task<> OnExecute(Engine::Tasks::CancellationToken token) = 0;

private:
    Engine::Tasks::CompletionSource<> _initiationSource;
    Engine::Tasks::CompletionSource<> _completionSource;
};

}  // namespace Core::Interface::ActionQueue
