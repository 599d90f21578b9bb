#include "Game/Core/CoreHUDTemplates.h"

#include <string>
#include <utility>
#include <vector>

#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/TemplateParts.h"
#include "Core/UI/TemplateShapes.h"
#include "Core/UI/UIAnimator.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Core/CoreHUD.h"
#include "Game/Quillon/WorldLayout.h"
#include "Game/Quillon/WorldLayoutRect.h"

namespace Game::LevelPlay {

namespace {

using ::Core::UI::TemplateShapes::Hex;
using ::Core::UI::TemplateShapes::Place;
using ::Core::UI::TemplateShapes::Shape;
using Engine::Scene::Color;
using Engine::Scene::GameObject;

// At the reference resolution: the 48 px margin, round buttons of 128.
constexpr float Margin = 48.f;
constexpr float ButtonSize = 128.f;
constexpr float TopBarHeight = 128.f;
constexpr float TimerHeight = 110.f;
constexpr float GoalsHeight = 210.f;
constexpr float BottomHeight = 180.f;
constexpr float Gap = 24.f;

std::vector<CoreHUDTemplates::Part>& Parts() {
    static std::vector<CoreHUDTemplates::Part> parts;
    return parts;
}

std::shared_ptr<Engine::UI::Text> Glyph(const std::shared_ptr<GameObject>& face, const char* text, int size) {
    auto object = Place("Glyph", face, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    auto label =
        ::Core::UI::TemplateParts::Text(object, size, Engine::Render::FontStyle::Bold, Color::White());
    label->SetText(text);
    label->SetOutline(Hex("#1E1F4A"), 3.f);
    return label;
}

// A round button of the top bar with a one-glyph face; the tap runs `click` on the live HUD.
void RoundButton(const std::shared_ptr<GameObject>& bar, const std::string& name, Engine::Scene::Vec2 anchor,
                 float x, const char* face, const char* edge, const char* glyph,
                 const std::shared_ptr<CoreHUD>& hud, void (CoreHUD::*click)()) {
    auto object = Place(name, bar, anchor, {x, 0.f}, {ButtonSize, ButtonSize});
    auto button = ::Core::UI::TemplateParts::AddEdgedButton(object, face, edge, ButtonSize * 0.5f);
    Glyph(button.face->Owner().shared_from_this(), glyph, 64);
    std::weak_ptr<CoreHUD> weak = hud;
    button.button->OnClick().AddListener([weak, click] {
        if (auto held = weak.lock(); held && Engine::Scene::IsAlive(held)) (held.get()->*click)();
    });
}

}  // namespace

void CoreHUDTemplates::AddPart(Part part) {
    if (part) Parts().push_back(std::move(part));
}

void CoreHUDTemplates::ClearParts() {
    Parts().clear();
}

std::shared_ptr<GameObject> CoreHUDTemplates::Build() {
    // The full screen, taps passing through except on the buttons.
    auto root = GameObject::CreateUI("CoreHUD");
    auto rect = root->GetRectTransform();
    rect->SetAnchorMin({0.f, 0.f});
    rect->SetAnchorMax({1.f, 1.f});
    rect->SetSizeDelta({0.f, 0.f});
    auto hud = root->AddComponent<CoreHUD>();
    hud->SetAnimator(root->AddComponent<::Core::UI::UIAnimator>());

    CoreHUDSlots slots;
    slots.Root = root;
    slots.TopBar = Place("TopBar", root, {0.f, 1.f}, {1.f, 1.f}, {0.5f, 1.f}, {0.f, -Margin},
                         {-2.f * Margin, TopBarHeight});
    RoundButton(slots.TopBar, "PauseButton", {0.f, 0.5f}, ButtonSize * 0.5f, "#3D8BFF", "#2E6BC4", "II", hud,
                &CoreHUD::ShowSettings);
    // The level number on a dark pill in the middle.
    auto pill = Place("Level", slots.TopBar, {0.5f, 0.5f}, {0.f, 0.f}, {400.f, 112.f});
    Shape(pill, Hex("#1E1F4ACC"), 56.f);
    auto level = ::Core::UI::TemplateParts::Label(pill, "LevelText", {0.5f, 0.5f}, {0.f, 0.f}, {360.f, 100.f},
                                                  56, Engine::Render::FontStyle::Bold, Color::White());
    level->SetKey(LevelKey);
    hud->SetCurrentLevel(level);
    RoundButton(slots.TopBar, "LivesButton", {1.f, 0.5f}, -ButtonSize * 1.5f - Gap, "#FF4D6D", "#C7334F", "+",
                hud, &CoreHUD::RestoreLives);
    RoundButton(slots.TopBar, "ShopButton", {1.f, 0.5f}, -ButtonSize * 0.5f, "#FFC83D", "#E0A800", "+", hud,
                &CoreHUD::ShowBank);

    const float timerTop = Margin + TopBarHeight + Gap;
    slots.TimerSlot = Place("TimerSlot", root, {0.5f, 1.f}, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, -timerTop},
                            {320.f, TimerHeight});
    const float goalsTop = timerTop + TimerHeight + Gap;
    slots.GoalsSlot = Place("GoalsSlot", root, {0.5f, 1.f}, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, -goalsTop},
                            {1080.f - 2.f * Margin, GoalsHeight});
    slots.BottomBar = Place("BottomBar", root, {0.f, 0.f}, {1.f, 0.f}, {0.5f, 0.f}, {0.f, Margin},
                            {-2.f * Margin, BottomHeight});
    // The board fills what is left between the goals and the bottom bar.
    const float top = goalsTop + GoalsHeight + Gap;
    const float bottom = Margin + BottomHeight + Gap;
    slots.BoardArea = Place("BoardArea", root, {0.f, 0.f}, {1.f, 1.f}, {0.f, (bottom - top) * 0.5f},
                            {-2.f * Margin, -(top + bottom)});
    slots.BoardArea->AddComponent<Game::Quillon::WorldLayoutRect>()->SetElementId(
        std::string(Game::Quillon::WorldLayout::BoardView));

    for (const auto& part : Parts()) part(slots);
    return root;
}

void CoreHUDTemplates::Register() {
    Engine::Scene::TemplateRegistry::Instance().Register(Address, &Build);
}

}  // namespace Game::LevelPlay
