/*
 * Makes a new screen model from the purchase's rewards on each call and copies the three
 * configured strings over as they are, even when empty.
 */
#include "Game/Offers/SimpleOfferRewardScreen.h"

#include "Core/Rewards/RewardModel.h"
#include "Core/Rewards/RewardScreenModel.h"

namespace Game::Offers {

std::shared_ptr<Core::Rewards::RewardScreenModel> SimpleOfferRewardScreen::GetModel(
    const Core::Rewards::RewardModel& model) const {
    auto screen = std::make_shared<Core::Rewards::RewardScreenModel>(model.Rewards());
    screen->Header = Header;
    screen->Notice = Description;
    screen->Footer = Footer;
    return screen;
}

}  // namespace Game::Offers
