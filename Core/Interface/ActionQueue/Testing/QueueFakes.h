#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/Interface/ActionQueue/IActionQueue.h"
#include "Core/Interface/ActionQueue/IQueueAction.h"

namespace Core::Interface::ActionQueue::Testing {

// Drops every action: for code that queues what the test does not look at.
class NoQueue final : public IActionQueue {
public:
    void Enqueue(const std::string&, std::shared_ptr<IQueueAction>) override {}
    void Execute(const std::string&, std::shared_ptr<IQueueAction>) override {}
};

// Keeps every action with its priority, in order, and runs none.
class RecordingQueue final : public IActionQueue {
public:
    void Enqueue(const std::string& priority, std::shared_ptr<IQueueAction> action) override {
        queued.emplace_back(priority, std::move(action));
    }
    void Execute(const std::string& priority, std::shared_ptr<IQueueAction> action) override {
        Enqueue(priority, std::move(action));
    }

    std::vector<std::pair<std::string, std::shared_ptr<IQueueAction>>> queued;
};

}  // namespace Core::Interface::ActionQueue::Testing
