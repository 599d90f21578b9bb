#pragma once

#include <memory>
#include <string>

#include "Core/UI/Window.h"
#include "Game/Offers/OfferWindowModel.h"

namespace Engine::Scene {
class GameObject;
}
namespace Engine::UI {
class Button;
}

namespace Game::Offers {

// An offer's window: one row per product of the offer's balance (a gift, the store's title and
// a buy button with the store's price) under the title band. A tap on a row buys the product
// through the offer; the window closes once the run is fulfilled, and redraws after every
// other purchase (a bought product shows as bought).
class OfferWindow : public Core::UI::Window<OfferWindowModel> {
public:
    static constexpr const char* Address = "Offers/OfferWindow";

    void SetList(std::shared_ptr<Engine::Scene::GameObject> list) { _list = std::move(list); }

    // The buy button of a product's row; null when no row shows it.
    std::shared_ptr<Engine::UI::Button> BuyButton(const std::string& productId) const;
    void Buy(const std::string& productId);

protected:
    Engine::Tasks::Task<> OnInitialize() override;

private:
    Engine::Tasks::Task<> BuyAsync(std::string productId);
    void Rebuild();

    std::shared_ptr<Engine::Scene::GameObject> _list;
    bool _buying = false;
};

}  // namespace Game::Offers
