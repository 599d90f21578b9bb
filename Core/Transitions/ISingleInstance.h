#pragma once

namespace Core::Transitions {

// A view class of which the UI manager keeps at most one registered instance; creating it
// again returns that instance.
class ISingleInstance {
public:
    virtual ~ISingleInstance() = default;
};

}  // namespace Core::Transitions
