/*
 * Builds the object trees for the sprint screens, tooltips and home widget, and registers each
 * builder under an address. Builders place objects, add components, hand the view components the
 * parts they drive and return the root. Tooltip addresses are passed to the welcome window and the
 * chests, so a tap there leads back through the registry to another builder here. In the race
 * window, list order ties each racer to a lane and a chest anchor. Animator tracks find children
 * by name, so the names in the trees and the controllers must agree.
 */
#include "Game/Tournaments/Sprints/UI/SprintsTemplates.h"

#include <memory>
#include <string>

#include "Core/Items/UI/PackListView.h"
#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/Base/ClickHandler.h"
#include "Core/UI/Base/Layered.h"
#include "Core/UI/Base/TemplateShapes.h"
#include "Core/UI/Base/Timer.h"
#include "Core/UI/Base/UIContainer.h"
#include "Core/UI/StateViews/StateViewCanvasGroup.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Core/UI/StateViews/StateViewGraphicColor.h"
#include "Core/UI/Windows/TemplateParts.h"
#include "Core/UI/Windows/UIVeil.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Render/ShapeTextures.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/Text.h"
#include "Game/Tournaments/Sprints/UI/SprintsMainScreen.h"
#include "Game/Tournaments/Sprints/UI/SprintsRaceViews.h"
#include "Game/Tournaments/Sprints/UI/SprintsRewardViews.h"
#include "Game/Tournaments/Sprints/UI/SprintsWelcomeWindow.h"
#include "Game/Tournaments/Sprints/UI/SprintsWidget.h"

namespace Game::Tournaments::Sprints {

namespace {

using Core::UI::TemplateShapes::Hex;
using Core::UI::TemplateShapes::Place;
using Core::UI::TemplateShapes::Shape;
using Engine::Scene::Color;
using Engine::Scene::GameObject;
using Engine::Scene::Vec2;

constexpr const char* Ink = "#2A2A40";

// Returns the text component rather than its object, so a caller can set fixed text at once or
// hand the label to a view that fills it later.
std::shared_ptr<Engine::UI::Text> Caption(const std::shared_ptr<GameObject>& parent, const std::string& name,
                                          Vec2 anchor, Vec2 position, Vec2 size, int fontSize, Color color) {
    auto object = Place(name, parent, anchor, position, size);
    return Core::UI::TemplateParts::Text(object, fontSize, Engine::Render::FontStyle::Bold, color);
}

// Turns an object into a centred row whose list makes its elements from the reward item template.
// The list refers to that template by address, so RewardItemAddress must be registered before the
// list spawns anything. Three items 136 wide with gaps of 16 take 3 * 136 + 2 * 16 = 440 units.
std::shared_ptr<Core::Items::UI::PackListView> Row(const std::shared_ptr<GameObject>& object) {
    auto row = object->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    row->SetSpacing(16.f);
    row->SetAlignment(Engine::UI::ChildAlignment::MiddleCenter);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    auto list = object->AddComponent<Core::Items::UI::PackListView>();
    list->SetElement(Core::Common::TemplateReference(std::string(SprintsTemplates::RewardItemAddress)));
    return list;
}

// A pack's picture beside its amount, sized for the tooltip's bubble.
std::shared_ptr<GameObject> BuildRewardItem() {
    // The icon is centred 30 from the left and is 56 wide, so it covers 2 to 58; the amount is
    // centred 38 from the right and is 72 wide, so it covers 62 to 134. Both fit in 136 with a gap
    // of 4 between them.
    auto root = Place("SprintsRewardItem", nullptr, {0.5f, 0.5f}, {0.f, 0.f}, {136.f, 68.f});
    auto element = root->AddComponent<Engine::UI::LayoutElement>();
    element->SetPreferredWidth(136.f);
    element->SetPreferredHeight(68.f);
    auto iconObject = Place("Icon", root, {0.f, 0.5f}, {30.f, 0.f}, {56.f, 56.f});
    // An item's picture may take its own native size and reach under the amount.
    iconObject->AddComponent<Core::UI::Layered>();
    auto icon = iconObject->AddComponent<Engine::UI::Image>();
    icon->SetPreserveAspect(true);
    icon->SetRaycastTarget(false);
    auto count = Caption(root, "Count", {1.f, 0.5f}, {-38.f, 0.f}, {72.f, 48.f}, 34, Hex(Ink));
    root->AddComponent<SprintsRewardItemView>()->SetViews(icon, count);
    return root;
}

// One chest's packs in a row across the bubble.
std::shared_ptr<GameObject> BuildTooltip() {
    auto root = Place("SprintsTooltip", nullptr, {0.5f, 0.5f}, {0.f, 0.f}, {576.f, 128.f});
    auto list = Row(root);
    // The content must have its list before it initializes, because OnInitialize returns at once
    // when there is no list to fill.
    root->AddComponent<SprintsTooltipContent>()->SetItems(list);
    return root;
}

// Places 1, 2 and 3 side by side, each a medal over its packs.
std::shared_ptr<GameObject> BuildWelcomeTooltip() {
    // Three columns of 192 make 576, the same width as the single chest's tooltip.
    constexpr float Column = 192.f;
    auto root = Place("SprintsWelcomeTooltip", nullptr, {0.5f, 0.5f}, {0.f, 0.f}, {Column * 3.f, 128.f});
    const char* medals[] = {"#FFC83D", "#C9CEE0", "#D08A4E"};
    std::shared_ptr<Core::Items::UI::PackListView> rows[3];
    for (int place = 0; place < 3; ++place) {
        // The anchors run the full height at the left edge and the pivot is on the left, so x is
        // the column's left side: place 3 has index 2 and starts at 384.
        auto column = Place("Place" + std::to_string(place + 1), root, {0.f, 0.f}, {0.f, 1.f}, {0.f, 0.5f},
                            {Column * static_cast<float>(place), 0.f}, {Column, 0.f});
        auto medal = Place("Medal", column, {0.5f, 1.f}, {0.f, -24.f}, {48.f, 48.f});
        Shape(medal, Hex(medals[place]), 24.f);
        Caption(medal, "Place", {0.5f, 0.5f}, {0.f, 0.f}, {40.f, 40.f}, 30, Color::White())
            ->SetText(std::to_string(place + 1));
        auto packs = Place("Rewards", column, {0.f, 0.f}, {1.f, 0.f}, {0.5f, 0.f}, {0.f, 0.f}, {0.f, 72.f});
        rows[place] = Row(packs);
    }
    // The content spawns the first pack list into the first row, so rows[0] has to be the column
    // with the medal for place 1.
    root->AddComponent<SprintsWelcomeTooltipContent>()->SetRows(rows[0], rows[1], rows[2]);
    return root;
}

// The introduction: a boat on its lane under the title, the target in the sentence, the
// duration on a chip with the rewards button beside it, and the start button.
std::shared_ptr<GameObject> BuildWelcomeWindow() {
    // Each localization key is followed by its English wording. The {0} in the body stands for the
    // points to reach, so the body label is passed to the window below as its description.
    auto frame = Core::UI::TemplateParts::Dialog(
        "SprintsWelcomeWindow", 1180.f, 820.f,
        {"sprints.welcome.header", "Sprint race", SprintsTemplates::WelcomeTextKey,
         "Be the first to reach {0} points! The fastest racers win chests."},
        true);
    const auto& panel = frame.panel;
    auto lane = Place("Lane", panel, {0.5f, 0.5f}, {0.f, 60.f}, {520.f, 60.f});
    Shape(lane, Hex("#E9ECF5"), 30.f);
    Shape(Place("Finish", lane, {1.f, 0.5f}, {-30.f, 0.f}, {20.f, 60.f}), Hex("#3DC25B"), 6.f);
    Shape(Place("Boat", lane, {0.f, 0.5f}, {70.f, 0.f}, {96.f, 96.f}), Hex("#FFD23F"), 48.f);

    auto chip = Place("Duration", panel, {0.5f, 0.f}, {-70.f, 330.f}, {380.f, 96.f});
    Shape(chip, Hex("#E9ECF5"), 28.f);
    auto duration = Caption(chip, "Text", {0.5f, 0.5f}, {0.f, 0.f}, {340.f, 80.f}, 44, Hex(Ink));
    auto infoObject = Place("Info", panel, {0.5f, 0.f}, {200.f, 330.f}, {110.f, 110.f});
    auto info = Core::UI::TemplateParts::AddEdgedButton(infoObject, "#3D8BFF", "#2E6BC4", 55.f);
    Caption(infoObject, "Glyph", {0.5f, 0.5f}, {0.f, 0.f}, {90.f, 90.f}, 56, Color::White())->SetText("?");

    auto start = Core::UI::TemplateParts::KitButton(panel, "Start", {0.f, 150.f}, {480.f, 128.f}, "#3DC25B",
                                                    "#2E9A47", "sprints.welcome.start", "Start");
    SprintsWelcomeWindow::Views views;
    views.duration = duration;
    views.description = frame.body;
    views.tooltipAnchor = infoObject->GetTransform();
    views.tooltip = SprintsTemplates::WelcomeTooltipAddress;
    auto window = frame.root->AddComponent<SprintsWelcomeWindow>();
    window->SetViews(views);
    // The buttons sit in the window's own tree, so a strong pointer in their click calls could
    // make the window keep itself alive.
    const std::weak_ptr<SprintsWelcomeWindow> weak = window;
    Core::UI::TemplateParts::OnClickCall(start, weak, &SprintsWelcomeWindow::OnStartClick);
    Core::UI::TemplateParts::OnClickCall(info.button, weak, &SprintsWelcomeWindow::OnInfoClick);
    return frame.root;
}

// ---- The race ----------------------------------------------------------------------------

constexpr float LaneWidth = 176.f;
constexpr float LaneGap = 20.f;
constexpr float LaneHeight = 880.f;
constexpr float BoatSize = 140.f;
// One lane for each rival plus the player's, and also the number of place badges on a boat.
// BadgeColours is read at place - 1, so it needs at least this many entries: with more than four
// rivals it has to grow too.
constexpr int Places = SprintsTemplates::Rivals + 1;
const char* const BadgeColours[] = {"#FFC83D", "#C9CEE0", "#D08A4E", "#3D8BFF", "#3D8BFF"};

namespace Anim = Engine::Animation;

// The chest glows while in play and springs open when its lane finishes.
std::shared_ptr<Anim::AnimatorController> ChestController() {
    auto controller = std::make_shared<Anim::AnimatorController>();
    // Each trigger has the same name as the state it starts, so SprintsRewardView fires the one
    // constant that serves for both.
    controller->parameters = {{SprintsRewardView::ACTIVE, Anim::AnimatorParameterType::Trigger, 0.f},
                              {SprintsRewardView::FINISH, Anim::AnimatorParameterType::Trigger, 0.f}};
    Anim::AnimatorState idle;
    idle.name = "Idle";
    Anim::AnimatorState active;
    active.name = SprintsRewardView::ACTIVE;
    active.clip = Anim::AnimationClip{SprintsRewardView::ACTIVE, 0.4f, false, {}};
    // One beat: full size, 1.12 times at 0.2 seconds, then full size again at 0.4 as the clip
    // ends. Using the curve on both axes keeps the box in proportion.
    const Anim::AnimationCurve pulse{{0.f, 1.f}, {0.2f, 1.12f}, {0.4f, 1.f}};
    // Track paths start at the object holding the animator, which is the chest's root, so "Box"
    // and "Box/Lid" must match the names given in BuildChest.
    active.clip->tracks = {{"Box", Anim::AnimatedProperty::LocalScaleX, pulse},
                           {"Box", Anim::AnimatedProperty::LocalScaleY, pulse}};
    Anim::AnimatorState finish;
    finish.name = SprintsRewardView::FINISH;
    // The lid rises to 36 at 0.25 seconds and settles at 24. No transition below leads from this
    // state back to Idle, so the chest stays open.
    finish.clip = Anim::AnimationClip{SprintsRewardView::FINISH, 0.5f, false, {}};
    finish.clip->tracks = {
        {"Box/Lid", Anim::AnimatedProperty::LocalPositionY, {{0.f, 0.f}, {0.25f, 36.f}, {0.5f, 24.f}}}};
    const auto on = [](const char* trigger) {
        Anim::AnimatorTransition transition;
        transition.to = trigger;
        transition.conditions.push_back({trigger, Anim::AnimatorCondition::Mode::If, 0.f});
        return transition;
    };
    // With an exit time and no condition, the return to Idle waits for the glow clip to run out
    // and needs no trigger.
    Anim::AnimatorTransition back;
    back.from = SprintsRewardView::ACTIVE;
    back.to = "Idle";
    back.hasExitTime = true;
    Anim::AnimatorLayer layer;
    layer.name = "Base";
    layer.states = {idle, active, finish};
    layer.transitions = {on(SprintsRewardView::ACTIVE), on(SprintsRewardView::FINISH), back};
    controller->layers.push_back(layer);
    return controller;
}

// Builds one chest under the given anchor and returns its view for the race window to keep.
// `place` only names and labels the chest; the reward is set later through Initialize, and until
// then a tap shows nothing.
std::shared_ptr<SprintsRewardView> BuildChest(const std::shared_ptr<GameObject>& parent, int place) {
    auto root = Place("Chest" + std::to_string(place), parent, {0.5f, 0.5f}, {0.f, 0.f}, {120.f, 120.f});
    root->AddComponent<Core::UI::Layered>();
    auto box = Place("Box", root, {0.5f, 0.5f}, {0.f, -8.f}, {110.f, 84.f});
    auto face = Shape(box, Hex("#E0A800"), 18.f, true);
    auto front = Place("Front", box, {0.5f, 0.5f}, {0.f, -4.f}, {98.f, 64.f});
    Shape(front, Hex("#FFC83D"), 14.f);
    auto lid = Place("Lid", box, {0.5f, 1.f}, {0.f, 0.f}, {116.f, 30.f});
    Shape(lid, Hex("#E0A800"), 12.f);
    Caption(front, "Place", {0.5f, 0.5f}, {0.f, -2.f}, {56.f, 52.f}, 40, Hex(Ink))
        ->SetText(std::to_string(place));
    auto button = root->AddComponent<Engine::UI::Button>();
    button->SetTargetGraphic(face);
    auto chest = root->AddComponent<SprintsRewardView>();
    // The chest is its own tooltip anchor. The address becomes the key of the content injection in
    // OnClick, which leads to the tree made by BuildTooltip.
    chest->SetViews(root->AddComponent<Anim::Animator>(ChestController()), root->GetTransform(),
                    SprintsTemplates::TooltipAddress);
    const std::weak_ptr<SprintsRewardView> weak = chest;
    // The listener lives in the chest's own button, so it holds the view weakly to avoid a cycle.
    // IsAlive covers a view that is still held after its object was destroyed.
    button->OnClick().AddListener([weak] {
        if (auto held = weak.lock(); held && Engine::Scene::IsAlive(held)) held->OnClick();
    });
    return chest;
}

// What BuildRaceWindow needs from one lane: the view that drives the boat, the spot where a chest
// can stand, and the racer's name plate. BuildLane fills the members by position, so a new order
// here needs the same change in its return.
struct BuiltLane {
    std::shared_ptr<SprintsParticipantProgressView> lane;
    std::shared_ptr<GameObject> anchor;
    std::shared_ptr<SprintsParticipantView> racer;
};

// A track with the finish line across its top; the boat starts at its foot.
BuiltLane BuildLane(const std::shared_ptr<GameObject>& lanes, const std::shared_ptr<GameObject>& racers,
                    const std::string& name, bool player) {
    // Zero height on anchors from 0 to 1 means the full height of the row. The width is given
    // twice: here as the size, and below as the preferred width that the row's layout reads.
    auto root = Place(name, lanes, {0.f, 0.f}, {0.f, 1.f}, {0.5f, 0.5f}, {0.f, 0.f}, {LaneWidth, 0.f});
    auto element = root->AddComponent<Engine::UI::LayoutElement>();
    element->SetPreferredWidth(LaneWidth);
    root->AddComponent<Core::UI::Layered>();
    // The track is 80 taller than the lane and is moved up by 40, so its foot stays on the lane's
    // foot while its top reaches 80 above the lane, towards the chest.
    Shape(Place("Track", root, {0.f, 0.f}, {1.f, 1.f}, {0.f, 40.f}, {0.f, 80.f}),
          Hex(player ? "#FFFFFF40" : "#FFFFFF1F"), 36.f);
    auto line =
        Place("FinishLine", root, {0.f, 1.f}, {1.f, 1.f}, {0.f, -BoatSize * 0.5f + 10.f}, {-16.f, 14.f});
    line->AddComponent<Core::UI::Layered>();
    Shape(line, Hex("#FFFFFF"), 7.f);
    // An undrawn marker for where the boat's run ends. It lies 880 - 70 + 24 = 834 above the
    // lane's foot, while the drawn line is centred 60 below the top, at 820. A change to
    // LaneHeight or BoatSize moves both, since both are worked out from them.
    auto finish =
        Place("Finish", root, {0.5f, 0.f}, {0.f, LaneHeight - BoatSize * 0.5f + 24.f}, {10.f, 10.f});
    SprintsParticipantProgressView::Views views;
    views.finish = finish->GetRectTransform();
    auto boat = Place("Boat", root, {0.5f, 0.f}, {0.f, 0.f}, {BoatSize, BoatSize});
    boat->AddComponent<Core::UI::Layered>();
    auto hull = Place("Hull", boat, {0.5f, 0.5f}, {0.f, 0.f}, {BoatSize, BoatSize});
    Shape(hull, Hex(player ? "#E0A800" : "#8A5BD6"), BoatSize * 0.5f);
    auto deck = Place("Deck", hull, {0.5f, 0.5f}, {0.f, 4.f}, {BoatSize - 16.f, BoatSize - 16.f});
    Shape(deck, Hex(player ? "#FFD23F" : "#B57BFF"), (BoatSize - 16.f) * 0.5f);
    // The score and the badges ride on the deck.
    auto holder = Place("Score", deck, {0.5f, 0.5f}, {0.f, -4.f}, {84.f, 60.f});
    views.scoreHolder = holder;
    views.score = Caption(holder, "Text", {0.5f, 0.5f}, {0.f, 0.f}, {84.f, 60.f}, 38,
                          player ? Hex(Ink) : Color::White());
    // One badge for each possible place, all built hidden and stored so that places[0] is place 1.
    // A badge is 110 across and shares the score's centre, so it is larger than the 84 by 60 score
    // on every side.
    for (int place = 1; place <= Places; ++place) {
        auto badge = Place("Place" + std::to_string(place), deck, {0.5f, 0.5f}, {0.f, -4.f}, {110.f, 110.f});
        badge->AddComponent<Core::UI::Layered>();
        Shape(badge, Hex(BadgeColours[place - 1]), 55.f);
        Caption(badge, "Text", {0.5f, 0.5f}, {0.f, 0.f}, {90.f, 90.f}, 56, Color::White())
            ->SetText(std::to_string(place));
        badge->SetActive(false);
        views.places.push_back(badge);
    }
    views.target = boat->GetRectTransform();
    views.boatHeight = static_cast<std::int32_t>(BoatSize);
    // A level's win is worth a hundred points: it climbs in half a second.
    views.progressAnimationDuration = 0.005f;
    views.finishSound = Core::Interface::Audio::AudioReference(SprintsTemplates::FinishSound);
    views.animator = boat->AddComponent<Anim::Animator>(SprintsParticipantProgressView::Controller());
    auto lane = root->AddComponent<SprintsParticipantProgressView>();
    lane->SetViews(views);
    // The chest stands above the finish line.
    auto anchor = Place("ChestAnchor", root, {0.5f, 1.f}, {0.f, 70.f}, {120.f, 120.f});

    // The name plate is not part of the lane but has the same name and width. Each call adds one
    // column to both rows, so the nth racer stands under the nth lane.
    auto racer = Place(name, racers, {0.f, 0.f}, {0.f, 1.f}, {0.5f, 0.5f}, {0.f, 0.f}, {LaneWidth, 0.f});
    racer->AddComponent<Engine::UI::LayoutElement>()->SetPreferredWidth(LaneWidth);
    racer->AddComponent<Core::UI::Layered>();
    auto avatarObject = Place("Avatar", racer, {0.5f, 1.f}, {0.f, -56.f}, {104.f, 104.f});
    Shape(avatarObject, Hex(player ? "#FFD23F" : "#B57BFF"), 52.f);
    auto avatar = Place("Picture", avatarObject, {0.5f, 0.5f}, {0.f, 0.f}, {88.f, 88.f})
                      ->AddComponent<Engine::UI::Image>();
    avatar->SetPreserveAspect(true);
    avatar->SetRaycastTarget(false);
    avatar->SetColor(Color::Clear());
    auto nameText = Caption(racer, "Name", {0.5f, 0.f}, {0.f, 26.f}, {LaneWidth, 48.f}, 26, Color::White());
    nameText->SetWrap(false);
    auto view = racer->AddComponent<SprintsParticipantView>();
    view->SetViews(avatar, nameText);
    return {lane, anchor, view};
}

// Makes the row for the lanes and the row for the racers; sharing the same width and gap is what
// keeps each racer under its lane. The width counts one gap fewer than columns: with four rivals
// it is 5 * 176 + 4 * 20 = 960.
std::shared_ptr<Engine::Scene::GameObject> Columns(const std::string& name,
                                                   const std::shared_ptr<GameObject>& parent, float y,
                                                   float height) {
    const float width = LaneWidth * Places + LaneGap * (Places - 1);
    auto row = Place(name, parent, {0.5f, 0.f}, {0.f, y}, {width, height});
    row->AddComponent<Core::UI::Layered>();
    auto layout = row->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    layout->SetSpacing(LaneGap);
    // Columns keep their preferred width of 176 but are stretched to the row's height, which is
    // why BuildLane can give them a height of 0.
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(true);
    layout->SetChildControlHeight(true);
    return row;
}

std::shared_ptr<GameObject> BuildRaceWindow() {
    auto root = Place("SprintsRaceWindow", nullptr, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    SprintsMainScreen::Views views;
    views.group = root->AddComponent<Engine::UI::CanvasGroup>();
    auto veil = Core::UI::TemplateParts::SolidVeil(root, Hex("#2B2D6E"));
    auto content = Place("Root", root, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    content->AddComponent<Core::UI::Layered>();
    auto lower = Place("Lower", content, {0.f, 0.f}, {1.f, 0.5f}, {0.f, 0.f}, {0.f, 0.f});
    lower->AddComponent<Core::UI::Layered>();
    Shape(lower, Hex("#4B3F9E"), 0.f);

    // The band: title, countdown, the info and close buttons.
    auto band = Place("TitleBand", content, {0.f, 1.f}, {1.f, 1.f}, {0.5f, 1.f}, {0.f, 0.f}, {0.f, 330.f});
    Shape(band, Hex("#5A4FCF"), 0.f, true);
    Core::UI::TemplateParts::LocalizedText(Place("Title", band, {0.5f, 1.f}, {0.f, -120.f}, {600.f, 110.f}),
                                           72, Engine::Render::FontStyle::Bold, Color::White(),
                                           "sprints.race.header", "Sprint race", true);
    auto chip = Place("Timer", band, {0.5f, 0.f}, {0.f, 70.f}, {380.f, 84.f});
    Shape(chip, Hex("#10113ACC"), 28.f);
    auto timerText = Caption(chip, "Text", {0.5f, 0.5f}, {0.f, 0.f}, {340.f, 70.f}, 44, Color::White());
    views.timer = timerText->GetGameObject()->AddComponent<Core::UI::Timer>();
    views.timer->SetTarget(timerText);
    auto infoObject = Place("Info", band, {0.f, 1.f}, {110.f, -120.f}, {110.f, 110.f});
    auto info = Core::UI::TemplateParts::AddEdgedButton(infoObject, "#3D8BFF", "#2E6BC4", 55.f);
    Caption(infoObject, "Glyph", {0.5f, 0.5f}, {0.f, 0.f}, {90.f, 90.f}, 56, Color::White())->SetText("?");
    auto closeObject = Place("Close", band, {1.f, 1.f}, {-110.f, -120.f}, {110.f, 110.f});
    auto close = Core::UI::TemplateParts::AddEdgedButton(closeObject, "#FF4D6D", "#C23A55", 55.f);
    Caption(closeObject, "Glyph", {0.5f, 0.5f}, {0.f, 0.f}, {90.f, 90.f}, 56, Color::White())->SetText("X");

    // The goal: the sentence and the target on the finish flag.
    views.description = Core::UI::TemplateParts::LocalizedText(
        Place("Description", content, {0.5f, 1.f}, {-80.f, -400.f}, {760.f, 130.f}), 44,
        Engine::Render::FontStyle::Regular, Color::White(), SprintsTemplates::RaceTextKey,
        "First to {0} points wins!", false);
    auto flag = Place("Target", content, {0.5f, 1.f}, {400.f, -400.f}, {160.f, 96.f});
    Shape(flag, Hex("#FFFFFF"), 24.f);
    views.levelsText = Caption(flag, "Text", {0.5f, 0.5f}, {0.f, 0.f}, {140.f, 80.f}, 52, Hex(Ink));

    // The lanes, their chest anchors and racers, the player's in the middle.
    auto lanes = Columns("Lanes", content, 480.f + LaneHeight * 0.5f, LaneHeight);
    auto racers = Columns("Racers", content, 390.f, 170.f);
    std::vector<BuiltLane> built;
    for (int i = 0; i <= SprintsTemplates::Rivals; ++i) {
        // Integer division picks the middle lane: with four rivals the lanes are 0 to 4 and the
        // player gets lane 2. An even number of rivals leaves as many on each side.
        const bool player = i == SprintsTemplates::Rivals / 2;
        built.push_back(BuildLane(lanes, racers, player ? "Player" : "Rival", player));
    }
    // The player's anchor goes first and the rivals' follow in the order of their views, so
    // opponent k belongs to placeholder k + 1. With four rivals the placeholders come from lanes
    // 2, 0, 1, 3 and 4.
    views.rewardPlaceholders.push_back(built[SprintsTemplates::Rivals / 2].anchor);
    for (int i = 0; i <= SprintsTemplates::Rivals; ++i) {
        if (i == SprintsTemplates::Rivals / 2) continue;
        views.opponentsProgressView.push_back(built[static_cast<std::size_t>(i)].lane);
        views.opponentsView.push_back(built[static_cast<std::size_t>(i)].racer);
        views.rewardPlaceholders.push_back(built[static_cast<std::size_t>(i)].anchor);
    }
    views.playerProgressView = built[SprintsTemplates::Rivals / 2].lane;
    views.playerView = built[SprintsTemplates::Rivals / 2].racer;
    // Slot 0 is the player's, so the chests start over the rivals: with four rivals, chests 1, 2
    // and 3 stand on lanes 0, 1 and 3. Chests must not exceed Rivals, or the index would run past
    // the list.
    for (int place = 1; place <= SprintsTemplates::Chests; ++place)
        views.rewards.push_back(BuildChest(views.rewardPlaceholders[static_cast<std::size_t>(place)], place));

    auto play = Core::UI::TemplateParts::KitButton(content, "Play", {0.f, 150.f}, {520.f, 128.f}, "#3DC25B",
                                                   "#2E9A47", "sprints.race.play", "Play");
    views.music = Core::Interface::Audio::AudioReference(SprintsTemplates::MusicSound);

    // The close button goes to the container through its click handler, while play and info call
    // the screen's own methods.
    auto closeHandler = closeObject->AddComponent<Core::UI::ClickHandler>();
    closeHandler->Bind(close.button);
    root->AddComponent<Core::UI::UIContainer>()->SetParts(content->GetRectTransform(), veil, nullptr,
                                                          closeHandler);
    auto window = root->AddComponent<SprintsMainScreen>();
    // `views` is moved from here, so whatever fills it has to come earlier.
    window->SetViews(std::move(views));
    const std::weak_ptr<SprintsMainScreen> weak = window;
    Core::UI::TemplateParts::OnClickCall(play, weak, &SprintsMainScreen::OnPlayClick);
    Core::UI::TemplateParts::OnClickCall(info.button, weak, &SprintsMainScreen::OnInfoClick);
    return root;
}

std::shared_ptr<GameObject> BuildInfoWindow() {
    auto frame = Core::UI::TemplateParts::Dialog(
        "SprintsInfoWindow", 900.f, 340.f,
        {"sprints.info.header", "How to race", "sprints.info.text",
         "Every level you win moves your boat up its lane. Reach the finish before the others: the first "
         "three places win chests."},
        true);
    frame.root->AddComponent<SprintsInfoWindow>();
    return frame.root;
}

// ---- The home widget -----------------------------------------------------------------------

// Pops in with the HUD, holds while it hides; a grey face while locked comes from the state
// views; the place badge punches as a new place lands.
std::shared_ptr<Anim::AnimatorController> WidgetController() {
    auto controller = std::make_shared<Anim::AnimatorController>();
    controller->parameters = {{"Locked", Anim::AnimatorParameterType::Bool, 0.f},
                              {SprintsWidget::POSITION, Anim::AnimatorParameterType::Trigger, 0.f}};
    // A length of 0 gives a state without a clip, so HUD_Hide moves nothing and the face holds its
    // pose. Otherwise one curve drives both scale axes of the object at `path`.
    const auto state = [](const char* name, float seconds, const char* path, Anim::AnimationCurve curve) {
        Anim::AnimatorState made;
        made.name = name;
        if (seconds > 0.f) {
            made.clip = Anim::AnimationClip{name, seconds, false, {}};
            made.clip->tracks = {{path, Anim::AnimatedProperty::LocalScaleX, curve},
                                 {path, Anim::AnimatedProperty::LocalScaleY, curve}};
        }
        return made;
    };
    // An empty parameter adds no condition; such a transition relies on its exit time and leaves
    // when the clip has run out.
    const auto when = [](std::string from, std::string to, std::string parameter, bool exit,
                         Anim::AnimatorCondition::Mode mode = Anim::AnimatorCondition::Mode::If) {
        Anim::AnimatorTransition transition;
        transition.from = std::move(from);
        transition.to = std::move(to);
        if (!parameter.empty()) transition.conditions.push_back({std::move(parameter), mode, 0.f});
        transition.hasExitTime = exit;
        return transition;
    };
    Anim::AnimatorLayer layer;
    layer.name = "Base";
    // The face grows from 0.9 to 1.04 at 0.17 seconds and settles at 1; the badge swells to 1.3 at
    // 0.15 and returns to 1. "Face" and "Badge" are the names BuildWidget gives to children of the
    // animator's object.
    layer.states = {
        state("Idle", 0.f, "", {}), state("Locked", 0.f, "", {}),
        state("HUD_Appear", 0.25f, "Face", {{0.f, 0.9f}, {0.17f, 1.04f}, {0.25f, 1.f}}),
        state("HUD_Hide", 0.f, "", {}),
        state(SprintsWidget::POSITION, 0.35f, "Badge", {{0.f, 1.f}, {0.15f, 1.3f}, {0.35f, 1.f}})};
    // Idle and Locked follow the bool both ways, If when it is set and IfNot when it is cleared.
    // The badge's punch ends in Idle, and if Locked is still set the first transition then moves
    // on to Locked. Nothing here leads to HUD_Appear or HUD_Hide, so they have to be entered by
    // name.
    layer.transitions = {when("Idle", "Locked", "Locked", false),
                         when("Locked", "Idle", "Locked", false, Anim::AnimatorCondition::Mode::IfNot),
                         when("", SprintsWidget::POSITION, SprintsWidget::POSITION, false),
                         when("HUD_Appear", "Idle", "", true),
                         when(SprintsWidget::POSITION, "Idle", "", true)};
    controller->layers.push_back(layer);
    return controller;
}

// Gold, silver and bronze for the podium, blue for every place beyond it.
std::vector<std::shared_ptr<Engine::Render::Sprite>> PlaceBacks() {
    // The sprites are made on the first call and shared after that; a caller gets its own vector
    // of pointers to the same sprites. Index 0 is place 1, and index 3 is the blue one for place 4
    // and beyond, so the order matters.
    static const auto made = [] {
        std::vector<std::shared_ptr<Engine::Render::Sprite>> backs;
        const std::pair<const char*, const char*> colours[] = {
            {"#FFC83D", "#E0A800"}, {"#C9CEE0", "#9AA0B8"}, {"#D08A4E", "#A8652F"}, {"#3D8BFF", "#2E6BC4"}};
        int place = 1;
        for (const auto& [fill, rim] : colours)
            backs.push_back(Engine::Render::Sprite::Create(
                Engine::Render::ShapeTextures::Circle(96, Engine::Render::Rgba8::FromHex(fill),
                                                      Engine::Render::Rgba8::FromHex(rim), 8.f),
                100.f, "SprintsPlace" + std::to_string(place++)));
        return backs;
    }();
    return made;
}

// Seen in the listed states only. Faded rather than switched off: a timer whose object never
// woke would never let go of its label.
void ShowIn(const std::shared_ptr<GameObject>& object, std::vector<std::string> states,
            std::vector<std::shared_ptr<Core::UI::StateView<>>>& views) {
    // States that are not listed fall to the default, which is transparent and lets taps through.
    // The view is also appended to `views`, because the container is given its views from that
    // list.
    object->AddComponent<Engine::UI::CanvasGroup>();
    auto group = object->AddComponent<Core::UI::StateViewCanvasGroup>();
    Core::UI::StateViewCanvasGroupData shown;
    shown.SetStates(std::move(states));
    group->Data().push_back(shown);
    Core::UI::StateViewCanvasGroupData hidden;
    hidden.Alpha = 0.f;
    hidden.BlocksRaycasts = false;
    group->SetDefault(hidden);
    views.push_back(group);
}

// A violet face with a chequered finish flag, the place on a medal at its corner and the
// race's countdown on a pill below, both while the race runs; grey while locked or offline.
std::shared_ptr<GameObject> BuildWidget() {
    auto root = Place("SprintsWidget", nullptr, {0.5f, 0.5f}, {0.f, 0.f}, {160.f, 200.f});
    auto faceObject = Place("Face", root, {0.5f, 1.f}, {0.f, -80.f}, {160.f, 160.f});
    auto face = Shape(faceObject, Hex("#B57BFF"), 40.f, true);
    auto flag = Place("Flag", faceObject, {0.5f, 0.5f}, {6.f, 6.f}, {84.f, 60.f});
    Shape(Place("Pole", faceObject, {0.5f, 0.5f}, {-40.f, -10.f}, {10.f, 100.f}), Hex("#2A2A40"), 5.f);
    // Four squares of 21 by three of 20 fill the flag's 84 by 60 exactly. Centres start half a
    // square in, so column 3 lies at 3 * 21 + 10.5 = 73.5. An even sum of row and column is white:
    // (0, 0) is white and (0, 1) is dark.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column)
            Shape(Place("Square", flag, {0.f, 0.f},
                        {21.f * static_cast<float>(column) + 10.5f, 20.f * static_cast<float>(row) + 10.f},
                        {21.f, 20.f}),
                  Hex((row + column) % 2 == 0 ? "#FFFFFF" : "#2A2A40"), 0.f);

    std::vector<std::shared_ptr<Core::UI::StateView<>>> views;
    // A race that loses its connection turns the face grey but keeps its countdown and place in
    // view, so both states are listed.
    const std::vector<std::string> racing{SprintsWidget::STARTED_STATE, SprintsWidget::NO_INTERNET_STATE};
    // Wide enough for two units with room at its ends ("23 h 59 m").
    auto timerObject = Place("Timer", root, {0.5f, 0.f}, {0.f, 18.f}, {232.f, 48.f});
    timerObject->AddComponent<Core::UI::Layered>();
    Shape(timerObject, Hex("#10113ACC"), 24.f);
    auto timerText =
        Caption(timerObject, "Text", {0.5f, 0.5f}, {0.f, 0.f}, {160.f, 44.f}, 26, Color::White());
    ShowIn(timerObject, racing, views);
    auto badge = Place("Badge", root, {1.f, 1.f}, {-14.f, -14.f}, {64.f, 64.f});
    badge->AddComponent<Core::UI::Layered>();
    auto back = badge->AddComponent<Engine::UI::Image>();
    back->SetRaycastTarget(false);
    auto place = Caption(badge, "Place", {0.5f, 0.5f}, {0.f, 0.f}, {56.f, 50.f}, 36, Color::White());
    ShowIn(badge, racing, views);

    const std::vector<std::string> states{SprintsWidget::LOCKED_STATE, SprintsWidget::ACTIVE_STATE,
                                          SprintsWidget::READY_NO_INTERNET_STATE,
                                          SprintsWidget::STARTED_STATE, SprintsWidget::NO_INTERNET_STATE};
    auto colour = faceObject->AddComponent<Core::UI::StateViewGraphicColor>();
    colour->SetTarget(face);
    Core::UI::StateViewGraphicColorData grey;
    grey.SetStates({SprintsWidget::LOCKED_STATE, SprintsWidget::READY_NO_INTERNET_STATE,
                    SprintsWidget::NO_INTERNET_STATE});
    grey.Color = Hex("#B8BCCF");
    colour->Data().push_back(grey);
    Core::UI::StateViewGraphicColorData violet;
    violet.Color = Hex("#B57BFF");
    colour->SetDefault(violet);
    views.push_back(colour);
    // The container gets the finished view list, so both ShowIn calls and the colour view must
    // come first. The starting state is set last, after the states and views are in place;
    // ACTIVE_STATE gives a violet face with the timer and badge faded out.
    auto container = root->AddComponent<Core::UI::StateViewContainer>();
    container->SetStates(states);
    container->SetViews(views);
    container->Validate();
    container->SetState(SprintsWidget::ACTIVE_STATE);

    SprintsWidget::Views parts;
    parts.timer = timerText->GetGameObject()->AddComponent<Core::UI::Timer>();
    parts.timer->SetTarget(timerText);
    parts.positionText = place;
    parts.positionBack = back;
    parts.positionBacks = PlaceBacks();
    parts.states = container;
    parts.tooltipAnchor = faceObject->GetTransform();
    parts.animator = root->AddComponent<Anim::Animator>(WidgetController());
    parts.completeLevelLocaleKey = SprintsTemplates::LevelHintKey;
    parts.completeLevelsLocaleKey = SprintsTemplates::LevelsHintKey;
    auto button = root->AddComponent<Engine::UI::Button>();
    button->SetTargetGraphic(face);
    auto widget = root->AddComponent<SprintsWidget>();
    widget->SetViews(parts);
    Core::UI::TemplateParts::OnClickCall(button, std::weak_ptr<SprintsWidget>(widget),
                                         &SprintsWidget::OnClick);
    return root;
}

}  // namespace

// Ties each address to its builder. It has to run before a template is asked for by address, and
// that includes the item template named by the lists from Row. Only function pointers are passed,
// so no object is built here.
void SprintsTemplates::Register() {
    auto& registry = Engine::Scene::TemplateRegistry::Instance();
    registry.Register(WelcomeWindowAddress, &BuildWelcomeWindow);
    registry.Register(WelcomeTooltipAddress, &BuildWelcomeTooltip);
    registry.Register(TooltipAddress, &BuildTooltip);
    registry.Register(RewardItemAddress, &BuildRewardItem);
    registry.Register(RaceWindowAddress, &BuildRaceWindow);
    registry.Register(InfoWindowAddress, &BuildInfoWindow);
    registry.Register(WidgetAddress, &BuildWidget);
}

void SprintsTemplates::Unregister() {
    auto& registry = Engine::Scene::TemplateRegistry::Instance();
    for (const char* address :
         {WelcomeWindowAddress, WelcomeTooltipAddress, TooltipAddress, RewardItemAddress, WidgetAddress})
        registry.Unregister(address);
}

}  // namespace Game::Tournaments::Sprints
