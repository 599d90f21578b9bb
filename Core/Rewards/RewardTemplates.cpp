#include "Core/Rewards/RewardTemplates.h"

#include <memory>
#include <string>

#include "Core/Localization/LocalizationModule.h"
#include "Core/Rewards/RewardScreen.h"
#include "Core/UI/TemplateShapes.h"
#include "Core/UI/UIContainer.h"
#include "Core/UI/UIVeil.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Core::Rewards {

namespace {

using Core::UI::TemplateShapes::Hex;
using Core::UI::TemplateShapes::Place;
using Core::UI::TemplateShapes::Shape;
using Engine::Scene::Color;
using Engine::Scene::GameObject;
using Engine::Scene::Vec2;

std::shared_ptr<Core::Localization::LocalizationModule> Label(const std::shared_ptr<GameObject>& parent,
                                                              const std::string& name, Vec2 position,
                                                              Vec2 size, int fontSize,
                                                              Engine::Render::FontStyle style, Color color) {
    auto object = Place(name, parent, {0.5f, 0.5f}, position, size);
    auto text = object->AddComponent<Engine::UI::Text>();
    text->SetFontSize(fontSize);
    text->SetFontStyle(style);
    text->SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
    text->SetColor(color);
    text->SetAutoSize(true, fontSize * 2 / 3, fontSize);
    text->SetRaycastTarget(false);
    auto locale = object->AddComponent<Core::Localization::LocalizationModule>();
    locale->SetTarget(text);
    return locale;
}

std::shared_ptr<GameObject> BuildRewardScreen() {
    auto root = Place("RewardScreen", nullptr, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});

    // The veil dims the level behind; a tap on it takes the page like the button.
    auto veilObject = Place("Veil", root, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    auto veilImage = Shape(veilObject, Hex("#10113ACC"), 0.f, true);
    auto veilButton = veilObject->AddComponent<Engine::UI::Button>();
    veilButton->SetTransition(Engine::UI::SelectableTransition::None);
    auto veil = veilObject->AddComponent<Core::UI::UIVeil>();
    veil->SetViews(veilButton, veilImage);
    veilImage->SetColor(Color::Clear());

    auto content = Place("Root", root, {0.5f, 0.5f}, {0.f, 0.f}, {880.f, 900.f});
    auto shadow = Place("Shadow", content, {0.f, 0.f}, {1.f, 1.f}, {0.f, -8.f}, {24.f, 24.f});
    Shape(shadow, Hex("#00000040"), 48.f);
    auto panel = Place("Panel", content, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    Shape(panel, Hex("#FFFFFFF5"), 36.f, true);
    auto band = Place("TitleBand", panel, {0.f, 1.f}, {1.f, 1.f}, {0.f, -80.f}, {0.f, 160.f});
    Shape(band, Hex("#5A4FCF"), 36.f);

    RewardScreenViews views;
    views.header = Label(band, "Header", {0.f, 0.f}, {760.f, 120.f}, 72, Engine::Render::FontStyle::Bold,
                         Color::White());
    if (auto text = views.header->Target()) text->SetOutline(Hex("#1E1F4A"), 4.f);
    views.notice = Label(panel, "Notice", {0.f, 250.f}, {760.f, 100.f}, 44,
                         Engine::Render::FontStyle::Regular, Hex("#6B6F8A"));
    views.entries = Place("Entries", panel, {0.5f, 0.5f}, {0.f, 20.f}, {760.f, 280.f});

    auto take = Place("Take", panel, {0.5f, 0.f}, {0.f, 120.f}, {420.f, 128.f});
    auto edge = Place("Edge", take, {0.f, 0.f}, {1.f, 1.f}, {0.f, -6.f}, {0.f, 0.f});
    Shape(edge, Hex("#2E9A47"), 28.f);
    auto faceObject = Place("Face", take, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    auto face = Shape(faceObject, Hex("#3DC25B"), 28.f, true);
    auto button = take->AddComponent<Engine::UI::Button>();
    button->SetTargetGraphic(face);
    views.footer = Label(take, "Footer", {0.f, 0.f}, {380.f, 100.f}, 56, Engine::Render::FontStyle::Bold,
                         Color::White());

    root->AddComponent<Core::UI::UIContainer>()->SetParts(content->GetRectTransform(), veil, nullptr,
                                                          nullptr);
    // Last, so that it wakes with its parts in place.
    auto screen = root->AddComponent<RewardScreen>();
    screen->SetViews(views);
    std::weak_ptr<RewardScreen> weak = screen;
    button->OnClick().AddListener([weak] {
        if (auto held = weak.lock(); held && Engine::Scene::IsAlive(held)) held->Take();
    });
    return root;
}

}  // namespace

void RewardTemplates::Register() {
    Engine::Scene::TemplateRegistry::Instance().Register(RewardScreenModel::DefaultTemplate,
                                                         &BuildRewardScreen);
}

void RewardTemplates::Unregister() {
    Engine::Scene::TemplateRegistry::Instance().Unregister(RewardScreenModel::DefaultTemplate);
}

}  // namespace Core::Rewards
