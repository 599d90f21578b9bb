/*
 * Builds the shop window's object tree in code and registers the builder under the address that
 * BankWindowModel passes to its base. The builder lays out veil, slot, panel, band and list first,
 * then adds the components that tie them together, with BankWindow last because SetParts needs the
 * finished parts. The pack rows are not made here: BankWindow fills the empty "Packs" object
 * itself.
 */
#include "Game/Bank/BankTemplates.h"

#include <memory>
#include <string>

#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/Base/ClickHandler.h"
#include "Core/UI/Base/TemplateShapes.h"
#include "Core/UI/Base/UIContainer.h"
#include "Core/UI/Injection/UIModuleInjector.h"
#include "Core/UI/Injection/UIModuleRoot.h"
#include "Core/UI/Windows/TemplateParts.h"
#include "Core/UI/Windows/TimeoutScreenTemplates.h"
#include "Core/UI/Windows/UIVeil.h"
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
using Engine::Scene::Color;
using Engine::Scene::GameObject;

// Adds a bold, centred text to the object and returns it, so that a caller can hand it on, as the
// title does to its localization module.
std::shared_ptr<Engine::UI::Text> Label(const std::shared_ptr<GameObject>& object, int size, Color color,
                                        std::string text) {
    auto label = Core::UI::TemplateParts::Text(object, size, Engine::Render::FontStyle::Bold, color,
                                               Engine::UI::TextAnchor::MiddleCenter, false);
    label->SetText(std::move(text));
    return label;
}

// A dimmed screen, a tall white panel with the title band, the list of packs under it and
// a round close button on the band's corner.
std::shared_ptr<GameObject> BuildBankWindow() {
    auto root = Place("BankWindow", nullptr, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    auto veilView = Core::UI::TemplateParts::SolidVeil(root, Hex("#10113ACC"));

    // The window grows taller than this when it has more packs than three.
    auto slot = Place("Slot", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {940.f, 1000.f});
    auto panel = Core::UI::TemplateParts::Panel(slot);

    auto band = Core::UI::TemplateParts::TitleBand(panel, "Title", 180.f);
    auto title = Label(Place("Text", band, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {-240.f, 0.f}), 72,
                       Color::White(), "Shop");
    auto titleLocale = band->AddComponent<Core::Localization::LocalizationModule>();
    titleLocale->SetTarget(title);
    titleLocale->SetKey("bank.title");

    // Hangs from the panel's top edge: 228 units are left above for the band, and the height is
    // 276 less than the panel's, which leaves 48 below. The width is 96 less, 48 on each side.
    // Since it stretches with the panel, a taller slot gives the rows more room.
    auto list = Place("Packs", panel, {0.f, 0.f}, {1.f, 1.f}, {0.5f, 1.f}, {0.f, -228.f}, {-96.f, -276.f});

    // The radius of 56 is half the 112 size, which makes the button round. The features root below
    // mirrors its place, 90 units in from the opposite end.
    auto close = Place("Close", band, {1.f, 0.5f}, {1.f, 0.5f}, {-90.f, 0.f}, {112.f, 112.f});
    auto [closeFace, closeButton] =
        Core::UI::TemplateParts::AddLippedButton(close, "#3D8BFF", "#2E6BC4", 56.f);
    Label(Place("Glyph", closeFace, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f}), 56, Color::White(), "X");
    auto closeHandler = close->AddComponent<Core::UI::ClickHandler>();
    closeHandler->Bind(closeButton);

    root->AddComponent<Core::UI::UIContainer>()->SetParts(slot->GetRectTransform(), veilView, nullptr,
                                                          closeHandler);
    // Other features' buttons, on the band's other end.
    auto featuresObject =
        Place(BankWindowModel::FeaturesRoot, band, {0.f, 0.5f}, {0.f, 0.5f}, {90.f, 0.f}, {112.f, 112.f});
    // The root's id is the constant that features name as their target, and the injector is given
    // just this one root.
    auto featuresRoot = featuresObject->AddComponent<Core::UI::UIModuleRoot>();
    featuresRoot->SetID(BankWindowModel::FeaturesRoot);
    auto features = root->AddComponent<Core::UI::UIModuleInjector>();
    features->SetRoots({featuresRoot});

    auto window = root->AddComponent<BankWindow>();
    // The slot goes in as the frame, the object whose height BankWindow changes to fit its rows;
    // the close object is the one it hides when the showing may not be closed.
    window->SetParts(list, close, slot, features);
    return root;
}

}  // namespace

void BankTemplates::Register() {
    Engine::Scene::TemplateRegistry::Instance().Register(BankWindowModel::Address, &BuildBankWindow);
    Core::UI::TimeoutScreenTemplates::Register();
    BankButton::RegisterTemplate();
}

}  // namespace Game::Bank
