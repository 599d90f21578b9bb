/*
 * Turns progress reports from the derived controllers into progress, completed and uncompleted
 * events, and formats goals for logs.
 */
#include "Game/Quillon/Goals/GoalController.h"

#include <typeinfo>

#include <fmt/format.h>

#include "Core/Json/JsonPolymorphBuilder.h"
#include "Game/Quillon/Data/QuillonJsonTypes.h"

namespace Game::Quillon {

void GoalController::Initialize(const std::shared_ptr<GoalData>&, const GoalDescriptor& descriptor) {
    _config = descriptor.Config;
    _configId = descriptor.Name;
}

std::string GoalController::ToString() const {
    const auto goal = GetGoal();
    return fmt::format("[{}({})]", "GoalController", goal ? GoalText(*goal) : std::string());
}

void GoalController::OnProgressChanged() {
    // A goal that cannot be reversed goes silent once completed, progress events included.
    if (_completed && !IsReversible()) return;
    ProgressChangedEvent.Invoke();
    const bool completed = IsCompleted();
    // Completion events fire only on a change of state, so repeated reports at the target raise
    // one.
    if (!IsAutoComplete() || completed == _completed) return;
    // Updated before the events, so a handler that reports progress again does not raise the same
    // one twice.
    _completed = completed;
    auto self = shared_from_this();
    if (completed) {
        CompletedEvent.Invoke(self);
    } else {
        UnCompleteEvent.Invoke(self);
    }
}

// A CherryGoal with a stored count of 5 gives "[CherryGoal(5)]".
std::string GoalController::GoalText(const GoalData& goal) {
    QuillonJsonTypes::Register();
    std::string name = Core::Json::JsonPolymorphBuilder::GetTarget(typeid(goal));
    if (name.empty()) name = "Goal";
    return fmt::format("[{}({})]", name, goal.StoredCount());
}

}  // namespace Game::Quillon
