#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/Fly/IFlyProcessor.h"
#include "Core/Json/JsonConverters.h"

namespace Core::Fly {

// A named chain of fly processors (the asset's name is the animation's name).
class FlyAnimation {
public:
    FlyAnimation() : FlyAnimation({}, {}) {}
    FlyAnimation(std::string name, std::vector<std::shared_ptr<IFlyProcessor>> processors)
        : _name(std::move(name)),
          _processors(
              std::make_shared<const std::vector<std::shared_ptr<IFlyProcessor>>>(std::move(processors))) {}

    const std::string& Name() const { return _name; }
    const FlyProcessorList& Processors() const { return _processors; }

    // The chain is shared by every flight, so a read replaces it as a whole.
    template <class V>
    void Describe(V& v) {
        v("Name", _name);
        std::vector<std::shared_ptr<IFlyProcessor>> processors = *_processors;
        v("Processors", processors, Core::Json::Polymorph);
        if constexpr (V::IsReading)
            _processors =
                std::make_shared<const std::vector<std::shared_ptr<IFlyProcessor>>>(std::move(processors));
    }

private:
    std::string _name;
    FlyProcessorList _processors;
};

}  // namespace Core::Fly
