#pragma once

#include <cstdint>

namespace Core::Items {

// One active change of a rechargeable: its amount and the unix second it ends (negative:
// never).
struct Modification {
    std::int32_t Amount = 0;
    std::int64_t Expire = 0;

    template <class V>
    void Describe(V& v) {
        v("Amount", Amount);
        v("Expire", Expire);
    }
};

}  // namespace Core::Items
