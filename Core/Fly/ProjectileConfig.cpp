#include "Core/Fly/ProjectileConfig.h"

#include <cstdint>

namespace Core::Fly {

bool ProjectileConfig::TryGetItem(const std::string& guid, int layer,
                                  std::shared_ptr<IProjectile>& item) const {
    item = nullptr;
    const std::uint32_t bit = 1u << (static_cast<unsigned>(layer) & 31u);
    for (const auto& group : _groups) {
        if ((group.LayerMask() & bit) == 0) continue;
        for (const auto& entry : group.Items()) {
            if (entry && entry->Check(guid)) {
                item = entry;
                return true;
            }
        }
        // A group without a fallback has nothing to fly; callers read a found entry unchecked.
        item = group.Fallback();
        return item != nullptr;
    }
    return false;
}

}  // namespace Core::Fly
