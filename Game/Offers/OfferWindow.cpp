#include "Game/Offers/OfferWindow.h"

#include <algorithm>

#include "Core/Purchasing/PurchaseManager.h"
#include "Core/UI/TemplateParts.h"
#include "Core/UI/TemplateShapes.h"
#include "Core/UI/WindowManager.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Offers/OfferConfig.h"
#include "Game/Offers/OfferModel.h"
#include "Game/Offers/OfferProfile.h"

namespace Game::Offers {

using Core::UI::TemplateShapes::Hex;
using Core::UI::TemplateShapes::Place;
using Core::UI::TemplateShapes::Shape;
using Engine::Scene::GameObject;

namespace {

constexpr float RowHeight = 200.f;
constexpr float RowGap = 32.f;

// One line, shrinking to fit: a product's name or id is not to be broken across lines.
void Label(const std::shared_ptr<GameObject>& object, int size, Engine::Scene::Color color, std::string text,
           Engine::UI::TextAnchor anchor) {
    auto label = Core::UI::TemplateParts::Text(object, size, Engine::Render::FontStyle::Bold, color, anchor);
    label->SetWrap(false);
    label->SetText(std::move(text));
}

// A gift: a box in the offer colour with a ribbon across it.
void Gift(const std::shared_ptr<GameObject>& row) {
    auto box = Place("Gift", row, {0.f, 0.5f}, {0.f, 0.5f}, {110.f, 0.f}, {120.f, 120.f});
    Shape(box, Hex("#B57BFF"), 24.f);
    auto ribbon = Place("Ribbon", box, {0.5f, 0.f}, {0.5f, 1.f}, {0.f, 0.f}, {28.f, 0.f});
    Shape(ribbon, Hex("#FFD23F"), 6.f);
}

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
    const auto purchases = offer->Context().Purchases;
    const auto& bought = offer->Record() ? offer->Record()->Purchases() : std::vector<std::string>{};
    float top = 0.f;
    for (const auto& productId : offer->Config()->Balance.Products) {
        Engine::Sdk::StoreProduct product;
        const bool sold = purchases && purchases->TryGetProduct(productId, product);
        const bool owned = std::find(bought.begin(), bought.end(), productId) != bought.end();
        auto row =
            Place(productId, _list, {0.f, 1.f}, {1.f, 1.f}, {0.5f, 1.f}, {0.f, -top}, {0.f, RowHeight});
        Shape(row, Hex("#E9ECF5"), 36.f);
        Gift(row);
        Label(Place("Title", row, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.5f}, {200.f, 0.f}, {-560.f, 0.f}), 44,
              Hex("#2A2A40"), product.title.empty() ? productId : product.title,
              Engine::UI::TextAnchor::MiddleLeft);

        auto buy = Place("Buy", row, {1.f, 0.5f}, {1.f, 0.5f}, {-190.f, 0.f}, {320.f, 128.f});
        const bool open = sold && !owned;
        // Positive while it can be bought, else disabled.
        const std::size_t mode = open ? 0 : 2;
        auto [face, button] =
            Core::UI::TemplateParts::AddLippedButton(buy, Core::UI::TemplateParts::ModeFaceColours()[mode],
                                                     Core::UI::TemplateParts::ModeEdgeColours()[mode]);
        Label(Place("Price", face, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {-24.f, 0.f}), 56,
              Engine::Scene::Color::White(),
              owned ? std::string("OK")
                    : (sold && !product.localizedPrice.empty() ? product.localizedPrice : "-"),
              Engine::UI::TextAnchor::MiddleCenter);
        button->SetInteractable(open);
        std::weak_ptr<OfferWindow> weak = SharedFromThis<OfferWindow>();
        button->OnClick().AddListener([weak, productId] {
            if (auto self = weak.lock(); self && Engine::Scene::IsAlive(self)) self->Buy(productId);
        });
        top += RowHeight + RowGap;
    }
}

void OfferWindow::Buy(const std::string& productId) {
    if (_buying) return;
    BuyAsync(productId).Forget();
}

Engine::Tasks::Task<> OfferWindow::BuyAsync(std::string productId) {
    auto self = SharedFromThis<OfferWindow>();
    auto model = Model();
    if (!model || !model->Offer()) co_return;
    const auto offer = model->Offer();
    _buying = true;
    const auto result = co_await offer->Purchase(productId, model->Source());
    _buying = false;
    if (!Engine::Scene::IsAlive(self) || Model() != model) co_return;
    if (result != Core::Purchasing::PurchaseResult::Success) co_return;
    if (offer->IsFulfill()) {
        Hide().Forget();
        co_return;
    }
    Rebuild();
}

std::shared_ptr<Engine::UI::Button> OfferWindow::BuyButton(const std::string& productId) const {
    if (!_list) return nullptr;
    for (const auto& row : _list->Children()) {
        if (row->Name() != productId || !Engine::Scene::IsAlive(row)) continue;
        for (const auto& part : row->Children())
            if (part->Name() == "Buy") return part->GetComponent<Engine::UI::Button>();
    }
    return nullptr;
}

}  // namespace Game::Offers
