#pragma once

#include <memory>
#include <string>

#include "Core/Common/Base/OrderedDictionary.h"
#include "Core/Interface/Items/ItemReference.h"
#include "Core/Interface/Profile/ProfileRecord.h"
#include "Core/Items/RechargeableRecord.h"
#include "Core/Json/JsonConverterMappedList.h"

namespace Core::Items {

// The refill records of the rechargeable items, "Rechargeables": an array of records keyed
// by their items' GUIDs.
class RechargeableProfile final : public Core::Interface::Profile::ProfileRecord {
public:
    using Map = Core::Common::OrderedDictionary<std::string, std::shared_ptr<RechargeableRecord>>;

    template <class V>
    void Describe(V& v) {
        v("Rechargeables", _rechargeables, Core::Json::JsonConverterMappedList());
    }

    // The item's record; a new one starts its interval now.
    std::shared_ptr<RechargeableRecord> Get(const Core::Interface::Items::ItemReference& reference);
    const Map& Rechargeables() const { return _rechargeables; }

private:
    Map _rechargeables;
};

}  // namespace Core::Items
