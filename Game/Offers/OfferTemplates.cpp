/*
 * Builds the object trees of the offer window and its product rows in code and registers them as
 * templates under the addresses their components name. Each builder lays out the shapes, lets a
 * maker callback add the component, then hands that component its parts, so another window or row
 * class can reuse the layout with its own maker.
 */
#include "Game/Offers/OfferTemplates.h"

#include <memory>

#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/Base/ClickHandler.h"
#include "Core/UI/Base/TemplateShapes.h"
#include "Core/UI/Base/UIContainer.h"
#include "Core/UI/Windows/TemplateParts.h"
#include "Core/UI/Windows/UIVeil.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Offers/OfferProductIAPView.h"
#include "Game/Offers/OfferWindow.h"

namespace Game::Offers {

namespace {

using Core::UI::TemplateShapes::Hex;
using Core::UI::TemplateShapes::Place;
using Engine::Scene::Color;
using Engine::Scene::GameObject;

}  // namespace

// A dimmed screen, the white panel with its title band and close cross, the products under it.
std::shared_ptr<GameObject> OfferTemplates::BuildWindow(const WindowMaker& make) {
    // Anchors from 0 to 1 with no size of its own stretch the root over its parent, while the slot
    // below keeps a fixed 940 by 860 at the centre.
    auto root = Place("OfferWindow", nullptr, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    auto veil = Core::UI::TemplateParts::FadingVeil(root, Hex("#10113ACC"));
    auto slot = Place("Root", root, {0.5f, 0.5f}, {0.f, 0.f}, {940.f, 860.f});
    auto panel = Core::UI::TemplateParts::Panel(slot);
    auto band = Core::UI::TemplateParts::TitleBand(panel, "TitleBand", 180.f);
    auto title = Core::UI::TemplateParts::Label(band, "Title", {0.5f, 0.5f}, {-40.f, 0.f}, {640.f, 130.f}, 72,
                                                Engine::Render::FontStyle::Bold, Color::White());
    title->SetKey("offer.title");
    if (auto text = title->Target()) text->SetOutline(Hex("#1E1F4A"), 4.f);
    auto close = Core::UI::TemplateParts::CloseCross(band);
    // The list stretches with the panel, less its margins: in a panel of 940 by 860 it is 844 wide
    // and 584 high, starts 228 below the top, which leaves room for the 180 high title band, and
    // ends 48 above the bottom.
    auto list = Place("Products", panel, {0.f, 0.f}, {1.f, 1.f}, {0.5f, 1.f}, {0.f, -228.f}, {-96.f, -276.f});
    root->AddComponent<Core::UI::UIContainer>()->SetParts(slot->GetRectTransform(), veil, nullptr, close);
    // The maker runs once the container has its parts. When it returns null the tree is returned
    // all the same, with no list handed over.
    auto window = make(root);
    if (window) window->SetList(list);
    return root;
}

namespace {

std::shared_ptr<GameObject> BuildOfferWindow() {
    return OfferTemplates::BuildWindow([](const std::shared_ptr<GameObject>& root) {
        return std::static_pointer_cast<OfferWindow>(root->AddComponent<OfferWindow>());
    });
}

// One line, shrinking to fit: a product's name or id is not to be broken across lines.
std::shared_ptr<Engine::UI::Text> Line(const std::shared_ptr<GameObject>& object, int size, Color color,
                                       Engine::UI::TextAnchor anchor) {
    auto label = Core::UI::TemplateParts::Text(object, size, Engine::Render::FontStyle::Bold, color, anchor);
    label->SetWrap(false);
    return label;
}

}  // namespace

// A product's row, as wide as the list: a gift (a box in the offer colour with a ribbon), the
// title, the buy button with the price, and the sale label on the button's corner.
std::shared_ptr<GameObject> OfferTemplates::BuildProductRow(const ProductViewMaker& make) {
    // Anchored to the top edge of its parent, with its pivot there too: the width follows the list
    // and the height stays 200.
    auto row = Place("Product", nullptr, {0.f, 1.f}, {1.f, 1.f}, {0.5f, 1.f}, {0.f, 0.f}, {0.f, 200.f});
    Core::UI::TemplateShapes::Shape(row, Hex("#E9ECF5"), 36.f);
    auto box = Place("Gift", row, {0.f, 0.5f}, {0.f, 0.5f}, {110.f, 0.f}, {120.f, 120.f});
    Core::UI::TemplateShapes::Shape(box, Hex("#B57BFF"), 24.f);
    // A height of 0 over anchors 0 to 1 gives the ribbon the full height of the box, 28 wide at
    // its middle.
    auto ribbon = Place("Ribbon", box, {0.5f, 0.f}, {0.5f, 1.f}, {0.f, 0.f}, {28.f, 0.f});
    Core::UI::TemplateShapes::Shape(ribbon, Hex("#FFD23F"), 6.f);

    OfferProductIAPView::Parts parts;
    // Starts 200 from the left, past the gift that ends at 170, and is 560 narrower than the row.
    // In a row 844 wide that leaves 284, ending 360 from the right edge, 10 short of the button.
    parts.Title = Line(Place("Title", row, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.5f}, {200.f, 0.f}, {-560.f, 0.f}),
                       44, Hex("#2A2A40"), Engine::UI::TextAnchor::MiddleLeft);
    auto buy = Place("Buy", row, {1.f, 0.5f}, {1.f, 0.5f}, {-190.f, 0.f}, {320.f, 128.f});
    auto [face, button] = Core::UI::TemplateParts::AddLippedButton(
        buy, Core::UI::TemplateParts::ModeFaceColours()[0], Core::UI::TemplateParts::ModeEdgeColours()[0]);
    parts.Buy = button;
    // The edge is the image on the button object itself and the face has an object of its own; the
    // view recolours the two separately.
    parts.BuyEdge = buy->GetComponent<Engine::UI::Image>();
    parts.BuyFace = face->GetComponent<Engine::UI::Image>();
    parts.Price = Line(Place("Price", face, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {-24.f, 0.f}), 56,
                       Color::White(), Engine::UI::TextAnchor::MiddleCenter);
    // Over the button's top left corner, in the sale red, so a discount reads at a glance.
    auto sale = Place("Sale", row, {1.f, 0.5f}, {1.f, 0.5f}, {-330.f, 58.f}, {132.f, 64.f});
    Core::UI::TemplateShapes::Shape(sale, Hex("#FF4D6D"), 32.f);
    parts.SaleText = Line(Place("Label", sale, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {-12.f, 0.f}), 40,
                          Color::White(), Engine::UI::TextAnchor::MiddleCenter);
    parts.Sale = sale;
    // Hidden until the view finds a discount above zero.
    sale->SetActive(false);
    // The view needs its parts before Initialize, which skips missing ones and would leave the row
    // as built.
    if (auto view = make(row)) view->SetParts(std::move(parts));
    return row;
}

namespace {

std::shared_ptr<GameObject> BuildDefaultProductRow() {
    return OfferTemplates::BuildProductRow(
        [](const std::shared_ptr<GameObject>& row) { return row->AddComponent<OfferProductIAPView>(); });
}

}  // namespace

void OfferTemplates::Register() {
    Engine::Scene::TemplateRegistry::Instance().Register(OfferWindow::Address, &BuildOfferWindow);
    Engine::Scene::TemplateRegistry::Instance().Register(OfferProductIAPView::Address,
                                                         &BuildDefaultProductRow);
}

// Takes back both addresses; a template added to Register needs its counterpart here.
void OfferTemplates::Unregister() {
    Engine::Scene::TemplateRegistry::Instance().Unregister(OfferWindow::Address);
    Engine::Scene::TemplateRegistry::Instance().Unregister(OfferProductIAPView::Address);
}

}  // namespace Game::Offers
