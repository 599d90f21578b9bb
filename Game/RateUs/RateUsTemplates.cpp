#include "Game/RateUs/RateUsTemplates.h"

#include <functional>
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
#include "Game/RateUs/RateUsSettings.h"
#include "Game/RateUs/RateUsWindow.h"

namespace Game::RateUs {

namespace {

namespace TemplateParts = Core::UI::TemplateParts;
using Core::UI::TemplateShapes::Hex;
using Core::UI::TemplateShapes::Place;
using Engine::Scene::Color;
using Engine::Scene::GameObject;

struct Frame {
    std::shared_ptr<GameObject> root;
    std::shared_ptr<GameObject> panel;
};

// A dimmed screen, the white panel with its title band and close cross, one sentence.
Frame Panel(const char* name, float height, const char* titleKey, const char* title, const char* textKey,
            const char* text) {
    auto root = Place(name, nullptr, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    auto veil = TemplateParts::SolidVeil(root, Hex("#10113ACC"));
    auto slot = Place("Slot", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {900.f, height});
    auto panel = TemplateParts::Panel(slot);
    auto band = TemplateParts::TitleBand(panel, "Title", 160.f);
    TemplateParts::LocalizedText(Place("Text", band, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {-300.f, 0.f}), 72,
                                 Engine::Render::FontStyle::Bold, Color::White(), titleKey, title, true);
    auto close = TemplateParts::CloseCross(band);
    TemplateParts::LocalizedText(Place("Body", panel, {0.f, 0.f}, {1.f, 1.f}, {0.5f, 1.f}, {0.f, -190.f},
                                       {-120.f, -height + 180.f + 320.f}),
                                 48, Engine::Render::FontStyle::Regular, Hex("#2A2A40"), textKey, text,
                                 false);
    root->AddComponent<Core::UI::UIContainer>()->SetParts(slot->GetRectTransform(), veil, nullptr, close);
    return {root, panel};
}

template <class TWindow>
void Bind(const std::shared_ptr<Engine::UI::Button>& button, const std::weak_ptr<TWindow>& weak,
          void (TWindow::*action)()) {
    button->OnClick().AddListener([weak, action] {
        if (auto shown = weak.lock(); shown && Engine::Scene::IsAlive(shown)) ((*shown).*action)();
    });
}

std::shared_ptr<GameObject> BuildRateUsWindow() {
    auto frame = Panel("RateUsWindow", 900.f, "rateUs.title", "Enjoying the game?", "rateUs.text",
                       "Tell us what you think: a rating in the store helps a lot.");
    auto rate = TemplateParts::KitButton(frame.panel, "Rate", {0.f, 260.f}, {600.f, 128.f}, "#3DC25B",
                                         "#2E9A47", "rateUs.rate", "Rate");
    auto later = TemplateParts::KitButton(frame.panel, "Later", {0.f, 110.f}, {600.f, 128.f}, "#3D8BFF",
                                          "#2E6BC4", "rateUs.later", "Later");
    auto window = frame.root->AddComponent<RateUsWindow>();
    Bind<RateUsWindow>(rate, window, &RateUsWindow::Rate);
    Bind<RateUsWindow>(later, window, &RateUsWindow::Later);
    return frame.root;
}

std::shared_ptr<GameObject> BuildTechSupportWindow() {
    auto frame = Panel("TechSupportWindow", 760.f, "techSupport.title", "Need help?", "techSupport.text",
                       "Something not right? Our support team will help.");
    auto contact = TemplateParts::KitButton(frame.panel, "Contact", {0.f, 140.f}, {600.f, 128.f}, "#3DC25B",
                                            "#2E9A47", "techSupport.button", "Contact support");
    auto window = frame.root->AddComponent<TechSupportWindow>();
    Bind<TechSupportWindow>(contact, window, &TechSupportWindow::ConnectToSupport);
    return frame.root;
}

}  // namespace

void RateUsTemplates::Register() {
    auto& registry = Engine::Scene::TemplateRegistry::Instance();
    registry.Register(RateUsSettings::DefaultRateUsWindow, &BuildRateUsWindow);
    registry.Register(RateUsSettings::DefaultTechSupportWindow, &BuildTechSupportWindow);
}

}  // namespace Game::RateUs
