#pragma once

#include <string>
#include <utility>

#include "Core/Common/Scene/EventSystemContainer.h"

namespace Core::Common {

// Holds one input blocker while it lives, so that a show or hide that fails does not leave
// the input off.
class InputBlock {
public:
    explicit InputBlock(std::string owner) : _owner(std::move(owner)) {
        EventSystemContainer::IncreaseBlockerCount(BlockerContext(_owner));
    }
    ~InputBlock() { EventSystemContainer::DecreaseBlockerCount(BlockerContext(_owner)); }
    InputBlock(const InputBlock&) = delete;
    InputBlock& operator=(const InputBlock&) = delete;

private:
    std::string _owner;
};

}  // namespace Core::Common
