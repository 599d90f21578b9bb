#pragma once

#include <memory>
#include <string>

#include "Engine/Scene/Component.h"
#include "Game/Offers/OfferProduct.h"

namespace Engine::Scene {
class GameObject;
}
namespace Engine::UI {
class Button;
class Image;
class Text;
}  // namespace Engine::UI

namespace Game::Offers {

class OfferModel;

// The view of one store product in an offer's window, built from the product's View template
// (Address by default: a gift, the store's title, a buy button with the store's price and a
// sale label). The window initialises it with the offer and the product; OnInitialize draws
// it, and subclasses extend that. Its buy button is the window's to bind.
class OfferProductIAPView : public Engine::Scene::Component {
public:
    static constexpr const char* Address = "Offers/OfferProductIAPView";

    struct Parts {
        std::shared_ptr<Engine::UI::Text> Title;
        std::shared_ptr<Engine::UI::Text> Price;
        std::shared_ptr<Engine::UI::Button> Buy;
        std::shared_ptr<Engine::UI::Image> BuyEdge;
        std::shared_ptr<Engine::UI::Image> BuyFace;
        std::shared_ptr<Engine::Scene::GameObject> Sale;
        std::shared_ptr<Engine::UI::Text> SaleText;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }

    void Initialize(std::shared_ptr<OfferModel> offer, OfferProduct product);

    const std::shared_ptr<OfferModel>& Offer() const { return _offer; }
    const OfferProduct& Product() const { return _product; }
    const std::shared_ptr<Core::Rewards::Reward>& Reward() const { return _product.Reward; }
    const std::shared_ptr<Engine::UI::Button>& BuyButton() const { return _parts.Buy; }
    // Whether the sale label shows (the product has a discount).
    bool SaleShown() const;

    // The sale label's text for a discount: "-25%".
    static std::string SaleLabel(int discount) { return "-" + std::to_string(discount) + "%"; }

protected:
    // The price (the store's localised price, "-" while the store does not sell it, "OK" once
    // bought in this run) and the sale label (only with a discount); the buy button is live
    // only while the product can be bought.
    virtual void OnInitialize();
    // The parts sit on this very tree: holding them past destruction would keep it.
    void OnDestroy() override { _parts = {}; }

private:
    std::shared_ptr<OfferModel> _offer;
    OfferProduct _product;
    Parts _parts;
};

}  // namespace Game::Offers
