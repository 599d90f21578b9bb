#pragma once

#include "Core/Items/AmountRecord.h"
#include "Core/Items/ConsumablePack.h"

namespace Core::Items {

// Units of an item held.
class ConsumableRecord final : public AmountRecord<ConsumableRecord, ConsumablePack> {
public:
    using AmountRecord::AmountRecord;
};

}  // namespace Core::Items
