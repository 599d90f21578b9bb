/*
 * Routes reads, checks and changes of an item to the record chosen by pack kind and reference.
 * Get, Check and Apply rely on Fetch, which picks the profile and creates a missing item record;
 * Current asks the item profile directly, except for recharged packs.
 */
#include "Core/Items/AbstractItemProvider.h"

#include "Core/Common/Base/KeyNotFoundException.h"
#include "Core/Items/RechargedPack.h"

namespace Core::Items {

AbstractItemProvider::PackPtr AbstractItemProvider::Current(const std::type_info& kind,
                                                            const ItemReference& reference) {
    if (kind == typeid(RechargedPack)) return Fetch(kind, reference)->ToPack();
    PackPtr pack = Profile()->Current(kind, reference);
    // A null from the profile becomes an exception, so callers never receive a null pack here.
    if (!pack) throw Core::Common::KeyNotFoundException();
    return pack;
}

AbstractItemProvider::PackPtr AbstractItemProvider::Get(const std::type_info& kind,
                                                        const ItemReference& reference) {
    return Fetch(kind, reference)->ToPack();
}

bool AbstractItemProvider::Check(const Core::Interface::Items::IPack& pack, bool negate) {
    // typeid on the reference yields the pack's runtime class, so the concrete kind selects the
    // record.
    return Fetch(typeid(pack), pack.Reference())->Check(pack, negate);
}

bool AbstractItemProvider::Apply(const Core::Interface::Items::IPack& pack) {
    return Fetch(typeid(pack), pack.Reference())->Apply(pack);
}

std::shared_ptr<ItemRecord> AbstractItemProvider::Fetch(const std::type_info& kind,
                                                        const ItemReference& reference) {
    if (kind == typeid(RechargedPack)) {
        auto recharge = RechargeProfile();
        // The base RechargeProfile returns null, so a provider that does not override it throws
        // for recharged packs.
        if (!recharge) throw Core::Common::KeyNotFoundException();
        return recharge->Get(reference);
    }
    const std::shared_ptr<ItemProfile> profile = Profile();
    if (auto record = profile->Get(kind, reference)) return record;
    // Even a plain Get can therefore add a record to the profile.
    return profile->Create(kind, reference);
}

}  // namespace Core::Items
