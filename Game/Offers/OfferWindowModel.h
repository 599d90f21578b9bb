#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Core/UI/Windows/WindowModel.h"

namespace Game::Offers {

class OfferModel;

// The model of an offer's window (its template is the offer visual's Window address).
class OfferWindowModel : public Core::UI::WindowModel {
public:
    OfferWindowModel(std::string address, std::shared_ptr<OfferModel> offer, std::string source)
        : WindowModel(std::move(address)), _offer(std::move(offer)), _source(std::move(source)) {}

    const std::shared_ptr<OfferModel>& Offer() const { return _offer; }
    const std::string& Source() const { return _source; }

private:
    std::shared_ptr<OfferModel> _offer;
    std::string _source;
};

}  // namespace Game::Offers
