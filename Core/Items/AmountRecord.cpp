/*
 * Replaces a negative stored count with 0 and logs it.
 */
#include "Core/Items/AmountRecord.h"

#include <fmt/format.h>

#include "Engine/Log/Log.h"

namespace Core::Items::detail {

std::int32_t StoredCount(std::int32_t amount, const Core::Interface::Items::ItemReference& reference) {
    if (amount >= 0) return amount;
    // Logs the value before it is lost: -3 appears in the warning, 0 is returned.
    Engine::Log::Warning(fmt::format("[Items] The stored amount {0} of {1} is below 0; it is read as 0",
                                     amount, reference.AssetGUID()));
    return 0;
}

}  // namespace Core::Items::detail
