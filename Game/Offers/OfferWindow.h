#pragma once

#include <memory>
#include <string>

#include "Core/UI/Windows/Window.h"
#include "Game/Offers/OfferProduct.h"
#include "Game/Offers/OfferWindowModel.h"

namespace Engine::Scene {
class GameObject;
}
namespace Engine::UI {
class Button;
}

namespace Game::Offers {

class OfferProductIAPView;

// An offer's window: one view per product of the offer's balance, made from the product's
// View template (OfferProductIAPView::Address when it names none), under the title band. A
// tap on a product's buy button buys the product PreparePurchase gives for it through the
// offer; the window closes once the run is fulfilled, and redraws after every other purchase
// (a bought product shows as bought).
class OfferWindow : public Core::UI::Window<OfferWindowModel> {
public:
    static constexpr const char* Address = "Offers/OfferWindow";

    void SetList(std::shared_ptr<Engine::Scene::GameObject> list) { _list = std::move(list); }

    // The buy button of a product's view; null when no view shows it.
    std::shared_ptr<Engine::UI::Button> BuyButton(const std::string& productId) const;
    // The view of a product; null when none shows it.
    std::shared_ptr<OfferProductIAPView> ProductView(const std::string& productId) const;
    void Buy(const std::string& productId);

protected:
    Engine::Tasks::Task<> OnInitialize() override;
    // The product to buy for a tap on `product`'s view: the product itself here; a subclass
    // may change its reward (re-timing it, say), never its id (such a product is refused).
    virtual OfferProduct PreparePurchase(const OfferProduct& product) { return product; }

private:
    Engine::Tasks::Task<> BuyAsync(std::string productId);
    void Rebuild();

    std::shared_ptr<Engine::Scene::GameObject> _list;
    bool _buying = false;
};

}  // namespace Game::Offers
