#pragma once

#include <cstdint>
#include <string>

#include "Core/Json/JsonPolymorphicBase.h"

namespace Game::Offers {

// How long a run lasts (seconds; 0: until it is fulfilled) and which timer class counts it.
// Live-ops offers derive timings of their own ("__type").
class OfferTiming : public virtual Core::Json::JsonPolymorphicBase {
public:
    std::int64_t Duration = 0;
    std::string TimerType = "OfferTimer";

    template <class V>
    void Describe(V& v) {
        v("Duration", Duration);
        v("TimerType", TimerType);
    }
};

}  // namespace Game::Offers
