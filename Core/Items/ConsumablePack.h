#pragma once

#include "Core/Items/AmountPack.h"

namespace Core::Items {

// A countable stock: coins, boosters, lives.
class ConsumablePack final : public AmountPack<ConsumablePack> {
public:
    using AmountPack::AmountPack;
};

}  // namespace Core::Items
