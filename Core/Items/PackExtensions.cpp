#include "Core/Items/PackExtensions.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <unordered_map>

#include "Core/Common/Base/ArgumentException.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/PermanentPack.h"
#include "Core/Items/TransientPack.h"
#include "Core/Items/UnlimitedPack.h"

namespace Core::Items {

namespace {

using Core::Interface::Items::PackPtr;

[[noreturn]] void FailKind() {
    throw Core::Common::ArgumentException(
        "Specified argument was out of the range of valid values. (Parameter 'pack')", "pack");
}

[[noreturn]] void FailRange(const PackPtr& pack) {
    throw std::overflow_error("[Items] The result of " + pack->ToString() + " leaves the stored range");
}

std::int32_t To32(double value, const PackPtr& pack) {
    if (!(value >= std::numeric_limits<std::int32_t>::min() &&
          value <= std::numeric_limits<std::int32_t>::max()))
        FailRange(pack);
    return static_cast<std::int32_t>(value);
}

// Applies `count` to a counted pack, `period` to an unlimited one; a permanent pack is copied.
template <class Count, class Period>
PackPtr Transform(const PackPtr& pack, Count count, Period period) {
    if (!pack) FailKind();
    if (auto* consumable = dynamic_cast<const ConsumablePack*>(pack.get()))
        return std::make_shared<ConsumablePack>(pack->Reference(), count(consumable->Amount()));
    if (auto* transient = dynamic_cast<const TransientPack*>(pack.get()))
        return std::make_shared<TransientPack>(pack->Reference(), count(transient->Amount()));
    if (auto* unlimited = dynamic_cast<const UnlimitedPack*>(pack.get()))
        return std::make_shared<UnlimitedPack>(pack->Reference(), period(unlimited->Period()));
    if (dynamic_cast<const PermanentPack*>(pack.get()) != nullptr) return pack->Clone();
    FailKind();
}

template <class F>
PackExtensions::Packs Each(const PackExtensions::Packs& packs, F f) {
    PackExtensions::Packs result;
    result.reserve(packs.size());
    for (const auto& pack : packs) result.push_back(f(pack));
    return result;
}

}  // namespace

PackPtr PackExtensions::Negate(const PackPtr& pack) {
    return Transform(
        pack, [&](std::int32_t amount) { return To32(-static_cast<double>(amount), pack); },
        [&](std::int64_t period) {
            if (period == std::numeric_limits<std::int64_t>::min()) FailRange(pack);
            return -period;
        });
}

PackExtensions::Packs PackExtensions::Negate(const Packs& packs) {
    return Each(packs, [](const PackPtr& pack) { return Negate(pack); });
}

PackPtr PackExtensions::Multiply(const PackPtr& pack, int multiplier) {
    return Transform(
        pack, [&](std::int32_t amount) { return To32(static_cast<double>(amount) * multiplier, pack); },
        [&](std::int64_t period) {
            std::int64_t result = 0;
            if (__builtin_mul_overflow(period, std::int64_t{multiplier}, &result)) FailRange(pack);
            return result;
        });
}

PackPtr PackExtensions::Multiply(const PackPtr& pack, float multiplier) {
    const auto up = [&](float value) { return To32(std::ceil(static_cast<double>(value)), pack); };
    return Transform(
        pack, [&](std::int32_t amount) { return up(static_cast<float>(amount) * multiplier); },
        [&](std::int64_t period) { return std::int64_t{up(static_cast<float>(period) * multiplier)}; });
}

PackExtensions::Packs PackExtensions::Multiply(const Packs& packs, int multiplier) {
    return Each(packs, [&](const PackPtr& pack) { return Multiply(pack, multiplier); });
}

PackExtensions::Packs PackExtensions::Multiply(const Packs& packs, float multiplier) {
    return Each(packs, [&](const PackPtr& pack) { return Multiply(pack, multiplier); });
}

PackExtensions::Packs PackExtensions::Split(const Packs& packs) {
    Packs result;
    for (const auto& pack : packs) {
        if (auto* consumable = dynamic_cast<const ConsumablePack*>(pack.get())) {
            for (std::int32_t i = 0; i < consumable->Amount(); ++i)
                result.push_back(std::make_shared<ConsumablePack>(pack->Reference(), 1));
        } else if (auto* transient = dynamic_cast<const TransientPack*>(pack.get())) {
            for (std::int32_t i = 0; i < transient->Amount(); ++i)
                result.push_back(std::make_shared<TransientPack>(pack->Reference(), 1));
        } else {
            result.push_back(pack);
        }
    }
    return result;
}

namespace {

// Sums of one kind per item, in order of first appearance.
template <class TPack>
void GroupKind(const PackExtensions::Packs& packs, PackExtensions::Packs& out) {
    std::unordered_map<std::string, std::size_t> index;
    for (const auto& pack : packs) {
        if (!pack || typeid(*pack) != typeid(TPack)) continue;
        auto [it, fresh] = index.emplace(pack->Reference().AssetGUID(), out.size());
        if (fresh) {
            out.push_back(pack->Clone());
            continue;
        }
        PackPtr merged;
        if (!out[it->second]->Merge(pack, merged)) FailRange(pack);
        out[it->second] = merged;
    }
}

}  // namespace

PackExtensions::Packs PackExtensions::Group(const Packs& packs) {
    Packs result;
    GroupKind<ConsumablePack>(packs, result);
    GroupKind<TransientPack>(packs, result);
    GroupKind<UnlimitedPack>(packs, result);
    for (const auto& pack : packs)
        if (pack && typeid(*pack) == typeid(PermanentPack)) result.push_back(pack);
    return result;
}

std::string PackExtensions::FormatSpriteData(const PackPtr& pack, const std::string& spriteID) {
    const std::string suffix = spriteID.empty() ? std::string() : "_" + spriteID;
    if (!pack) return spriteID;
    if (typeid(*pack) == typeid(TransientPack)) return "transient" + suffix;
    if (typeid(*pack) == typeid(UnlimitedPack)) return "unlimited" + suffix;
    if (typeid(*pack) == typeid(PermanentPack)) return "permanent" + suffix;
    return spriteID;
}

}  // namespace Core::Items
