#pragma once

#include "Core/Items/AmountPack.h"

namespace Core::Items {

// Units of an item held aside for a while, such as a life in play during a level.
class TransientPack final : public AmountPack<TransientPack> {
public:
    using AmountPack::AmountPack;
};

}  // namespace Core::Items
