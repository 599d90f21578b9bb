#pragma once

#include <memory>
#include <string>

#include "Core/Json/JsonPolymorphicBase.h"

namespace Core::Rewards {
class RewardModel;
class RewardScreenModel;
}  // namespace Core::Rewards

namespace Game::Offers {

// How an offer shows what its purchase gave (its visual's "RewardScreen"): the common reward
// screen with the offer's localisation keys. Subclasses ("__type") build their own.
class SimpleOfferRewardScreen : public virtual Core::Json::JsonPolymorphicBase {
public:
    std::string Header;
    std::string Description;
    std::string Footer;

    // The screen of the purchase's rewards: the header, the description as its notice, the footer.
    virtual std::shared_ptr<Core::Rewards::RewardScreenModel> GetModel(
        const Core::Rewards::RewardModel& model) const;

    template <class V>
    void Describe(V& v) {
        v("Header", Header);
        v("Description", Description);
        v("Footer", Footer);
    }
};

// What a reward screen of a class the registry does not know reads as: the offer manager
// refuses an offer that names one.
class UnknownOfferRewardScreen final : public SimpleOfferRewardScreen {};

}  // namespace Game::Offers
