#pragma once

#include <memory>

#include "Game/CoreKernel/Helpers/Consumes/IItemConsumer.h"

namespace Game::CoreKernel::Helpers::Consumes {

// Where the game registers its item consumers; they are asked in registration order.
class IItemConsumptionController {
public:
    virtual ~IItemConsumptionController() = default;
    virtual void RegisterConsumer(std::shared_ptr<IItemConsumer> consumer) = 0;
};

}  // namespace Game::CoreKernel::Helpers::Consumes
