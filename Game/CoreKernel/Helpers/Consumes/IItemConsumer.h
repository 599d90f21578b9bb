#pragma once

#include <memory>

#include "Core/Interface/Items/ItemReference.h"
#include "Game/CoreKernel/Helpers/Consumes/IItemConsumeResult.h"

namespace Game::CoreKernel::Helpers::Consumes {

// Applies items of the helpers it knows: it takes the item itself when it applies one, and
// answers None (or nothing) for an item that is not its business.
class IItemConsumer {
public:
    virtual ~IItemConsumer() = default;
    virtual std::shared_ptr<IItemConsumeResult> TryApplyItem(
        const Core::Interface::Items::ItemReference& item) = 0;
};

}  // namespace Game::CoreKernel::Helpers::Consumes
