#include "Core/Rewards/RewardTemplates.h"

#include <memory>
#include <string>

#include "Core/Localization/LocalizationModule.h"
#include "Core/Rewards/RewardScreen.h"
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

namespace Core::Rewards {

namespace {

using Core::UI::TemplateParts::AddEdgedButton;
using Core::UI::TemplateParts::FadingVeil;
using Core::UI::TemplateParts::Label;
using Core::UI::TemplateParts::Panel;
using Core::UI::TemplateParts::TitleBand;
using Core::UI::TemplateShapes::Hex;
using Core::UI::TemplateShapes::Place;
using Engine::Scene::Color;
using Engine::Scene::GameObject;

std::shared_ptr<GameObject> BuildRewardScreen() {
    auto root = Place("RewardScreen", nullptr, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});

    // The veil dims the level behind; a tap on it takes the page like the button.
    auto veil = FadingVeil(root, Hex("#10113ACC"));

    auto content = Place("Root", root, {0.5f, 0.5f}, {0.f, 0.f}, {880.f, 900.f});
    auto panel = Panel(content);
    auto band = TitleBand(panel, "TitleBand", 160.f);

    RewardScreenViews views;
    views.header = Label(band, "Header", {0.5f, 0.5f}, {0.f, 0.f}, {760.f, 120.f}, 72,
                         Engine::Render::FontStyle::Bold, Color::White());
    if (auto text = views.header->Target()) text->SetOutline(Hex("#1E1F4A"), 4.f);
    views.notice = Label(panel, "Notice", {0.5f, 0.5f}, {0.f, 250.f}, {760.f, 100.f}, 44,
                         Engine::Render::FontStyle::Regular, Hex("#6B6F8A"));
    views.entries = Place("Entries", panel, {0.5f, 0.5f}, {0.f, 20.f}, {760.f, 280.f});

    auto take = Place("Take", panel, {0.5f, 0.f}, {0.f, 120.f}, {420.f, 128.f});
    auto button = AddEdgedButton(take, "#3DC25B", "#2E9A47").button;
    views.footer = Label(take, "Footer", {0.5f, 0.5f}, {0.f, 0.f}, {380.f, 100.f}, 56,
                         Engine::Render::FontStyle::Bold, Color::White());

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
