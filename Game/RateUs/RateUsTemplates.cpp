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

void Localized(const std::shared_ptr<GameObject>& object, int size, Engine::Render::FontStyle style,
               Color color, const char* key, const char* text, bool oneLine) {
    auto label = TemplateParts::Text(object, size, style, color, Engine::UI::TextAnchor::MiddleCenter, false);
    label->SetText(text);
    if (oneLine) {
        label->SetWrap(false);
        label->SetAutoSize(true, size / 2, size);
    }
    auto locale = object->AddComponent<Core::Localization::LocalizationModule>();
    locale->SetTarget(label);
    locale->SetKey(key);
}

std::shared_ptr<Engine::UI::Button> KitButton(const std::shared_ptr<GameObject>& parent, const char* name,
                                              float y, const char* face, const char* edge, const char* key,
                                              const char* text) {
    auto object = Place(name, parent, {0.5f, 0.f}, {0.5f, 0.f}, {0.f, y}, {600.f, 128.f});
    auto [faceObject, button] = TemplateParts::AddLippedButton(object, face, edge);
    Localized(Place("Caption", faceObject, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {-48.f, 0.f}), 56,
              Engine::Render::FontStyle::Bold, Color::White(), key, text, true);
    return button;
}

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
    Localized(Place("Text", band, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {-300.f, 0.f}), 72,
              Engine::Render::FontStyle::Bold, Color::White(), titleKey, title, true);
    auto close = TemplateParts::CloseCross(band);
    Localized(Place("Body", panel, {0.f, 0.f}, {1.f, 1.f}, {0.5f, 1.f}, {0.f, -190.f},
                    {-120.f, -height + 180.f + 320.f}),
              48, Engine::Render::FontStyle::Regular, Hex("#2A2A40"), textKey, text, false);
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
    auto rate = KitButton(frame.panel, "Rate", 260.f, "#3DC25B", "#2E9A47", "rateUs.rate", "Rate");
    auto later = KitButton(frame.panel, "Later", 110.f, "#3D8BFF", "#2E6BC4", "rateUs.later", "Later");
    auto window = frame.root->AddComponent<RateUsWindow>();
    Bind<RateUsWindow>(rate, window, &RateUsWindow::Rate);
    Bind<RateUsWindow>(later, window, &RateUsWindow::Later);
    return frame.root;
}

std::shared_ptr<GameObject> BuildTechSupportWindow() {
    auto frame = Panel("TechSupportWindow", 760.f, "techSupport.title", "Need help?", "techSupport.text",
                       "Something not right? Our support team will help.");
    auto contact = KitButton(frame.panel, "Contact", 140.f, "#3DC25B", "#2E9A47", "techSupport.button",
                             "Contact support");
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
