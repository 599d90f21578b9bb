#pragma once

namespace Core::UI {

// Which button closed an alert; Cancel when it closed any other way.
enum class AlertResult { Success = 0, Failure = 1, Cancel = 2 };

}  // namespace Core::UI
