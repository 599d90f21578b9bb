#pragma once

#include <functional>
#include <memory>

namespace Engine::Scene {
class GameObject;
}

namespace Game::Offers {

class OfferProductIAPView;
class OfferWindow;

// The default offer window (OfferWindow::Address) and product view
// (OfferProductIAPView::Address), built in code; an offer's visual names the window as its
// Window, a product its view as its View.
class OfferTemplates {
public:
    OfferTemplates() = delete;

    static void Register();
    static void Unregister();

    // The default window's tree with the window component `make` adds to its root, for
    // offers whose window is a subclass.
    using WindowMaker =
        std::function<std::shared_ptr<OfferWindow>(const std::shared_ptr<Engine::Scene::GameObject>&)>;
    static std::shared_ptr<Engine::Scene::GameObject> BuildWindow(const WindowMaker& make);
    // The default product row with the view component `make` adds to it (and the parts of its own
    // it adds beside the row's), for offers whose product view is a subclass.
    using ProductViewMaker = std::function<std::shared_ptr<OfferProductIAPView>(
        const std::shared_ptr<Engine::Scene::GameObject>&)>;
    static std::shared_ptr<Engine::Scene::GameObject> BuildProductRow(const ProductViewMaker& make);
};

}  // namespace Game::Offers
