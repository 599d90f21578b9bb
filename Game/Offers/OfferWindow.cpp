/*
 * Draws an offer's products as a column of rows and runs the purchase behind each row's buy
 * button. Initialisation and a successful purchase that leaves the run open both go through
 * Rebuild, which drops the old rows and makes new ones. A tap goes from the button's listener to
 * Buy and on to BuyAsync, which awaits the offer and then hides or redraws the window. Rows are
 * named by product id, which is how ProductView finds them again.
 */
#include "Game/Offers/OfferWindow.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "Core/Events/ContainerContext.h"
#include "Core/Purchasing/PurchaseResult.h"
#include "Core/UI/Windows/WindowManager.h"
#include "Engine/Log/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/UI/Button.h"
#include "Game/Offers/OfferConfig.h"
#include "Game/Offers/OfferModel.h"
#include "Game/Offers/OfferProductIAPView.h"

namespace Game::Offers {

using Engine::Scene::GameObject;

namespace {

// The least height a row takes up, so rows of this height or less start 200 + 32 = 232 apart: at
// 0, -232 and -464.
constexpr float RowHeight = 200.f;
constexpr float RowGap = 32.f;

}  // namespace

Engine::Tasks::Task<> OfferWindow::OnInitialize() {
    Rebuild();
    co_return;
}

void OfferWindow::Rebuild() {
    auto model = Model();
    if (!model || !_list || !model->Offer() || !model->Offer()->Config()) return;
    const auto& offer = model->Offer();
    for (const auto& row : _list->Children()) Engine::Scene::DestroyImmediate(row);
    float top = 0.f;
    // The listeners hold the window weakly: it holds the list, whose buttons hold the listeners,
    // so a strong reference would close a cycle.
    std::weak_ptr<OfferWindow> weak = SharedFromThis<OfferWindow>();
    for (const auto& product : offer->Config()->Balance.Products) {
        const std::string address = product.View.empty() ? OfferProductIAPView::Address : product.View;
        std::shared_ptr<GameObject> object;
        try {
            object = Engine::Scene::TemplateRegistry::Instance().Instantiate(address, _list);
        } catch (const std::exception& error) {
            Engine::Log::Error(fmt::format("[Offer] {} - No view {} for {}: {}", offer->Config()->Id, address,
                                           product.ProductId, error.what()));
            // Skipped before top advances, so the next product takes this place and no gap is
            // left.
            continue;
        }
        auto view = object ? object->GetComponent<OfferProductIAPView>() : nullptr;
        if (!view) {
            Engine::Log::Error(
                fmt::format("[Offer] {} - The view {} shows no product", offer->Config()->Id, address));
            if (object) Engine::Scene::DestroyImmediate(object);
            continue;
        }
        // A row's own view may ask for the game's services.
        Core::Events::ContainerContext::Instance().InjectObjectTree(object);
        object->SetName(product.ProductId);
        object->GetRectTransform()->SetAnchoredPosition({0.f, -top});
        view->Initialize(offer, product);
        if (auto button = view->BuyButton()) {
            button->OnClick().AddListener([weak, id = product.ProductId] {
                if (auto self = weak.lock(); self && Engine::Scene::IsAlive(self)) self->Buy(id);
            });
        }
        // A product's own row may be taller than the shared one.
        top += std::max(RowHeight, object->GetRectTransform()->SizeDelta().y) + RowGap;
    }
}

void OfferWindow::Buy(const std::string& productId) {
    // Drops taps made while a purchase is awaited, so one window runs one purchase at a time.
    if (_buying) return;
    BuyAsync(productId).Forget();
}

Engine::Tasks::Task<> OfferWindow::BuyAsync(std::string productId) {
    // Keeps the window object alive across the await, after which its fields are used again.
    auto self = SharedFromThis<OfferWindow>();
    auto model = Model();
    if (!model || !model->Offer() || !model->Offer()->Config()) co_return;
    const auto offer = model->Offer();
    const OfferProduct* configured = offer->Config()->Balance.Find(productId);
    if (!configured) co_return;
    OfferProduct prepared = PreparePurchase(*configured);
    if (prepared.ProductId != productId) {
        // The store would charge for one product and the offer account for another.
        Engine::Log::Error(fmt::format("[Offer] {} - A purchase of {} was prepared as {}; nothing is bought",
                                       offer->Config()->Id, productId, prepared.ProductId));
        co_return;
    }
    _buying = true;
    const auto result = co_await offer->Purchase(std::move(prepared), model->Source());
    // Cleared ahead of the checks below, so that none of their early returns leaves the window
    // refusing taps.
    _buying = false;
    // The window may have been destroyed or given another model during the wait; this result must
    // then neither hide nor redraw it.
    if (!Engine::Scene::IsAlive(self) || Model() != model) co_return;
    if (result != Core::Purchasing::PurchaseResult::Success) co_return;
    if (offer->IsFulfill()) {
        Hide().Forget();
        co_return;
    }
    Rebuild();
}

std::shared_ptr<OfferProductIAPView> OfferWindow::ProductView(const std::string& productId) const {
    if (!_list) return nullptr;
    for (const auto& row : _list->Children())
        if (row->Name() == productId && Engine::Scene::IsAlive(row))
            return row->GetComponent<OfferProductIAPView>();
    return nullptr;
}

std::shared_ptr<Engine::UI::Button> OfferWindow::BuyButton(const std::string& productId) const {
    auto view = ProductView(productId);
    return view ? view->BuyButton() : nullptr;
}

}  // namespace Game::Offers
