/*
 * Gives counted pack kinds their amount, merging, cloning and text. The derived class passes
 * itself as Self, so results have the concrete type; it must be constructible from a reference and
 * an amount.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>

#include <fmt/format.h>

#include "Core/Items/CheckedMath.h"
#include "Core/Items/Pack.h"

namespace Core::Items {

// The counted kinds (ConsumablePack, TransientPack): an "Amount" of units.
template <class Self>
class AmountPack : public Pack {
public:
    AmountPack() = default;
    explicit AmountPack(Core::Interface::Items::ItemReference reference, std::int32_t amount = 0)
        : Pack(std::move(reference)), _amount(amount) {}

    std::int32_t Amount() const { return _amount; }
    void SetAmount(std::int32_t amount) { _amount = amount; }
    operator std::int32_t() const { return _amount; }

    // Only exactly 0 is empty; a negative amount such as -5 is not.
    bool Empty() const override { return _amount == 0; }
    // Sums two packs of one kind and item into a new pack and leaves both sources unchanged: 3 and
    // 4 give 7. Every false return leaves result null.
    bool Merge(const Core::Interface::Items::ConstPackPtr& pack,
               Core::Interface::Items::PackPtr& result) const override {
        result.reset();
        // The exact class match is what makes the static_cast below valid.
        if (!pack || typeid(*pack) != typeid(Self) || !(pack->Reference() == _reference)) return false;
        std::int32_t sum = 0;
        // A sum beyond 32 bits, such as 2147483647 + 1, refuses the merge instead of wrapping.
        if (!TryAdd32(_amount, static_cast<const Self&>(*pack)._amount, sum)) return false;
        result = std::make_shared<Self>(_reference, sum);
        return true;
    }
    Core::Interface::Items::PackPtr Clone() const override {
        return std::make_shared<Self>(static_cast<const Self&>(*this));
    }
    std::string ToString() const override { return fmt::format("{0}:{1}", _reference.AssetName(), _amount); }

    template <class V>
    void Describe(V& v) {
        Pack::Describe(v);
        v("Amount", _amount);
    }

private:
    std::int32_t _amount = 0;
};

}  // namespace Core::Items
