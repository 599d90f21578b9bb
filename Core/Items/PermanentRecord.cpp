/*
 * Takes permanent packs into an item's status flags and turns the flags back into a pack.
 */
#include "Core/Items/PermanentRecord.h"

#include <typeinfo>

#include "Core/Items/PermanentPack.h"

namespace Core::Items {

bool PermanentRecord::Check(const Core::Interface::Items::IPack& pack, bool) const {
    return typeid(pack) == typeid(PermanentPack);
}

bool PermanentRecord::Apply(const Core::Interface::Items::IPack& pack) {
    if (typeid(pack) != typeid(PermanentPack) || !(pack.Reference() == Reference())) return false;
    // The exact typeid match above is what makes this static_cast valid; a false return leaves the
    // status untouched.
    Set(_status, PermanentPack::MergeStatus(_status, static_cast<const PermanentPack&>(pack).Status()));
    return true;
}

Core::Interface::Items::PackPtr PermanentRecord::ToPack() const {
    return std::make_shared<PermanentPack>(Reference(), _status);
}

}  // namespace Core::Items
