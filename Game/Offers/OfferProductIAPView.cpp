/*
 * Draws one product row from three sources: the store's data for title and price, the offer's
 * record for whether it was bought, and the product's own discount. Initialize stores the offer
 * and product, then OnInitialize fills whichever parts the template supplied, so SetParts has to
 * come first.
 */
#include "Game/Offers/OfferProductIAPView.h"

#include <algorithm>

#include "Core/Purchasing/PurchaseManager.h"
#include "Core/UI/Base/TemplateShapes.h"
#include "Core/UI/Windows/TemplateParts.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Offers/OfferModel.h"
#include "Game/Offers/OfferProfile.h"

namespace Game::Offers {

void OfferProductIAPView::Initialize(std::shared_ptr<OfferModel> offer, OfferProduct product) {
    _offer = std::move(offer);
    _product = std::move(product);
    OnInitialize();
}

bool OfferProductIAPView::SaleShown() const {
    return _parts.Sale && _parts.Sale->ActiveSelf();
}

void OfferProductIAPView::OnInitialize() {
    if (!_offer) return;
    const auto purchases = _offer->Context().Purchases;
    Engine::Sdk::StoreProduct store;
    const bool sold = purchases && purchases->TryGetProduct(_product.ProductId, store);
    const auto* bought = _offer->Record() ? &_offer->Record()->Purchases() : nullptr;
    // The record holds one run's purchases, so a product bought in an earlier run does not count
    // as owned.
    const bool owned =
        bought && std::find(bought->begin(), bought->end(), _product.ProductId) != bought->end();
    const bool open = sold && !owned;
    if (_parts.Title) _parts.Title->SetText(store.title.empty() ? _product.ProductId : store.title);
    // Owned is tested first: a bought product shows OK even when the store no longer lists it.
    if (_parts.Price)
        _parts.Price->SetText(owned ? std::string("OK")
                                    : (sold && !store.localizedPrice.empty() ? store.localizedPrice : "-"));
    // Positive while it can be bought, else disabled.
    const std::size_t mode = open ? 0 : 2;
    using Core::UI::TemplateShapes::Hex;
    if (_parts.BuyFace) _parts.BuyFace->SetColor(Hex(Core::UI::TemplateParts::ModeFaceColours()[mode]));
    if (_parts.BuyEdge) _parts.BuyEdge->SetColor(Hex(Core::UI::TemplateParts::ModeEdgeColours()[mode]));
    if (_parts.Buy) _parts.Buy->SetInteractable(open);
    const bool sale = _product.Discount > 0;
    if (_parts.Sale) _parts.Sale->SetActive(sale);
    // Without a discount the old text may stay, as the label is hidden then.
    if (_parts.SaleText && sale) _parts.SaleText->SetText(SaleLabel(_product.Discount));
}

}  // namespace Game::Offers
