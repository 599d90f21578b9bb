#include "Core/HardSoftUpdate/HardSoftUpdateTemplates.h"

#include <memory>

#include "Core/HardSoftUpdate/HardSoftUpdateSettings.h"
#include "Core/HardSoftUpdate/HardSoftUpdateWindow.h"
#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/ClickHandler.h"
#include "Core/UI/TemplateParts.h"
#include "Core/UI/TemplateShapes.h"
#include "Core/UI/UIContainer.h"
#include "Core/UI/UIVeil.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"

namespace Core::HardSoftUpdate {

namespace {

namespace TemplateParts = Core::UI::TemplateParts;
using Core::UI::TemplateShapes::Hex;
using Core::UI::TemplateShapes::Place;
using Engine::Scene::Color;
using Engine::Scene::GameObject;

// A dimmed screen; the white panel with its title band and close cross, the model's text
// and the green store button.
std::shared_ptr<GameObject> BuildUpdateWindow() {
    auto root = Place("UpdateWindow", nullptr, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    auto veil = TemplateParts::SolidVeil(root, Hex("#10113ACC"));

    auto slot = Place("Slot", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {900.f, 760.f});
    auto panel = TemplateParts::Panel(slot);
    auto band = TemplateParts::TitleBand(panel, "Title", 160.f);
    TemplateParts::LocalizedText(Place("Text", band, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {-300.f, 0.f}), 72,
                                 Engine::Render::FontStyle::Bold, Color::White(), "update.title",
                                 "New version", true);
    auto close = TemplateParts::CloseCross(band);
    auto text = TemplateParts::LocalizedText(
        Place("Body", panel, {0.f, 0.f}, {1.f, 1.f}, {0.5f, 1.f}, {0.f, -190.f}, {-120.f, -400.f}), 48,
        Engine::Render::FontStyle::Regular, Hex("#2A2A40"), "update.soft.text",
        "A new version of the game is out.", false);

    auto store = Place("Update", panel, {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 140.f}, {600.f, 128.f});
    auto [face, button] = TemplateParts::AddLippedButton(store, "#3DC25B", "#2E9A47");
    TemplateParts::LocalizedText(Place("Caption", face, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {-48.f, 0.f}), 56,
                                 Engine::Render::FontStyle::Bold, Color::White(), "update.button", "Update",
                                 true);

    root->AddComponent<Core::UI::UIContainer>()->SetParts(slot->GetRectTransform(), veil, nullptr, close);
    auto window = root->AddComponent<HardSoftUpdateWindow>();
    window->SetText(text);
    std::weak_ptr<HardSoftUpdateWindow> weak = window;
    button->OnClick().AddListener([weak] {
        if (auto shown = weak.lock(); shown && Engine::Scene::IsAlive(shown)) shown->GoToStore();
    });
    return root;
}

}  // namespace

void HardSoftUpdateTemplates::Register() {
    Engine::Scene::TemplateRegistry::Instance().Register(HardSoftUpdateSettings::DefaultWindow,
                                                         &BuildUpdateWindow);
}

}  // namespace Core::HardSoftUpdate
