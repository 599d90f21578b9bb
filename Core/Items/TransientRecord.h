#pragma once

#include "Core/Items/AmountRecord.h"
#include "Core/Items/TransientPack.h"

namespace Core::Items {

// Units of an item held aside.
class TransientRecord final : public AmountRecord<TransientRecord, TransientPack> {
public:
    using AmountRecord::AmountRecord;
};

}  // namespace Core::Items
