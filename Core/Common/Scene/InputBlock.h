#pragma once

#include <utility>

#include "Core/Common/Scene/BlockerContext.h"
#include "Core/Common/Scene/EventSystemContainer.h"

namespace Core::Common {

// Holds one input blocker until it goes or is released, so that a show, hide or change that
// fails or is cancelled does not leave the input off.
class InputBlock {
public:
    explicit InputBlock(BlockerContext owner) : _owner(std::move(owner)) {
        EventSystemContainer::IncreaseBlockerCount(_owner);
    }
    ~InputBlock() { Release(); }
    InputBlock(const InputBlock&) = delete;
    InputBlock& operator=(const InputBlock&) = delete;

    // Lowers the count now rather than when the block goes; later calls do nothing.
    void Release() {
        if (std::exchange(_held, false)) EventSystemContainer::DecreaseBlockerCount(_owner);
    }

private:
    BlockerContext _owner;
    bool _held = true;
};

}  // namespace Core::Common
