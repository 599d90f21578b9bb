#include "Game/Offers/OfferTemplates.h"

#include <memory>

#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/ClickHandler.h"
#include "Core/UI/TemplateParts.h"
#include "Core/UI/TemplateShapes.h"
#include "Core/UI/UIContainer.h"
#include "Core/UI/UIVeil.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/UI/Text.h"
#include "Game/Offers/OfferWindow.h"

namespace Game::Offers {

namespace {

using Core::UI::TemplateShapes::Hex;
using Core::UI::TemplateShapes::Place;
using Engine::Scene::Color;
using Engine::Scene::GameObject;

// A dimmed screen, the white panel with its title band and close cross, the products under it.
std::shared_ptr<GameObject> BuildOfferWindow() {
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
    auto list = Place("Products", panel, {0.f, 0.f}, {1.f, 1.f}, {0.5f, 1.f}, {0.f, -228.f}, {-96.f, -276.f});
    root->AddComponent<Core::UI::UIContainer>()->SetParts(slot->GetRectTransform(), veil, nullptr, close);
    auto window = root->AddComponent<OfferWindow>();
    window->SetList(list);
    return root;
}

}  // namespace

void OfferTemplates::Register() {
    Engine::Scene::TemplateRegistry::Instance().Register(OfferWindow::Address, &BuildOfferWindow);
}

void OfferTemplates::Unregister() {
    Engine::Scene::TemplateRegistry::Instance().Unregister(OfferWindow::Address);
}

}  // namespace Game::Offers
