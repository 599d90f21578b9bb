#include "Core/Items/PermanentPack.h"

#include <memory>
#include <typeinfo>

#include <fmt/format.h>

namespace Core::Items {

using Core::Interface::Items::PermanentStatus;

PermanentStatus PermanentPack::MergeStatus(PermanentStatus a, PermanentStatus b) {
    const PermanentStatus either = a | b;
    const PermanentStatus acquired = Core::Interface::Items::HasFlags(either, PermanentStatus::Acquired)
                                         ? PermanentStatus::Acquired
                                         : PermanentStatus::Unacquired;
    const PermanentStatus obtained = Core::Interface::Items::HasFlags(either, PermanentStatus::Obtained)
                                         ? PermanentStatus::Obtained
                                         : PermanentStatus::Unobtained;
    return acquired | obtained;
}

bool PermanentPack::Merge(const Core::Interface::Items::ConstPackPtr& pack,
                          Core::Interface::Items::PackPtr& result) const {
    result.reset();
    if (!pack || typeid(*pack) != typeid(PermanentPack) || !(pack->Reference() == _reference)) return false;
    result = std::make_shared<PermanentPack>(
        _reference, MergeStatus(_status, static_cast<const PermanentPack&>(*pack)._status));
    return true;
}

Core::Interface::Items::PackPtr PermanentPack::Clone() const {
    return std::make_shared<PermanentPack>(*this);
}

std::string PermanentPack::ToString() const {
    return fmt::format("{0}:{1}", _reference.AssetName(), Core::Interface::Items::FlagNames(_status));
}

}  // namespace Core::Items
