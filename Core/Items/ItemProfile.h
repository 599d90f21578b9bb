#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "Core/Common/Base/OrderedDictionary.h"
#include "Core/Interface/Items/IPack.h"
#include "Core/Interface/Items/ItemReference.h"
#include "Core/Interface/Profile/ProfileRecord.h"
#include "Core/Items/ConsumableRecord.h"
#include "Core/Items/PermanentRecord.h"
#include "Core/Items/TransientRecord.h"
#include "Core/Items/UnlimitedRecord.h"
#include "Core/Json/JsonConverterMappedList.h"

namespace Core::Items {

// The item records of one provider, by kind, each map keyed by the item's GUID and written
// as an array of its records:
//     {"Consumables":[{"Reference":"<guid>","Amount":250}],"Transient":[],
//      "Unlimited":[{"Reference":"<guid>","Timestamp":T}],"Permanent":[]}
class ItemProfile final : public Core::Interface::Profile::ProfileRecord {
public:
    template <class R>
    using Map = Core::Common::OrderedDictionary<std::string, std::shared_ptr<R>>;

    template <class V>
    void Describe(V& v) {
        v("Consumables", _consumables, Core::Json::JsonConverterMappedList());
        v("Transient", _transient, Core::Json::JsonConverterMappedList());
        v("Unlimited", _unlimited, Core::Json::JsonConverterMappedList());
        v("Permanent", _permanent, Core::Json::JsonConverterMappedList());
    }

    // The record of that pack kind for the item, or null. A type that is not one of the four
    // pack kinds throws Core::Common::KeyNotFoundException.
    std::shared_ptr<ItemRecord> Get(const std::type_info& kind,
                                    const Core::Interface::Items::ItemReference& reference) const;
    // Makes an empty record of that kind and adds it; null for another type.
    std::shared_ptr<ItemRecord> Create(const std::type_info& kind,
                                       const Core::Interface::Items::ItemReference& reference);
    // The record's pack, or a pack of that kind made from the reference alone; no record is
    // made. Null for another type.
    Core::Interface::Items::PackPtr Current(const std::type_info& kind,
                                            const Core::Interface::Items::ItemReference& reference) const;
    template <class T>
    std::shared_ptr<T> Get(const Core::Interface::Items::ItemReference& reference) const {
        return std::dynamic_pointer_cast<T>(Current(typeid(T), reference));
    }

    const Map<ConsumableRecord>& Consumables() const { return _consumables; }
    const Map<TransientRecord>& Transient() const { return _transient; }
    const Map<UnlimitedRecord>& Unlimited() const { return _unlimited; }
    const Map<PermanentRecord>& Permanent() const { return _permanent; }

private:
    Map<ConsumableRecord> _consumables;
    Map<TransientRecord> _transient;
    Map<UnlimitedRecord> _unlimited;
    Map<PermanentRecord> _permanent;
};

}  // namespace Core::Items
