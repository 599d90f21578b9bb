#pragma once

#include <memory>

namespace Core::UI {
class UIModel;
}

namespace Game::Offers {

class OfferModel;

// Makes the HUD widget model of the offers it knows; null for the others.
class IOfferWidgetFactory {
public:
    virtual ~IOfferWidgetFactory() = default;
    virtual std::shared_ptr<Core::UI::UIModel> TryCreate(const std::shared_ptr<OfferModel>& offer) = 0;
};

}  // namespace Game::Offers
