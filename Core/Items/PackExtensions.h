#pragma once

#include <string>
#include <vector>

#include "Core/Interface/Items/IPack.h"

namespace Core::Items {

// Operations on packs; each returns new packs and changes none. A kind an operation does
// not know, and a missing pack, throw Core::Common::ArgumentException for "pack"; a result
// outside the stored range throws std::overflow_error.
class PackExtensions {
public:
    using PackPtr = Core::Interface::Items::PackPtr;
    using Packs = std::vector<PackPtr>;

    PackExtensions() = delete;

    static PackPtr Negate(const PackPtr& pack);
    static Packs Negate(const Packs& packs);
    static PackPtr Multiply(const PackPtr& pack, int multiplier);
    // Single precision, rounded up.
    static PackPtr Multiply(const PackPtr& pack, float multiplier);
    static Packs Multiply(const Packs& packs, int multiplier);
    static Packs Multiply(const Packs& packs, float multiplier);
    // Counted packs become that many packs of 1 (below 1: dropped); the rest pass unchanged.
    static Packs Split(const Packs& packs);
    // Consumable sums, transient sums, unlimited sums (each per item in order of first
    // appearance), then the permanent packs; recharged and missing packs are dropped.
    static Packs Group(const Packs& packs);
    // The sprite variant id that shows a pack of that kind.
    static std::string FormatSpriteData(const PackPtr& pack, const std::string& spriteID);
};

}  // namespace Core::Items
