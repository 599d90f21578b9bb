/*
 * Holds the two signals between a slow operation and its overlay: a completion that the
 * operation's handle resolves and a cancellation that the player triggers.
 */
#include "Core/UI/Windows/TimeoutScreenModel.h"

#include "Core/Interface/UI/UILayer.h"

namespace Core::UI {

// Members initialise in declaration order, so a source must stay declared before the task or token
// taken from it.
TimeoutScreenModel::TimeoutScreenModel(int timeout)
    : WindowModel(Address),
      _timeout(timeout),
      _completion(std::make_shared<Engine::Tasks::CompletionSource<>>()),
      _completionTask(_completion->Task()),
      _cancellation(std::make_shared<Engine::Tasks::CancellationTokenSource>()),
      _cancellationToken(_cancellation->Token()) {
    SetLayer(Core::Interface::UI::UILayer::Overlay);
}

void TimeoutScreenModel::Cancel() {
    if (auto cancellation = _cancellation) cancellation->Cancel();
}

std::shared_ptr<Core::Interface::UI::ITimeoutLifecycle> TimeoutScreenModel::Lifecycle() {
    // Shares the model's reference count while pointing at the _handle member, so holding the
    // handle keeps its model alive.
    return {std::static_pointer_cast<TimeoutScreenModel>(shared_from_this()), &_handle};
}

void TimeoutScreenModel::OnDispose() {
    // Whoever still waits on the completion ends quietly instead of waiting for ever.
    if (auto completion = std::move(_completion)) completion->TrySetCanceled();
    // Moving out leaves the member null, so a later Cancel() does nothing.
    if (auto cancellation = std::move(_cancellation)) cancellation->Dispose();
}

}  // namespace Core::UI
