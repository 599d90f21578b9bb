/*
 * Builds the object trees of the leagues window, the player's placeholder row and the tooltip's
 * content in code, and registers their builders by address. A builder places objects, adds
 * components, and hands the pieces to the view component that will drive them. In the window the
 * order matters: the tab buttons come first because their state containers go to the tabs, the
 * tabs come before the screen that refers to them, and the button clicks are bound last, once the
 * screen exists. The names given to objects and states are also used for lookup, by the
 * animation's tracks and by the views.
 */
#include "Game/Tournaments/Leagues/UI/LeaguesScreenTemplates.h"

#include <memory>
#include <string>
#include <vector>

#include "Core/Common/Assets/TemplateReference.h"
#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/Base/Layered.h"
#include "Core/UI/Base/TemplateShapes.h"
#include "Core/UI/Base/Timer.h"
#include "Core/UI/Base/UIContainer.h"
#include "Core/UI/Lists/ListView.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Core/UI/Windows/TemplateParts.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Game/Leaderboards/View/LeaderboardUserView.h"
#include "Game/Leaderboards/View/LeaderboardView.h"
#include "Game/Tournaments/Leagues/LeaguesActions.h"
#include "Game/Tournaments/Leagues/UI/LeaguesPlaceholderView.h"
#include "Game/Tournaments/Leagues/UI/LeaguesRowViews.h"
#include "Game/Tournaments/Leagues/UI/LeaguesScreen.h"
#include "Game/Tournaments/Leagues/UI/LeaguesViewTemplates.h"
#include "Game/Tournaments/Leagues/UI/LeaguesWindowTemplates.h"
#include "Game/Tournaments/Leagues/UI/TooltipContentLeaguesUpdate.h"

namespace Game::Tournaments::Leagues {

namespace {

using Core::UI::TemplateShapes::Hex;
using Core::UI::TemplateShapes::Place;
using Core::UI::TemplateShapes::Shape;
using Engine::Scene::Color;
using Engine::Scene::GameObject;
using Engine::Scene::Vec2;

namespace Anim = Engine::Animation;

// Bold text on an object of its own. Wrapping is off so that a long number or nickname stays on
// one line instead of breaking into a second.
std::shared_ptr<Engine::UI::Text> Figure(const std::shared_ptr<GameObject>& parent, const std::string& name,
                                         Vec2 anchor, Vec2 position, Vec2 size, int fontSize, Color color,
                                         Engine::UI::TextAnchor alignment) {
    auto object = Place(name, parent, anchor, position, size);
    auto text =
        Core::UI::TemplateParts::Text(object, fontSize, Engine::Render::FontStyle::Bold, color, alignment);
    text->SetWrap(false);
    return text;
}

// The row swells once with a light sweep over it while its figures are about to change.
std::shared_ptr<const Anim::AnimatorController> PlaceholderController() {
    // Built on the first call and shared by all placeholder rows afterwards. It is handed out as
    // const, since a change would show in each of them.
    static const auto controller = [] {
        constexpr float Length = 0.9f;
        Anim::AnimationClip clip{LeaguesPlaceholderView::ActiveState, Length, false, {}};
        // Pairs of time and value: full size at 0, 1.08 times at 0.3 seconds, full size again at
        // 0.9. The same curve drives both axes, so the row keeps its proportions.
        const Anim::AnimationCurve swell{{0.f, 1.f}, {0.3f, 1.08f}, {Length, 1.f}};
        // Tracks find their objects by path below the animator's own object. "Row" and "Row/Glow"
        // must match the names and nesting in BuildPlaceholder.
        clip.tracks.push_back({"Row", Anim::AnimatedProperty::LocalScaleX, swell});
        clip.tracks.push_back({"Row", Anim::AnimatedProperty::LocalScaleY, swell});
        // The glow peaks at 0.6 alpha together with the swell and ends at 0, leaving the row as it
        // was.
        clip.tracks.push_back({"Row/Glow", Anim::AnimatedProperty::Alpha,
                               Anim::AnimationCurve{{0.f, 0.f}, {0.3f, 0.6f}, {Length, 0.f}}});
        auto built = std::make_shared<Anim::AnimatorController>();
        built->name = "LeaguesPlaceholder";
        Anim::AnimatorLayer layer;
        layer.name = "Base";
        layer.defaultState = "Idle";
        // Idle has no clip, so a resting row is left untouched.
        layer.states.push_back({"Idle", std::nullopt, 1.f, {}});
        layer.states.push_back({LeaguesPlaceholderView::ActiveState, clip, 1.f, {}});
        // The one transition leads back to Idle. None leads into the active state, so it has to be
        // started by name.
        layer.transitions.push_back({LeaguesPlaceholderView::ActiveState, "Idle", {}, true, 1.f});
        built->layers.push_back(std::move(layer));
        return std::shared_ptr<const Anim::AnimatorController>(built);
    }();
    return controller;
}

// The player's row in the player's yellow: place disc, avatar in its frame, nickname, score.
std::shared_ptr<GameObject> BuildPlaceholder() {
    auto root = Place("LeaguesPlaceholder", nullptr, {0.5f, 0.5f}, {0.f, 0.f},
                      {LeaguesScreenTemplates::PlaceholderWidth, LeaguesScreenTemplates::PlaceholderHeight});
    // The swell scales this child and not the root, so the root's own scale stays free for whoever
    // places the row.
    auto row = Place("Row", root, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    // Shadow, rim and sweep lie under and over the face on purpose.
    auto shadow = Place("Shadow", row, {0.f, 0.f}, {1.f, 1.f}, {0.f, -8.f}, {16.f, 16.f});
    shadow->AddComponent<Core::UI::Layered>();
    // The shadow is 16 larger than the row both ways and 8 lower: it shows 8 at either side and 16
    // below, and ends level with the row at the top.
    Shape(shadow, Hex("#00000040"), 40.f);
    auto rim = Place("Rim", row, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    rim->AddComponent<Core::UI::Layered>();
    Shape(rim, Hex("#E0A800"), 36.f);
    // Taking 18 off the height and lifting the face by 3 leaves 6 of the rim showing at the top
    // and 12 at the bottom. The 12 off the width leaves 6 at either side. The thicker lower edge
    // gives the row its depth.
    auto face = Place("Face", row, {0.f, 0.f}, {1.f, 1.f}, {0.f, 3.f}, {-12.f, -18.f});
    Shape(face, Hex("#FFD23F"), 32.f);
    auto glow = Place("Glow", row, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    glow->AddComponent<Core::UI::Layered>();
    // White with zero alpha: invisible until the animation's alpha track raises it.
    Shape(glow, Hex("#FFFFFF00"), 36.f);

    const Color ink = Hex("#2A2A40");
    Game::Leaderboards::LeaderboardUserViewBase::Parts parts;
    // Left to right from the face's left edge, the disc covers 14 to 114, the avatar's back 131 to
    // 247 and the nickname 274 to 574. The score is anchored to the right edge and ends 36 short
    // of it. A change to one width or position has to keep these spans apart.
    auto disc = Place("PlaceDisc", face, {0.f, 0.5f}, {64.f, 0.f}, {100.f, 100.f});
    Shape(disc, Hex("#E0A800"), 50.f);
    parts.place = Figure(disc, "Place", {0.5f, 0.5f}, {0.f, 0.f}, {90.f, 70.f}, 44, Color::White(),
                         Engine::UI::TextAnchor::MiddleCenter);
    auto back = Place("AvatarBack", face, {0.f, 0.5f}, {189.f, 0.f}, {116.f, 116.f});
    // A radius of half the side, 58 of 116, makes the square a circle, as 50 of 100 does for the
    // disc.
    Shape(back, Hex("#E9ECF5"), 58.f);
    // Inset by 10 on each side, which leaves a 96 by 96 picture inside the frame.
    auto avatar = Place("Avatar", back, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {-20.f, -20.f});
    parts.avatar = avatar->AddComponent<Engine::UI::Image>();
    // Avatar and frame start fully transparent, so no blank block shows before they are given a
    // picture and a colour.
    parts.avatar->SetColor(Color::Clear());
    // The picture is decoration and must not catch touches meant for what lies beneath it.
    parts.avatar->SetRaycastTarget(false);
    // The frame rings the avatar.
    auto frame = Place("Frame", back, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    frame->AddComponent<Core::UI::Layered>();
    parts.frame = frame->AddComponent<Engine::UI::Image>();
    parts.frame->SetColor(Color::Clear());
    parts.frame->SetRaycastTarget(false);
    parts.nickname = Figure(face, "Nickname", {0.f, 0.5f}, {424.f, 0.f}, {300.f, 70.f}, 44, ink,
                            Engine::UI::TextAnchor::MiddleLeft);
    parts.score = Figure(face, "Score", {1.f, 0.5f}, {-136.f, 0.f}, {200.f, 70.f}, 44, ink,
                         Engine::UI::TextAnchor::MiddleRight);

    auto view = root->AddComponent<Game::Leaderboards::LeaderboardUserView>();
    view->SetParts(parts);
    // The animator sits on the root because the clip's paths start from there.
    root->AddComponent<Anim::Animator>(PlaceholderController());
    auto module = root->AddComponent<LeaguesPlaceholderView>();
    module->SetAssetKey(LeaguesScreenTemplates::PlaceholderAddress);
    // The placeholder module works on the row view made above, so that view has to exist, with its
    // parts set, by now.
    module->SetRow(view);
    return root;
}

// A caption over the new place in large digits.
std::shared_ptr<GameObject> BuildTooltipContent() {
    auto root = Place("TooltipContentLeaguesUpdate", nullptr, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    auto module = root->AddComponent<TooltipContentLeaguesUpdate>();
    // The same key the builder is registered under; the two must stay equal.
    module->SetAssetKey(TooltipContentLeaguesUpdateInjection::DefaultKey);
    // The caption's 44 units hang from the top edge and the place's 72 stand on the bottom edge.
    // The tooltip needs a content height of at least 116 to keep them from overlapping.
    Core::UI::TemplateParts::Label(root, "Caption", {0.5f, 1.f}, {0.f, -22.f}, {520.f, 44.f}, 34,
                                   Engine::Render::FontStyle::Regular, Hex("#6B6F8A"))
        ->SetKey("leagues.update.place");
    module->SetPlace(Figure(root, "Place", {0.5f, 0.f}, {0.f, 36.f}, {300.f, 72.f}, 56, Hex("#5A4FCF"),
                            Engine::UI::TextAnchor::MiddleCenter));
    return root;
}

constexpr float PanelWidth = 960.f;
constexpr float PanelHeight = 1640.f;
// The tab buttons and the tabs' content are placed from this height, so changing it moves them
// along with the band.
constexpr float BandHeight = 160.f;
// Leaves 30 on either side of the 960 wide panel.
constexpr float BoardWidth = 900.f;

// A tab's button: blue while its tab shows, grey otherwise.
std::shared_ptr<Core::UI::StateViewContainer> TabButton(const std::shared_ptr<GameObject>& panel,
                                                        const char* name, float x, const char* key,
                                                        std::shared_ptr<Engine::UI::Button>& button) {
    // The button's centre is 250 below the panel's top, so it covers 195 to 305, clear of the
    // band's 160. At x of -220 and 220 the two 420 wide buttons leave a gap of 20 between them.
    auto object = Place(name, panel, {0.5f, 1.f}, {x, -BandHeight - 90.f}, {420.f, 110.f});
    auto parts = Core::UI::TemplateParts::AddEdgedButton(object, "#3D8BFF", "#2E6BC4");
    // Passed out to the caller, because the click can be bound only after the screen component
    // exists.
    button = parts.button;
    // The colours below are matched to this list by position: grey first for inactive, blue second
    // for active. The names are those LeaguesScreenView::SetActive passes to the container.
    const std::vector<std::string> states{LeaguesScreenView::Inactive, LeaguesScreenView::Active};
    Core::UI::TemplateParts::Tint(object, parts.face, states, {"#B8BCCF", "#3D8BFF"});
    Core::UI::TemplateParts::Tint(object, parts.edge, states, {"#8E92A8", "#2E6BC4"});
    auto label = Core::UI::TemplateParts::Label(object, "Caption", {0.5f, 0.5f}, {0.f, 4.f}, {380.f, 90.f},
                                                44, Engine::Render::FontStyle::Bold, Color::White());
    label->SetKey(key);
    if (auto text = label->Target()) text->SetWrap(false);
    auto container = object->AddComponent<Core::UI::StateViewContainer>();
    container->SetStates(states);
    container->Validate();
    return container;
}

// The countdown's dark pill and the round info button on a tab's top strip.
std::shared_ptr<Core::UI::Timer> Countdown(const std::shared_ptr<GameObject>& content, float x) {
    // The pill is centred 80 below the content's top, on one line with the info button. A radius
    // of 42, half its height, rounds its ends.
    auto pill = Place("TimerPill", content, {0.5f, 1.f}, {x, -80.f}, {360.f, 84.f});
    Shape(pill, Hex("#1E1F4A"), 42.f);
    auto object = Place("Timer", pill, {0.5f, 0.5f}, {0.f, 0.f}, {320.f, 64.f});
    auto text = Core::UI::TemplateParts::Text(object, 44, Engine::Render::FontStyle::Bold, Color::White());
    text->SetWrap(false);
    // The timer goes on the object that already carries the text, not on the pill.
    return object->AddComponent<Core::UI::Timer>();
}

// Centred at 390, the button covers 342 to 438 of the 480 from the panel's middle to its edge. The
// radius of 48 makes it round.
std::shared_ptr<Engine::UI::Button> InfoButton(const std::shared_ptr<GameObject>& content) {
    auto object = Place("Info", content, {0.5f, 1.f}, {390.f, -80.f}, {96.f, 96.f});
    auto parts = Core::UI::TemplateParts::AddEdgedButton(object, "#5A4FCF", "#443BA6", 48.f);
    auto label = Place("Glyph", object, {0.5f, 0.5f}, {0.f, 4.f}, {60.f, 70.f});
    // A fixed letter, set as plain text rather than through a localization key.
    Core::UI::TemplateParts::Text(label, 56, Engine::Render::FontStyle::Bold, Color::White())->SetText("i");
    return parts.button;
}

// A tab's content below the tab buttons, filling the rest of the panel.
std::shared_ptr<GameObject> TabContent(const std::shared_ptr<GameObject>& panel, const char* name) {
    // The content stretches with the panel but is 330 shorter and moved down by half of that. On a
    // panel of 1640 it is 1310 high, starts 330 below the top and ends at the bottom edge. Both
    // numbers must change together to keep that edge in place.
    return Place(name, panel, {0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {0.f, -(BandHeight + 170.f) / 2.f},
                 {0.f, -(BandHeight + 170.f)});
}

// The ladder's rows in a scrolling column.
std::shared_ptr<Core::UI::ListView> LadderList(const std::shared_ptr<GameObject>& content, float top,
                                               float height) {
    // The caller gives the top edge and the position is the centre. With top -950 and height 360
    // the centre is -1130 and the list ends at -1310, exactly the content's bottom.
    auto root = Place("Ladder", content, {0.5f, 1.f}, {0.f, top - height / 2.f}, {BoardWidth, height});
    auto viewport = Place("Viewport", root, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    Shape(viewport, Hex("#F3F4FA"), 28.f);
    // Clips the rows to the viewport's shape while they scroll.
    viewport->AddComponent<Engine::UI::Mask>();
    // Pinned to the viewport's top with its pivot there and no height of its own, so it grows
    // downwards as rows are added.
    auto column = Place("Content", viewport, {0.f, 1.f}, {1.f, 1.f}, {0.5f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    auto layout = column->AddComponent<Engine::UI::VerticalLayoutGroup>();
    // The group sets the rows' heights but leaves their widths alone, and it does not stretch a
    // short list to fill the column.
    layout->SetChildControlHeight(true);
    layout->SetChildControlWidth(false);
    layout->SetChildForceExpandHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetAlignment(Engine::UI::ChildAlignment::UpperCenter);
    layout->SetPadding({0, 0, 12, 12});
    // Gives the column the height its rows ask for. Without it the height would stay 0 and there
    // would be nothing to scroll.
    column->AddComponent<Engine::UI::ContentSizeFitter>()->SetVerticalFit(Engine::UI::FitMode::PreferredSize);
    auto scroll = root->AddComponent<Engine::UI::ScrollRect>();
    scroll->SetViewport(viewport->GetRectTransform());
    scroll->SetContent(column->GetRectTransform());
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);
    // The list sits on the column itself, beside the layout group and the fitter that arrange the
    // column's children. Rows are named by template address, not built here.
    auto list = column->AddComponent<Core::UI::ListView>();
    list->SetElement(Core::Common::TemplateReference(LeaguesViewTemplates::LeagueRowAddress));
    return list;
}

std::shared_ptr<LeaguesScreenLeagueView> LeagueTab(const std::shared_ptr<GameObject>& root,
                                                   const std::shared_ptr<GameObject>& panel,
                                                   const std::shared_ptr<Core::UI::StateViewContainer>& tab) {
    auto content = TabContent(panel, "LeagueTab");
    LeaguesScreenLeagueView::Parts parts;
    auto badge = LeaguesViewTemplates::BuildBadge(content, {0.f, 0.f}, 120.f);
    // The badge is built around a centre anchor and then moved to the content's top edge. At x of
    // -380 it stands left of the countdown.
    badge->GetRectTransform()->SetAnchorMin({0.5f, 1.f});
    badge->GetRectTransform()->SetAnchorMax({0.5f, 1.f});
    badge->GetRectTransform()->SetAnchoredPosition({-380.f, -80.f});
    // ShowInitiation sets this container's state to the current league's number.
    parts.league = badge->GetComponent<Core::UI::StateViewContainer>();
    parts.timer = Countdown(content, 30.f);
    auto info = InfoButton(content);
    auto board = LeaguesViewTemplates::BuildBoard(content, {BoardWidth, 760.f});
    board->GetRectTransform()->SetAnchorMin({0.5f, 1.f});
    board->GetRectTransform()->SetAnchorMax({0.5f, 1.f});
    // The first number is the top edge and the second half the board's height of 760. The board
    // covers 170 to 930 below the top, and the ladder starts 20 further down.
    board->GetRectTransform()->SetAnchoredPosition({0.f, -170.f - 380.f});
    parts.leaderboard = board->GetComponent<Game::Leaderboards::LeaderboardView>();
    parts.rewards = LadderList(content, -950.f, 360.f);
    parts.info = LeaguesWindowTemplates::InfoAddress;
    // The view is added to the window's root, not to the content: SetActive switches the content
    // off, and the view has to keep working while its tab is hidden.
    auto view = root->AddComponent<LeaguesScreenLeagueView>();
    view->SetParts(parts);
    view->SetTab(tab, content);
    // Bound through a weak pointer, since the button lives in the same tree as the view and a
    // strong one would tie their lifetimes together.
    Core::UI::TemplateParts::OnClickCall(info, std::weak_ptr<LeaguesScreenLeagueView>(view),
                                         &LeaguesScreenLeagueView::ShowInfo);
    return view;
}

std::shared_ptr<LeaguesScreenGlobalView> GlobalTab(const std::shared_ptr<GameObject>& root,
                                                   const std::shared_ptr<GameObject>& panel,
                                                   const std::shared_ptr<Core::UI::StateViewContainer>& tab) {
    auto content = TabContent(panel, "GlobalTab");
    LeaguesScreenGlobalView::Parts parts;
    parts.timer = Countdown(content, 30.f);
    auto info = InfoButton(content);
    // The leaders below are the previous global board's.
    auto leadersTitle =
        Core::UI::TemplateParts::Label(content, "LeadersTitle", {0.5f, 1.f}, {-320.f, -80.f}, {260.f, 80.f},
                                       40, Engine::Render::FontStyle::Bold, Hex("#2A2A40"));
    leadersTitle->SetKey("leagues.global.leaders");
    if (auto text = leadersTitle->Target()) text->SetWrap(false);
    auto leaders = LeaguesViewTemplates::BuildLeaders(content, {0.f, 0.f});
    leaders->GetRectTransform()->SetAnchorMin({0.5f, 1.f});
    leaders->GetRectTransform()->SetAnchorMax({0.5f, 1.f});
    // The centre lies 380 below the top: 150 for the strip with title, countdown and info button,
    // then 230 for the upper half of the leaders.
    leaders->GetRectTransform()->SetAnchoredPosition({0.f, -150.f - 230.f});
    parts.leaders = leaders->GetComponent<LeaderboardLeaderView>();
    auto board = LeaguesViewTemplates::BuildGlobalBoard(content, {BoardWidth, 660.f});
    board->GetRectTransform()->SetAnchorMin({0.5f, 1.f});
    board->GetRectTransform()->SetAnchorMax({0.5f, 1.f});
    // The board's top edge is at 640 and its height is 660, so it ends at 1300, 10 above the
    // content's bottom. Making it taller means moving or shrinking the leaders.
    board->GetRectTransform()->SetAnchoredPosition({0.f, -640.f - 330.f});
    parts.leaderboard = board->GetComponent<Game::Leaderboards::LeaderboardView>();
    // The same information window as on the league tab; QueueInfo passes this name on with the
    // run.
    parts.info = LeaguesWindowTemplates::InfoAddress;
    auto view = root->AddComponent<LeaguesScreenGlobalView>();
    view->SetParts(parts);
    view->SetTab(tab, content);
    Core::UI::TemplateParts::OnClickCall(info, std::weak_ptr<LeaguesScreenGlobalView>(view),
                                         &LeaguesScreenGlobalView::ShowInfo);
    return view;
}

// The dimmed screen, the white panel under its title band with the close cross, the two tab
// buttons and the two tabs.
std::shared_ptr<GameObject> BuildScreen() {
    auto root = Place("LeaguesWindow", nullptr, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    // Made before the panel's slot, so that the panel draws over the dimming.
    auto veil = Core::UI::TemplateParts::FadingVeil(root, Hex("#10113ACC"));
    // A fixed size in the middle of the screen. The slot and the veil go to the UIContainer as
    // separate pieces, so the panel can be handled apart from the dimming.
    auto slot = Place("Root", root, {0.5f, 0.5f}, {0.f, 0.f}, {PanelWidth, PanelHeight});
    auto panel = Core::UI::TemplateParts::Panel(slot);
    auto band = Core::UI::TemplateParts::TitleBand(panel, "TitleBand", BandHeight);
    auto title = Core::UI::TemplateParts::Label(band, "Title", {0.5f, 0.5f}, {0.f, 0.f}, {620.f, 120.f}, 72,
                                                Engine::Render::FontStyle::Bold, Color::White());
    title->SetKey("leagues.screen.title");
    if (auto text = title->Target()) text->SetWrap(false);
    auto close = Core::UI::TemplateParts::CloseCross(band);

    std::shared_ptr<Engine::UI::Button> leagueButton;
    std::shared_ptr<Engine::UI::Button> globalButton;
    auto leagueTab = TabButton(panel, "LeagueTabButton", -220.f, "leagues.tab.league", leagueButton);
    auto globalTab = TabButton(panel, "GlobalTabButton", 220.f, "leagues.tab.global", globalButton);
    // Both tabs leave here with their content switched on. LeaguesScreen::ShowInitiation picks the
    // one to show.
    auto league = LeagueTab(root, panel, leagueTab);
    auto global = GlobalTab(root, panel, globalTab);

    root->AddComponent<Core::UI::UIContainer>()->SetParts(slot->GetRectTransform(), veil, nullptr, close);
    // Last, so that it wakes with its parts in place.
    auto window = root->AddComponent<LeaguesScreen>();
    window->SetViews(league, global);
    // The tab buttons belong to the window they call, so they too hold it weakly.
    const std::weak_ptr<LeaguesScreen> weak = window;
    Core::UI::TemplateParts::OnClickCall(leagueButton, weak, &LeaguesScreen::OnLeagueTab);
    Core::UI::TemplateParts::OnClickCall(globalButton, weak, &LeaguesScreen::OnGlobalTab);
    return root;
}

}  // namespace

// Functions are registered, not finished objects, so a tree is built when its address is asked
// for. The ladder's row template is not among these three and has to be registered elsewhere.
void LeaguesScreenTemplates::Register() {
    auto& registry = Engine::Scene::TemplateRegistry::Instance();
    registry.Register(ScreenAddress, &BuildScreen);
    registry.Register(PlaceholderAddress, &BuildPlaceholder);
    registry.Register(TooltipContentLeaguesUpdateInjection::DefaultKey, &BuildTooltipContent);
}

// Mirrors Register address for address; an entry added to one must be added to the other, or its
// builder stays behind in the shared registry.
void LeaguesScreenTemplates::Unregister() {
    auto& registry = Engine::Scene::TemplateRegistry::Instance();
    registry.Unregister(ScreenAddress);
    registry.Unregister(PlaceholderAddress);
    registry.Unregister(TooltipContentLeaguesUpdateInjection::DefaultKey);
}

}  // namespace Game::Tournaments::Leagues
