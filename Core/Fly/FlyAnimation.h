#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/Fly/IFlyProcessor.h"

namespace Core::Fly {

// A named chain of fly processors (the asset's name is the animation's name).
class FlyAnimation {
public:
    FlyAnimation(std::string name, std::vector<std::shared_ptr<IFlyProcessor>> processors)
        : _name(std::move(name)),
          _processors(
              std::make_shared<const std::vector<std::shared_ptr<IFlyProcessor>>>(std::move(processors))) {}

    const std::string& Name() const { return _name; }
    const FlyProcessorList& Processors() const { return _processors; }

private:
    std::string _name;
    FlyProcessorList _processors;
};

}  // namespace Core::Fly
