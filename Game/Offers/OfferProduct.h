#pragma once

#include <memory>
#include <string>

#include "Core/Rewards/Reward.h"

namespace Game::Offers {

// One store product an offer sells: the product id, the reward it grants (kept with the
// purchase, so the reward bought is the reward granted), its discount in whole percent (0:
// none) and the template of its view in the offer window (empty: the default row).
class OfferProduct {
public:
    std::string ProductId;
    std::shared_ptr<Core::Rewards::Reward> Reward{};
    int Discount = 0;
    std::string View{};

    // A copy whose reward has `target` in place of the entry `origin` (Reward::Replace); this
    // product and its reward stay as they are.
    OfferProduct Replace(const Core::Rewards::Reward::EntryPtr& origin,
                         Core::Rewards::Reward::EntryPtr target) const {
        OfferProduct copy = *this;
        if (Reward) copy.Reward = Reward->Replace(origin, std::move(target));
        return copy;
    }

    template <class V>
    void Describe(V& v) {
        v("ProductId", ProductId);
        v("Reward", Reward);
        v("Discount", Discount);
        v("View", View);
    }
};

}  // namespace Game::Offers
