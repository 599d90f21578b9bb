/*
 * Chooses the template and the count range one projectile entry uses for a pack, and clamps an
 * amount into a range. Both choices share one test for the unlimited case and otherwise use the
 * entry's own values.
 */
#include "Core/Items/Fly/ItemProjectile.h"

#include <typeinfo>

#include "Core/Fly/ProjectileUnlimitedItem.h"
#include "Core/Items/UnlimitedPack.h"

namespace Core::Items::Fly {

namespace {

const Core::Fly::ProjectileUnlimitedItem* Unlimited(const Core::Fly::IProjectile& entry,
                                                    const Core::Interface::Items::IPack& pack) {
    if (typeid(pack) != typeid(UnlimitedPack)) return nullptr;
    return dynamic_cast<const Core::Fly::ProjectileUnlimitedItem*>(&entry);
}

}  // namespace

const Core::Common::TemplateReference& ItemProjectile::GetTemplate(
    const Core::Fly::IProjectile& entry, const Core::Interface::Items::IPack& pack) {
    // An empty unlimited template falls back to the entry's own, while GetLimit still uses the
    // unlimited range.
    if (const auto* unlimited = Unlimited(entry, pack);
        unlimited && !unlimited->Unlimited().AssetGUID().empty())
        return unlimited->Unlimited();
    return entry.Projectile();
}

Core::Common::RangeInt ItemProjectile::GetLimit(const Core::Fly::IProjectile& entry,
                                                const Core::Interface::Items::IPack& pack) {
    if (const auto* unlimited = Unlimited(entry, pack)) return unlimited->UnlimitedLimit();
    return entry.Limit();
}

// With a range of 4 to 10, 1 becomes 4 and 250 becomes 10.
int ItemProjectile::Clamp(int amount, const Core::Common::RangeInt& range) {
    if (amount < range.From()) return range.From();
    if (amount > range.To()) return range.To();
    return amount;
}

}  // namespace Core::Items::Fly
