#pragma once

#include <memory>

#include "Core/Interface/UI/IUILifecycle.h"
#include "Engine/Tasks/Task.h"

namespace Core::UI {

// Waits for a window a flow opened to hide. True once it has hidden; false at once when it
// never showed (refused by the window queue or left without a view: its phases end cancelled
// before its show began), so that the flow can go on instead of failing or waiting. One torn
// down after it showed passes the cancellation on: its state is being left.
//
//     if (!co_await WaitHidden(windows->Show(model))) Log::Warning("... did not show");
Engine::Tasks::Task<bool> WaitHidden(std::shared_ptr<Core::Interface::UI::IUILifecycle> window);

}  // namespace Core::UI
