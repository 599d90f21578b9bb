#pragma once

#include <cstdint>
#include <memory>
#include <typeinfo>

#include "Core/Items/CheckedMath.h"
#include "Core/Items/ItemRecord.h"

namespace Core::Items {

namespace detail {
// A count read from a stored profile: below 0 it cannot be held, so it reads as 0 (logged).
std::int32_t StoredCount(std::int32_t amount, const Core::Interface::Items::ItemReference& reference);
}  // namespace detail

// The counted records (ConsumableRecord, TransientRecord): "Amount" units of TPack's kind.
template <class Self, class TPack>
class AmountRecord : public ItemRecord {
public:
    AmountRecord() = default;
    explicit AmountRecord(Core::Interface::Items::ItemReference reference)
        : ItemRecord(std::move(reference)) {}

    std::int32_t Amount() const { return _amount; }

    bool Check(const Core::Interface::Items::IPack& pack, bool negate) const override {
        const TPack* own = Matching(pack);
        if (own == nullptr) return false;
        const std::int64_t change = negate ? -std::int64_t{own->Amount()} : std::int64_t{own->Amount()};
        std::int32_t result = 0;
        return TryAdd32(_amount, change, result) && result >= 0;
    }
    bool Apply(const Core::Interface::Items::IPack& pack) override {
        const TPack* own = Matching(pack);
        if (own == nullptr) return false;
        std::int32_t result = 0;
        // No lower bound here (the manager's check is the bound), but never a wrapped sum.
        if (!TryAdd32(_amount, own->Amount(), result)) return false;
        Set(_amount, result);
        return true;
    }
    Core::Interface::Items::PackPtr ToPack() const override {
        return std::make_shared<TPack>(Reference(), _amount);
    }

    std::shared_ptr<ItemRecord> Snapshot() const override {
        return std::make_shared<Self>(static_cast<const Self&>(*this));
    }
    void Restore(const ItemRecord& snapshot) override {
        Set(_amount, static_cast<const Self&>(snapshot)._amount);
    }

    template <class V>
    void Describe(V& v) {
        ItemRecord::Describe(v);
        v("Amount", _amount);
        if constexpr (V::IsReading) _amount = detail::StoredCount(_amount, Reference());
    }

private:
    const TPack* Matching(const Core::Interface::Items::IPack& pack) const {
        if (typeid(pack) != typeid(TPack) || !(pack.Reference() == Reference())) return nullptr;
        return static_cast<const TPack*>(&pack);
    }

    std::int32_t _amount = 0;
};

}  // namespace Core::Items
