#include "Game/Bank/BankTemplates.h"

#include <memory>
#include <string>

#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/ClickHandler.h"
#include "Core/UI/TemplateShapes.h"
#include "Core/UI/TimeoutScreenTemplates.h"
#include "Core/UI/UIContainer.h"
#include "Core/UI/UIVeil.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Bank/BankButton.h"
#include "Game/Bank/BankWindow.h"

namespace Game::Bank {

namespace {

using Core::UI::TemplateShapes::Hex;
using Core::UI::TemplateShapes::Place;
using Core::UI::TemplateShapes::Shape;
using Engine::Scene::Color;
using Engine::Scene::GameObject;

std::shared_ptr<Engine::UI::Text> Label(const std::shared_ptr<GameObject>& object, int size, Color color,
                                        std::string text) {
    auto label = object->AddComponent<Engine::UI::Text>();
    label->SetFontSize(size);
    label->SetFontStyle(Engine::Render::FontStyle::Bold);
    label->SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
    label->SetColor(color);
    label->SetRaycastTarget(false);
    label->SetText(std::move(text));
    return label;
}

// A dimmed screen, a tall white panel with the title band, the list of packs under it and
// a round close button on the band's corner.
std::shared_ptr<GameObject> BuildBankWindow() {
    auto root = Place("BankWindow", nullptr, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    auto veil = Place("Veil", root, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    auto veilButton = veil->AddComponent<Engine::UI::Button>();
    auto veilImage = Shape(veil, Hex("#10113ACC"), 0.f, true);
    veilButton->SetTargetGraphic(veilImage);
    veilButton->SetTransition(Engine::UI::SelectableTransition::None);

    auto slot = Place("Slot", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {940.f, 1000.f});
    auto shadow = Place("Shadow", slot, {0.f, 0.f}, {1.f, 1.f}, {0.f, -8.f}, {24.f, 24.f});
    Shape(shadow, Hex("#00000040"), 48.f);
    auto panel = Place("Panel", slot, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    Shape(panel, Hex("#FFFFFFF5"), 36.f, true);

    auto band = Place("Title", panel, {0.f, 1.f}, {1.f, 1.f}, {0.5f, 1.f}, {0.f, 0.f}, {0.f, 180.f});
    Shape(band, Hex("#5A4FCF"), 36.f);
    auto title = Label(Place("Text", band, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {-240.f, 0.f}), 72,
                       Color::White(), "Shop");
    auto titleLocale = band->AddComponent<Core::Localization::LocalizationModule>();
    titleLocale->SetTarget(title);
    titleLocale->SetKey("bank.title");

    auto list = Place("Packs", panel, {0.f, 0.f}, {1.f, 1.f}, {0.5f, 1.f}, {0.f, -228.f}, {-96.f, -276.f});

    auto close = Place("Close", band, {1.f, 0.5f}, {1.f, 0.5f}, {-90.f, 0.f}, {112.f, 112.f});
    auto closeEdge = Shape(close, Hex("#2E6BC4"), 56.f, true);
    auto closeFace = Place("Face", close, {0.f, 0.f}, {1.f, 1.f}, {0.f, 3.f}, {0.f, -6.f});
    Shape(closeFace, Hex("#3D8BFF"), 56.f);
    Label(Place("Glyph", closeFace, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f}), 56, Color::White(), "X");
    auto closeButton = close->AddComponent<Engine::UI::Button>();
    closeButton->SetTargetGraphic(closeEdge);
    auto closeHandler = close->AddComponent<Core::UI::ClickHandler>();
    closeHandler->Bind(closeButton);

    auto veilView = veil->AddComponent<Core::UI::UIVeil>();
    veilView->SetViews(veilButton, veilImage);
    root->AddComponent<Core::UI::UIContainer>()->SetParts(slot->GetRectTransform(), veilView, nullptr,
                                                          closeHandler);
    auto window = root->AddComponent<BankWindow>();
    window->SetParts(list, close);
    return root;
}

}  // namespace

void BankTemplates::Register() {
    Engine::Scene::TemplateRegistry::Instance().Register(BankWindowModel::Address, &BuildBankWindow);
    Core::UI::TimeoutScreenTemplates::Register();
    BankButton::RegisterTemplate();
}

}  // namespace Game::Bank
