/*
 * Keeps waiting actions in an ordered map of lists, so walking it visits the lowest row number
 * first.
 */
#include "Core/ActionQueue/QueueActionGroup.h"

#include <fmt/format.h>

#include "Core/Events/TypeNames.h"

namespace Core::ActionQueue {

QueueActionGroup::Bucket& QueueActionGroup::BucketOf(const ActionPriority& row) {
    auto found = _buckets.find(row.Priority);
    if (found != _buckets.end()) return found->second;
    // The list keeps a copy of the row that made it: if "One" and "OneToo" both have number 1 and
    // "One" comes first, later "OneToo" actions join under its row.
    return _buckets.emplace(row.Priority, Bucket{row, {}}).first->second;
}

std::size_t QueueActionGroup::Count() const {
    std::size_t count = 0;
    for (auto& [number, bucket] : _buckets) count += bucket.actions.size();
    return count;
}

std::string QueueActionGroup::ToString() const {
    // Rows have no text of their own: they read as their class name.
    static const std::string rowName = Core::Events::TypeName(typeid(ActionPriority));
    std::string text = "[Group] " + _id;
    for (auto& [number, bucket] : _buckets) {
        for (auto& waiting : bucket.actions)
            text += fmt::format("\n - [{}] ({})", rowName, waiting.action->ToString());
    }
    return text;
}

}  // namespace Core::ActionQueue
