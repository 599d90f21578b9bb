#include "Game/Quit/QuitTemplates.h"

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
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Game/Quit/QuitWindow.h"

namespace Game::Quit {

namespace {

namespace TemplateParts = Core::UI::TemplateParts;
using Core::UI::TemplateShapes::Hex;
using Core::UI::TemplateShapes::Place;
using Engine::Scene::Color;
using Engine::Scene::GameObject;

// A dimmed screen; the white panel with its title band and close cross, the question, and
// "Yes" (red: it ends the game) beside "No" (green).
std::shared_ptr<GameObject> BuildQuitWindow() {
    auto root = Place("QuitWindow", nullptr, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    auto veil = TemplateParts::SolidVeil(root, Hex("#10113ACC"));
    auto slot = Place("Slot", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {900.f, 640.f});
    auto panel = TemplateParts::Panel(slot);
    auto band = TemplateParts::TitleBand(panel, "Title", 160.f);
    TemplateParts::LocalizedText(Place("Text", band, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {-300.f, 0.f}), 72,
                                 Engine::Render::FontStyle::Bold, Color::White(), "quit.title",
                                 "Leaving already?", true);
    auto close = TemplateParts::CloseCross(band);
    TemplateParts::LocalizedText(
        Place("Body", panel, {0.f, 0.f}, {1.f, 1.f}, {0.5f, 1.f}, {0.f, -190.f}, {-120.f, -460.f}), 48,
        Engine::Render::FontStyle::Regular, Hex("#2A2A40"), "quit.description",
        "Do you want to quit the game?", false);
    auto yes = TemplateParts::KitButton(panel, "Yes", {-190.f, 130.f}, {340.f, 128.f}, "#FF4D6D", "#C43250",
                                        "button.yes", "Yes", 40.f);
    auto no = TemplateParts::KitButton(panel, "No", {190.f, 130.f}, {340.f, 128.f}, "#3DC25B", "#2E9A47",
                                       "button.no", "No", 40.f);

    root->AddComponent<Core::UI::UIContainer>()->SetParts(slot->GetRectTransform(), veil, nullptr, close);
    auto window = root->AddComponent<QuitWindow>();
    std::weak_ptr<QuitWindow> weak = window;
    yes->OnClick().AddListener([weak] {
        if (auto shown = weak.lock(); shown && Engine::Scene::IsAlive(shown)) shown->Exit();
    });
    no->OnClick().AddListener([weak] {
        if (auto shown = weak.lock(); shown && Engine::Scene::IsAlive(shown)) shown->Stay();
    });
    return root;
}

}  // namespace

void QuitTemplates::Register() {
    Engine::Scene::TemplateRegistry::Instance().Register(QuitWindowModel::Address, &BuildQuitWindow);
}

}  // namespace Game::Quit
