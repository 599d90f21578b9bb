/*
 * Builds the level HUD's object tree in code and registers that builder as a template. Build
 * places the bars and slots from the screen edges inward, wires the buttons to the CoreHUD
 * component on the root, and gives the board whatever height remains. Last, it runs the parts
 * collected by AddPart, which fill the finished slots. The parts list is shared by the whole
 * process, so a part has to be added before the HUD that should contain it is built.
 */
#include "Game/Core/CoreHUDTemplates.h"

#include <string>
#include <utility>
#include <vector>

#include "Core/Common/Device/Constants.h"
#include "Core/Items/UI/ItemCounters.h"
#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/Animation/UIAnimator.h"
#include "Core/UI/Base/TemplateShapes.h"
#include "Core/UI/Layout/SafeArea.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Core/UI/StateViews/StateViewGraphicColor.h"
#include "Core/UI/Windows/TemplateParts.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Core/CoreHUD.h"
#include "Game/Core/ReturnToEditor.h"
#include "Game/HUD/HUDCounters.h"
#include "Game/Quillon/UI/Hud/DifficultyView.h"
#include "Game/Quillon/UI/WinLose/RestartButton.h"
#include "Game/Quillon/View/WorldLayout/WorldLayout.h"
#include "Game/Quillon/View/WorldLayout/WorldLayoutRect.h"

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
// The heights and Gap below feed the running offsets in Build, so changing one of them moves
// everything under it and resizes the board area.
constexpr float TopBarHeight = 128.f;
constexpr float TimerHeight = 110.f;
constexpr float GoalsHeight = 210.f;
constexpr float BottomHeight = 180.f;
constexpr float Gap = 24.f;

// A function-local static is created on first use, so a part can be added at any point of
// start-up, even from another static's initialiser.
std::vector<CoreHUDTemplates::Part>& Parts() {
    static std::vector<CoreHUDTemplates::Part> parts;
    return parts;
}

std::shared_ptr<Engine::UI::Text> Glyph(const std::shared_ptr<GameObject>& face, const char* text, int size) {
    // Anchors from 0 to 1 with no extra size stretch the label over the whole button face.
    auto object = Place("Glyph", face, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    auto label =
        ::Core::UI::TemplateParts::Text(object, size, Engine::Render::FontStyle::Bold, Color::White());
    label->SetText(text);
    label->SetOutline(Hex("#1E1F4A"), 3.f);
    return label;
}

// A round button with a one-glyph face.
std::shared_ptr<Engine::UI::Button> RoundButton(const std::shared_ptr<GameObject>& parent,
                                                const std::string& name, Engine::Scene::Vec2 anchor,
                                                Engine::Scene::Vec2 position, float size, const char* face,
                                                const char* edge, const char* glyph) {
    auto object = Place(name, parent, anchor, position, {size, size});
    // A corner radius of half the size turns the square into a circle: 64 for a 128 button. The
    // glyph's font size is the same half.
    auto button = ::Core::UI::TemplateParts::AddEdgedButton(object, face, edge, size * 0.5f);
    Glyph(button.face->Owner().shared_from_this(), glyph, static_cast<int>(size * 0.5f));
    return button.button;
}

// A round button of the top bar whose tap runs `click` on the live HUD.
void HUDButton(const std::shared_ptr<GameObject>& bar, const std::string& name, Engine::Scene::Vec2 anchor,
               float x, const char* face, const char* edge, const char* glyph,
               const std::shared_ptr<CoreHUD>& hud, void (CoreHUD::*click)()) {
    auto button = RoundButton(bar, name, anchor, {x, 0.f}, ButtonSize, face, edge, glyph);
    // The listener belongs to a button inside the HUD's tree, so a strong handle would make the
    // tree own itself. The lock keeps the HUD's memory valid during the call, and IsAlive also
    // rejects a HUD that is destroyed but still referenced.
    std::weak_ptr<CoreHUD> weak = hud;
    button->OnClick().AddListener([weak, click] {
        if (auto held = weak.lock(); held && Engine::Scene::IsAlive(held)) (held.get()->*click)();
    });
}

}  // namespace

void CoreHUDTemplates::AddPart(Part part) {
    // Empty functions are dropped here because Build calls the parts without checking them.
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
    // Kept out of the notch and the system bars; the margins below come on top.
    root->AddComponent<::Core::UI::SafeArea>();
    // The HUD component is created before the buttons because their listeners capture it.
    auto hud = root->AddComponent<CoreHUD>();
    hud->SetAnimator(root->AddComponent<::Core::UI::UIAnimator>());

    CoreHUDSlots slots;
    slots.Root = root;
    // Hangs from the top edge, 48 below it, and stretches with the root's width less a margin on
    // either side: 984 on a 1080 wide root.
    slots.TopBar = Place("TopBar", root, {0.f, 1.f}, {1.f, 1.f}, {0.5f, 1.f}, {0.f, -Margin},
                         {-2.f * Margin, TopBarHeight});
    // Positions are button centres measured from the bar's edge. The pause button spans 0 to 128,
    // and the restart button, centred at 128 * 1.5 + 24 = 216, spans 152 to 280. Lives and shop
    // mirror this on the right. On a 984 wide bar the 400 wide level pill spans 292 to 692, which
    // leaves 12 on each side.
    HUDButton(slots.TopBar, "PauseButton", {0.f, 0.5f}, ButtonSize * 0.5f, "#3D8BFF", "#2E6BC4", "II", hud,
              &CoreHUD::ShowSettings);
    // Beside the pause: the level again from its start, through the win/lose flow.
    auto restart = RoundButton(slots.TopBar, "RestartButton", {0.f, 0.5f}, {ButtonSize * 1.5f + Gap, 0.f},
                               ButtonSize, "#3D8BFF", "#2E6BC4", "\xE2\x86\xBB");
    restart->Owner().AddComponent<Game::Quillon::RestartButton>()->SetButton(restart);
    // The level number on a dark pill in the middle.
    auto pill = Place("Level", slots.TopBar, {0.5f, 0.5f}, {0.f, 0.f}, {400.f, 112.f});
    auto pillFace = Shape(pill, Hex("#1E1F4ACC"), 56.f);
    // The level's difficulty tints the pill as the home screen's play button does.
    const std::vector<std::string> difficulties{"Normal", "Hard", "SuperHard", "Bonus"};
    auto difficulty = pill->AddComponent<::Core::UI::StateViewContainer>();
    difficulty->SetStates(difficulties);
    // Colours pair with the states by position, so both lists need the same length and order. The
    // Normal colour equals the one the pill is created with.
    difficulty->SetViews({::Core::UI::TemplateParts::Tint(pill, pillFace, difficulties,
                                                          {"#1E1F4ACC", "#FF4D6D", "#B57BFF", "#FFC83D"})});
    difficulty->Validate();
    difficulty->SetState("Normal");
    pill->AddComponent<Game::Quillon::DifficultyView>()->SetStateViewContainer(difficulty);
    auto level = ::Core::UI::TemplateParts::Label(pill, "LevelText", {0.5f, 0.5f}, {0.f, 0.f}, {360.f, 100.f},
                                                  56, Engine::Render::FontStyle::Bold, Color::White());
    level->SetKey(LevelKey);
    // The HUD keeps only a weak handle to this text and fills in its number when it is shown.
    hud->SetCurrentLevel(level);
    HUDButton(slots.TopBar, "LivesButton", {1.f, 0.5f}, -ButtonSize * 1.5f - Gap, "#FF4D6D", "#C7334F", "+",
              hud, &CoreHUD::RestoreLives);
    HUDButton(slots.TopBar, "ShopButton", {1.f, 0.5f}, -ButtonSize * 0.5f, "#FFC83D", "#E0A800", "+", hud,
              &CoreHUD::ShowBank);
    // The target is looked up by the child's name, so this has to follow the creation of
    // ShopButton.
    Game::HUD::HUDCounters::AddGemsTarget(slots.TopBar->FindChild("ShopButton"));

    // Distances from the root's top add up from here: the timer starts at 48 + 128 + 24 = 200 and
    // the goals at 200 + 110 + 24 = 334.
    const float timerTop = Margin + TopBarHeight + Gap;
    slots.TimerSlot = Place("TimerSlot", root, {0.5f, 1.f}, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, -timerTop},
                            {280.f, TimerHeight});
    // The coins and lives counters on either side of the timer.
    const float counterY = -(timerTop + TimerHeight * 0.5f);
    // Half the counter's width is added so that its outer edge, not its centre, sits on the
    // margin.
    const float counterX = Margin + ::Core::Items::UI::ItemCounters::Width * 0.5f;
    Game::HUD::HUDCounters::AddCoinsWithNotice(root, {0.f, 1.f}, {counterX, counterY});
    Game::HUD::HUDCounters::AddLives(root, {1.f, 1.f}, {-counterX, counterY});
    const float goalsTop = timerTop + TimerHeight + Gap;
    // This width is fixed at 984 and does not follow the root, unlike the top and bottom bars,
    // which stretch.
    slots.GoalsSlot = Place("GoalsSlot", root, {0.5f, 1.f}, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, -goalsTop},
                            {1080.f - 2.f * Margin, GoalsHeight});
    slots.BottomBar = Place("BottomBar", root, {0.f, 0.f}, {1.f, 0.f}, {0.5f, 0.f}, {0.f, Margin},
                            {-2.f * Margin, BottomHeight});
    // The board fills what is left between the goals and the bottom bar.
    const float top = goalsTop + GoalsHeight + Gap;
    // With the values above, top is 334 + 210 + 24 = 568 and bottom is 48 + 180 + 24 = 252.
    const float bottom = Margin + BottomHeight + Gap;
    // The area stretches with the root, so the size is what to take off and the position shifts
    // the centre by half the difference of the insets: (252 - 568) / 2 = -158. On a 1920 high root
    // the height is 1920 - 820 = 1100, running from 252 to 1352 above the bottom.
    slots.BoardArea = Place("BoardArea", root, {0.f, 0.f}, {1.f, 1.f}, {0.f, (bottom - top) * 0.5f},
                            {-2.f * Margin, -(top + bottom)});
    slots.BoardArea->AddComponent<Game::Quillon::WorldLayoutRect>()->SetElementId(
        std::string(Game::Quillon::WorldLayout::BoardView));
    // Admin builds: back to the level editor from a level it opened, over the board's lower
    // left corner; in a level from home it opens the settings as the pause does.
    if (::Core::Common::Constants::Admin()) {
        constexpr float Size = 96.f;
        auto editor =
            RoundButton(root, "ReturnToEditor", {0.f, 0.f}, {Margin + Size * 0.5f, bottom + Size * 0.5f},
                        Size, "#8A5CFF", "#6A3FD6", "<");
        auto back = editor->Owner().AddComponent<ReturnToEditor>();
        std::weak_ptr<CoreHUD> weakHud = hud;
        back->SetCapturedEvent({[weakHud] {
            if (auto held = weakHud.lock(); held && Engine::Scene::IsAlive(held)) held->ShowSettings();
        }});
        // The component sits on the button's own object, so the listener holds it weakly to avoid
        // a cycle.
        std::weak_ptr<ReturnToEditor> weakBack = back;
        editor->OnClick().AddListener([weakBack] {
            if (auto held = weakBack.lock(); held && Engine::Scene::IsAlive(held)) held->OnClick();
        });
    }

    // Runs last, when every slot exists. A part must not add or clear parts from here, because the
    // loop walks the shared list itself.
    for (const auto& part : Parts()) part(slots);
    return root;
}

void CoreHUDTemplates::Register() {
    // Registers only the builder; nothing is built yet, and the parts list is left as it is.
    Engine::Scene::TemplateRegistry::Instance().Register(Address, &Build);
}

}  // namespace Game::LevelPlay
