/*
 * Builds the top-bar HUD object by object: a full-screen root with the HUD and its animator, a bar
 * stretched along the top edge, and three counter pills placed from the bar's centre. Register
 * stores the builder function under the HUD's address, so nothing is built until a template is
 * asked for.
 */
#include "Core/UI/Hud/HUDTemplates.h"

#include <memory>
#include <string>

#include "Core/UI/Animation/UIAnimator.h"
#include "Core/UI/Base/TemplateShapes.h"
#include "Core/UI/Hud/HUDCounterWidget.h"
#include "Core/UI/Hud/TopBarHUD.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Core::UI {

namespace {

using Engine::Scene::Color;
using Engine::Scene::GameObject;
using Engine::Scene::Vec2;
using TemplateShapes::Hex;
using TemplateShapes::Place;
using TemplateShapes::Shape;

// At the reference resolution: a 48 px margin, pills of 300 x 104.
constexpr float Margin = 48.f;
constexpr float PillWidth = 300.f;
constexpr float PillHeight = 104.f;
constexpr float IconSize = 84.f;

// A dark rounded pill with a flat icon (its rim a darker ring) and a bold white number.
void Counter(const std::shared_ptr<GameObject>& bar, const char* id, float x, Color icon, Color rim,
             float iconRadius, int value) {
    auto pill = Place(std::string("Counter_") + id, bar, {0.5f, 0.5f}, {x, 0.f}, {PillWidth, PillHeight});
    Shape(pill, Hex("#1E1F4ACC"), PillHeight * 0.5f);
    auto widget = pill->AddComponent<HUDCounterWidget>();
    widget->SetID(id);
    // Centre of the pill's rounded left end: -150 + 52 = -98 from the pill's centre.
    const float iconX = -PillWidth * 0.5f + PillHeight * 0.5f;
    auto ring = Place("IconRim", pill, {0.5f, 0.5f}, {iconX, 0.f}, {IconSize, IconSize});
    Shape(ring, rim, iconRadius);
    // 12 px smaller than the rim, which leaves a ring 6 px wide on each side.
    auto face = Place("Icon", ring, {0.5f, 0.5f}, {0.f, 0.f}, {IconSize - 12.f, IconSize - 12.f});
    // The radius shrinks with the size to keep the shape: 42 becomes 36, still a full circle.
    Shape(face, icon, iconRadius * (IconSize - 12.f) / IconSize);
    // 176 px wide and centred at +42, so it runs from -46 to 130: 10 px clear of the icon, which
    // ends at -56, and 20 px short of the pill's right edge.
    auto number =
        Place("Value", pill, {0.5f, 0.5f}, {IconSize * 0.5f, 0.f}, {PillWidth - IconSize - 40.f, PillHeight});
    auto label = number->AddComponent<Engine::UI::Text>();
    label->SetFontSize(48);
    label->SetFontStyle(Engine::Render::FontStyle::Bold);
    label->SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
    label->SetColor(Color::White());
    label->SetAutoSize(true, 34, 48);
    // The number takes no taps of its own.
    label->SetRaycastTarget(false);
    widget->SetLabel(label);
    widget->SetValue(value);
}

// The full screen, taps passing through except on the bar; the bar sits 48 px under the top.
std::shared_ptr<GameObject> BuildTopBar() {
    auto root = GameObject::CreateUI("TopBarHUD");
    auto rect = root->GetRectTransform();
    // Anchors at opposite corners with a zero size delta make the root follow its parent's size.
    rect->SetAnchorMin({0.f, 0.f});
    rect->SetAnchorMax({1.f, 1.f});
    rect->SetSizeDelta({0.f, 0.f});
    auto hud = root->AddComponent<TopBarHUD>();
    hud->SetAnimator(root->AddComponent<UIAnimator>());

    auto bar = GameObject::CreateUI("Bar", root);
    auto barRect = bar->GetRectTransform();
    barRect->SetAnchorMin({0.f, 1.f});
    barRect->SetAnchorMax({1.f, 1.f});
    barRect->SetPivot({0.5f, 1.f});
    barRect->SetAnchoredPosition({0.f, -Margin});
    // With the anchors stretched sideways, the width is relative to the parent: 1080 - 96 = 984 px
    // at the reference width.
    barRect->SetSizeDelta({-2.f * Margin, PillHeight});
    // Pill width plus a 36 px gap. Three pills span 2 * 336 + 300 = 972 px, which just fits the
    // bar's 984.
    const float step = PillWidth + 36.f;
    // The numbers passed here are what a counter shows until SetValue is called. A radius of half
    // the icon size draws a circle; the 18 of the middle counter draws a rounded square.
    Counter(bar, TopBarHUD::Coins, -step, Hex("#FFC83D"), Hex("#E0A800"), IconSize * 0.5f, 1250);
    Counter(bar, TopBarHUD::Hard, 0.f, Hex("#37D0FF"), Hex("#1E9CC8"), 18.f, 40);
    Counter(bar, TopBarHUD::Lives, step, Hex("#FF4D6D"), Hex("#C7334F"), IconSize * 0.5f, 5);
    return root;
}

}  // namespace

void HUDTemplates::Register() {
    Engine::Scene::TemplateRegistry::Instance().Register(TopBarHUD::Address, &BuildTopBar);
}

}  // namespace Core::UI
