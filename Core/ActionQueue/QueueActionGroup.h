#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "Core/ActionQueue/ActionPriority.h"
#include "Core/Interface/ActionQueue/IQueueAction.h"

namespace Core::ActionQueue {

// The waiting actions of one group: one first-in-first-out list per row number, lowest
// number first. Rows with equal numbers share the list of the first row that made it.
class QueueActionGroup {
public:
    struct Waiting {
        std::shared_ptr<Core::Interface::ActionQueue::IQueueAction> action;
        // Handed to Execute (asked for by the player or the level): outside the limit.
        bool requested = false;
    };
    struct Bucket {
        ActionPriority row;
        std::deque<Waiting> actions;
    };

    QueueActionGroup(std::string id, bool limitless) : _id(std::move(id)), _limitless(limitless) {}

    const std::string& ID() const { return _id; }
    bool Limitless() const { return _limitless; }

    // The list of the row's number, made with this row as its key when there is none.
    Bucket& BucketOf(const ActionPriority& row);
    std::map<int, Bucket>& Buckets() { return _buckets; }
    const std::map<int, Bucket>& Buckets() const { return _buckets; }

    // Waiting actions in all lists.
    std::size_t Count() const;
    // "[Group] <id>" and one line " - [<row type>] (<action>)" per waiting action.
    std::string ToString() const;

private:
    std::string _id;
    bool _limitless;
    std::map<int, Bucket> _buckets;
};

}  // namespace Core::ActionQueue
