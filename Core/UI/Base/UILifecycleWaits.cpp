/*
 * Turns the end of a window's hide phase into a yes or no answer.
 */
#include "Core/UI/Base/UILifecycleWaits.h"

#include "Engine/Tasks/OperationCanceledException.h"

namespace Core::UI {

Engine::Tasks::Task<bool> WaitHidden(std::shared_ptr<Core::Interface::UI::IUILifecycle> window) {
    if (!window) co_return false;
    try {
        co_await window->HideCompletion();
    } catch (const Engine::Tasks::OperationCanceledException&) {
        // A succeeded show initiation is the mark that the window did show.
        if (window->ShowInitiation().IsCompletedSuccessfully()) throw;
        co_return false;
    }
    co_return true;
}

}  // namespace Core::UI
