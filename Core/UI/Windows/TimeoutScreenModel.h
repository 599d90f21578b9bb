#pragma once

#include <memory>

#include "Core/Interface/Localization/LocalizationText.h"
#include "Core/Interface/UI/ITimeoutLifecycle.h"
#include "Core/UI/Windows/WindowModel.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Engine/Tasks/Task.h"

namespace Core::UI {

// A blocking overlay shown while a slow operation runs; the player may abort once Timeout
// seconds have passed. Show it with WindowManager::ShowInstant, hand Lifecycle() to the
// operation, and dispose that when the operation ends.
class TimeoutScreenModel : public WindowModel {
public:
    static constexpr const char* Address = "Common/Screens/TimeoutScreen";

    explicit TimeoutScreenModel(int timeout);

    int Timeout() const { return _timeout; }
    const std::shared_ptr<Engine::Tasks::CompletionSource<>>& TimeoutCompletion() const {
        return _completion;
    }
    const Engine::Tasks::Task<>& TimeoutCompletionTask() const { return _completionTask; }
    const std::shared_ptr<Engine::Tasks::CancellationTokenSource>& TimeoutCancellation() const {
        return _cancellation;
    }
    const Engine::Tasks::CancellationToken& TimeoutCancellationToken() const { return _cancellationToken; }

    Core::Interface::Localization::LocalizationText AwaitText;
    Core::Interface::Localization::LocalizationText AbortText;

    // The player aborts: cancels TimeoutCancellation.
    void Cancel();
    // The caller's handle (it keeps the model alive); its Dispose completes TimeoutCompletion.
    std::shared_ptr<Core::Interface::UI::ITimeoutLifecycle> Lifecycle();

protected:
    // The framework releases the model: the completion is dropped, the cancellation disposed.
    void OnDispose() override;

private:
    class Handle final : public Core::Interface::UI::ITimeoutLifecycle {
    public:
        explicit Handle(TimeoutScreenModel& model) : _model(model) {}
        Engine::Tasks::CancellationToken CancellationToken() const override {
            return _model.TimeoutCancellationToken();
        }
        void Dispose() override {
            if (auto completion = _model._completion) completion->TrySetResult();
        }

    private:
        TimeoutScreenModel& _model;
    };

    int _timeout;
    std::shared_ptr<Engine::Tasks::CompletionSource<>> _completion;
    Engine::Tasks::Task<> _completionTask;
    std::shared_ptr<Engine::Tasks::CancellationTokenSource> _cancellation;
    Engine::Tasks::CancellationToken _cancellationToken;
    Handle _handle{*this};
};

}  // namespace Core::UI
