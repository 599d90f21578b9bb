#pragma once

namespace Game::Offers {

// The default offer window (OfferWindow::Address), built in code; an offer's visual names it
// as its Window.
class OfferTemplates {
public:
    OfferTemplates() = delete;

    static void Register();
    static void Unregister();
};

}  // namespace Game::Offers
