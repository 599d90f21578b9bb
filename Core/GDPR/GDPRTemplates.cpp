#include "Core/GDPR/GDPRTemplates.h"

#include <memory>
#include <string>

#include "Core/GDPR/GDPRWindow.h"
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
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Core::GDPR {

namespace {

namespace TemplateParts = Core::UI::TemplateParts;
using Core::UI::TemplateShapes::Hex;
using Core::UI::TemplateShapes::Place;
using Engine::Scene::Color;
using Engine::Scene::GameObject;

// A dimmed screen, a white panel with the title band, one sentence, the accept button and
// the privacy-policy button under it.
std::shared_ptr<GameObject> BuildConsentWindow() {
    auto root = Place("ConsentWindow", nullptr, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    auto veilView = TemplateParts::SolidVeil(root, Hex("#10113ACC"));

    auto slot = Place("Slot", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {900.f, 820.f});
    auto panel = TemplateParts::Panel(slot);
    auto band = TemplateParts::TitleBand(panel, "Title", 160.f);
    TemplateParts::LocalizedText(Place("Text", band, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {-96.f, 0.f}), 72,
                                 Engine::Render::FontStyle::Bold, Color::White(), "consent.title",
                                 "Your privacy");
    TemplateParts::LocalizedText(
        Place("Body", panel, {0.f, 0.f}, {1.f, 1.f}, {0.5f, 1.f}, {0.f, -190.f}, {-120.f, -520.f}), 44,
        Engine::Render::FontStyle::Regular, Hex("#2A2A40"), "consent.text",
        "We use your data to show you ads that suit you.", false);

    auto accept = TemplateParts::KitButton(panel, "Accept", {0.f, 250.f}, {600.f, 128.f}, "#3DC25B",
                                           "#2E9A47", "consent.accept", "Accept");
    auto privacy = TemplateParts::KitButton(panel, "Privacy", {0.f, 100.f}, {600.f, 128.f}, "#3D8BFF",
                                            "#2E6BC4", "consent.privacy", "Privacy policy");

    root->AddComponent<Core::UI::UIContainer>()->SetParts(slot->GetRectTransform(), veilView, nullptr,
                                                          nullptr);
    auto window = root->AddComponent<GDPRWindow>();
    std::weak_ptr<GDPRWindow> weak = window;
    accept->OnClick().AddListener([weak] {
        if (auto shown = weak.lock(); shown && Engine::Scene::IsAlive(shown)) shown->Accept();
    });
    privacy->OnClick().AddListener([weak] {
        if (auto shown = weak.lock(); shown && Engine::Scene::IsAlive(shown)) shown->ShowPrivacy();
    });
    return root;
}

}  // namespace

void GDPRTemplates::Register() {
    Engine::Scene::TemplateRegistry::Instance().Register(GDPRWindowModel::Address, &BuildConsentWindow);
}

}  // namespace Core::GDPR
