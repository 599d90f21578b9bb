/*
 * Builds the four league windows (info, global leaders, new league, run result) as trees of game
 * objects and ties their builders to addresses in the template registry. Leaders, league and
 * result follow one path: WindowFrame makes the screen and panel, the builder fills the panel, a
 * screen component on the root receives the parts it will drive, and ContinueButton is wired last
 * because it needs that component. The info window takes its frame from a shared dialog instead.
 * Texts here are defaults passed beside their localization keys, and live values such as league,
 * score and rewards are left to the screen components.
 */
#include "Game/Tournaments/Leagues/UI/LeaguesWindowTemplates.h"

#include <memory>

#include "Core/Localization/LocalizationModule.h"
#include "Core/Rewards/RewardListView.h"
#include "Core/Rewards/RewardTemplates.h"
#include "Core/UI/Base/TemplateShapes.h"
#include "Core/UI/Base/UIContainer.h"
#include "Core/UI/Layout/DynamicLayout.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Core/UI/Windows/TemplateParts.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/Text.h"
#include "Game/Tournaments/Leagues/UI/LeaguesRowViews.h"
#include "Game/Tournaments/Leagues/UI/LeaguesScreens.h"
#include "Game/Tournaments/Leagues/UI/LeaguesViewTemplates.h"

namespace Game::Tournaments::Leagues {

namespace {

namespace TemplateParts = Core::UI::TemplateParts;
using Core::UI::TemplateShapes::Hex;
using Core::UI::TemplateShapes::Place;
using Core::UI::TemplateShapes::Shape;
using Engine::Render::FontStyle;
using Engine::Scene::GameObject;

// How a league runs, how many move up and which places are rewarded: three lines, each on
// its own tinted strip.
std::shared_ptr<GameObject> BuildInfoWindow() {
    auto frame =
        TemplateParts::Dialog("LeaguesInfoWindow", 1150.f, 1150.f - 420.f,
                              {"leagues.info.header", "Leagues", "leagues.info.text1",
                               "Win levels to score points on your league's board. After a week the board "
                               "closes and the league changes."},
                              true);
    // Makes one strip and returns its text rather than the strip, since the caller has to hand the
    // texts on. The strip is anchored to the panel's bottom edge, so y counts upwards from there.
    // The lambda holds frame by reference and must not outlive this function.
    auto strip = [&](const char* name, float y, const char* colour, const char* key, const char* text) {
        auto object = Place(name, frame.panel, {0.5f, 0.f}, {0.f, y}, {820.f, 180.f});
        Shape(object, Hex(colour), 28.f);
        return TemplateParts::LocalizedText(
            Place("Text", object, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {-60.f, -20.f}), 44, FontStyle::Bold,
            Engine::Scene::Color::White(), key, text, false);
    };
    // Strips are 180 high and their positions lie 380 - 170 = 210 apart, which leaves a gap of 30.
    // A taller strip needs a larger step.
    auto info2 = strip("Promotion", 380.f, "#3DC25B", "leagues.info.text2", "The top {0} move up a league.");
    auto info3 = strip("Rewards", 170.f, "#5A4FCF", "leagues.info.text3", "Places 1 to {0} win a reward.");
    // Both strip texts contain a {0} placeholder, so the component gets them in this order: the
    // number moving up first, the rewarded places second. The dialog's own first text has no
    // placeholder and is not passed.
    frame.root->AddComponent<LeaguesInfoScreenLeague>()->SetTexts(info2, info3);
    return frame.root;
}

using Engine::Scene::Color;
using Engine::Scene::Vec2;

constexpr float PanelWidth = 960.f;
constexpr float BandHeight = 160.f;
// Entry sizes as width and height. Three special entries take 3 * 260 = 780 and three ordinary
// ones 3 * 200 = 600, so both fit the 800 wide rows set in Rows.
constexpr Vec2 EntrySize{200.f, 240.f};
constexpr Vec2 SpecialEntrySize{260.f, 280.f};

// The root carries the window's components and is what a builder returns; the panel is the parent
// for visible content.
struct Frame {
    std::shared_ptr<GameObject> root;
    std::shared_ptr<GameObject> panel;
};
// The dimmed screen and the white panel under its title band with the close cross.
Frame WindowFrame(const char* name, float height, const char* titleKey, const char* title) {
    // The root has no parent yet and stretches over whatever it is later placed in: anchors from 0
    // to 1 with no size offset. The content below has a fixed size and stays centred.
    auto root = Place(name, nullptr, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    auto veil = TemplateParts::FadingVeil(root, Hex("#10113ACC"));
    auto content = Place("Root", root, {0.5f, 0.5f}, {0.f, 0.f}, {PanelWidth, height});
    auto panel = TemplateParts::Panel(content);
    auto band = TemplateParts::TitleBand(panel, "TitleBand", BandHeight);
    // With stretched anchors the size is an offset, so -300 makes the title 300 narrower than the
    // band and keeps long translations away from the cross.
    auto label =
        TemplateParts::LocalizedText(Place("Title", band, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {-300.f, 0.f}),
                                     72, FontStyle::Bold, Color::White(), titleKey, title, true);
    // The outline goes on the text component behind the localized label; without a target the
    // title is left plain.
    if (auto text = label->Target()) text->SetOutline(Hex("#1E1F4A"), 4.f);
    auto close = TemplateParts::CloseCross(band);
    // The container gets the content apart from the veil, so the two can be handled separately,
    // along with the cross as the closing control.
    root->AddComponent<Core::UI::UIContainer>()->SetParts(content->GetRectTransform(), veil, nullptr, close);
    return {root, panel};
}

// The primary button along the panel's bottom; it closes the window.
template <class TWindow>
void ContinueButton(const std::shared_ptr<GameObject>& panel, const std::shared_ptr<TWindow>& window) {
    auto object = Place("Continue", panel, {0.5f, 0.f}, {0.f, 120.f}, {480.f, 128.f});
    auto button = TemplateParts::AddEdgedButton(object, "#3DC25B", "#2E9A47").button;
    TemplateParts::LocalizedText(Place("Caption", object, {0.f, 0.f}, {1.f, 1.f}, {0.f, 4.f}, {-60.f, -20.f}),
                                 56, FontStyle::Bold, Color::White(), "leagues.button.continue", "Continue");
    // The window's object tree holds this button, and the button holds the listener. A shared
    // pointer captured here would close that ring and keep the window in memory, so only a weak
    // one is kept.
    std::weak_ptr<TWindow> weak = window;
    button->OnClick().AddListener([weak] {
        // Locking alone is not enough: an object can be destroyed in the scene while some shared
        // pointer still holds it, hence the IsAlive check. A click after that does nothing.
        // TWindow must offer OnCloseClick.
        if (auto shown = weak.lock(); shown && Engine::Scene::IsAlive(shown)) shown->OnCloseClick();
    });
}

// Rows of entry slots stacked from the top, each centred; `perRow` to a row before the next.
std::shared_ptr<Core::UI::DynamicLayout> Rows(const std::shared_ptr<GameObject>& parent,
                                              const std::string& name, Vec2 position, int rows, int perRow,
                                              Vec2 entry) {
    // Only the entry's height is passed on; the row width is the fixed 800.
    return Core::Rewards::RewardTemplates::EntryRows(parent, name, position, 800.f, rows, entry.y, perRow);
}

// The reward block around `centre`: its caption, a row for special entries over two rows of
// three ordinary ones, and the list the entries spawn from.
LeaguesRewardWindow::RewardParts RewardBlock(const std::shared_ptr<GameObject>& panel, float centre,
                                             const std::shared_ptr<Core::UI::StateViewContainer>& league) {
    LeaguesRewardWindow::RewardParts parts;
    // The badge's state container travels with the reward parts, so the window can set the league
    // shown through the same structure.
    parts.league = league;
    parts.reward = Place("Reward", panel, {0.5f, 0.5f}, {0.f, centre}, {PanelWidth - 80.f, 640.f});
    Shape(parts.reward, Hex("#F3F4FA"), 28.f);
    TemplateParts::LocalizedText(Place("Caption", parts.reward, {0.5f, 1.f}, {0.f, -50.f}, {760.f, 70.f}), 44,
                                 FontStyle::Bold, Hex("#6B6F8A"), "leagues.reward.caption", "Your reward");
    parts.specialLayout = Rows(parts.reward, "SpecialRows", {0.f, 130.f}, 1, 3, SpecialEntrySize);
    parts.defaultLayout = Rows(parts.reward, "Rows", {0.f, -120.f}, 2, 3, EntrySize);
    // The list sits on a small object of its own with no shape; the entries' places are given by
    // the two layouts above.
    auto listObject = Place("Entries", parts.reward, {0.5f, 0.5f}, {0.f, 0.f}, {10.f, 10.f});
    parts.elements = listObject->AddComponent<Core::Rewards::RewardListView>();
    // Ordinary and special entries are separate templates, named by address, so their templates
    // must be registered before the list spawns any.
    parts.elements->SetElement(
        Core::Common::TemplateReference(std::string(Core::Rewards::RewardTemplates::EntryAddress)));
    parts.elements->SetSpecialElement(
        Core::Common::TemplateReference(std::string(Core::Rewards::RewardTemplates::SpecialEntryAddress)));
    parts.elements->SetHideHidden(true);
    return parts;
}

// The global top three on a podium: first in the middle and raised.
std::shared_ptr<GameObject> BuildLeadersWindow() {
    auto frame = WindowFrame("LeaguesLeadersWindow", 1100.f, "leagues.leaders.title", "Global leaders");
    TemplateParts::LocalizedText(Place("Text", frame.panel, {0.5f, 1.f}, {0.f, -250.f}, {820.f, 120.f}), 44,
                                 FontStyle::Regular, Hex("#2A2A40"), "leagues.leaders.text",
                                 "You finished among the best players of the week!", false);
    std::vector<std::shared_ptr<LeaderboardLeagueLeaderView>> views;
    // Indexed by place, not from left to right: first in the middle, second on the left, third on
    // the right. The first card stands 60 higher than the others (-20 against -80).
    const Vec2 spots[] = {{0.f, -20.f}, {-320.f, -80.f}, {320.f, -80.f}};
    for (int i = 0; i < 3; ++i) {
        auto card =
            LeaguesViewTemplates::BuildLeaderCard(frame.panel, "Leader" + std::to_string(i + 1), spots[i]);
        // The card's place disc in gold, silver or bronze.
        if (auto disc = card->FindChild("Face/PlaceDisc"))
            disc->GetComponent<Core::UI::StateViewContainer>()->SetState(std::to_string(i + 1));
        // The views are collected in place order, so index 0 is the winner, matching the disc
        // states "1" to "3".
        views.push_back(card->GetComponent<LeaderboardLeagueLeaderView>());
    }
    auto window = frame.root->AddComponent<LeaguesLeadersScreen>();
    window->SetLeaderViews(views);
    ContinueButton(frame.panel, window);
    return frame.root;
}

// A new league: its badge and name, the promotion reward below.
std::shared_ptr<GameObject> BuildLeagueWindow() {
    auto frame = WindowFrame("LeaguesLeagueWindow", 1500.f, "leagues.promotion.rewards", "New league!");
    TemplateParts::LocalizedText(Place("Text", frame.panel, {0.5f, 1.f}, {0.f, -230.f}, {820.f, 80.f}), 44,
                                 FontStyle::Regular, Hex("#2A2A40"), "leagues.league.text",
                                 "You reached a new league!", false);
    // The badge is built with its name shown, and its state container goes to the reward parts
    // below, which lets the screen choose the league later.
    auto badge = LeaguesViewTemplates::BuildBadge(frame.panel, {0.f, 360.f}, 240.f, true);
    auto window = frame.root->AddComponent<LeaguesLeagueScreen>();
    window->SetRewardParts(
        RewardBlock(frame.panel, -230.f, badge->GetComponent<Core::UI::StateViewContainer>()));
    ContinueButton(frame.panel, window);
    return frame.root;
}

// The run's end: the league the player goes on in, the final row, the place reward.
std::shared_ptr<GameObject> BuildResultWindow() {
    auto frame = WindowFrame("LeaguesResultWindow", 1640.f, "leagues.result.title", "League results");
    TemplateParts::LocalizedText(Place("Text", frame.panel, {0.5f, 1.f}, {0.f, -205.f}, {820.f, 80.f}), 44,
                                 FontStyle::Regular, Hex("#2A2A40"), "leagues.result.text",
                                 "Your league next week:", false);
    auto badge = LeaguesViewTemplates::BuildBadge(frame.panel, {0.f, 450.f}, 200.f, true);
    auto row = LeaguesViewTemplates::BuildPlayerRow(frame.panel, "PlayerRow");
    // BuildPlayerRow takes no position, so the row is moved here, between the badge at 450 and the
    // reward block centred at -250. The block is 640 high, so its top edge lies at -250 + 320 =
    // 70.
    row->GetRectTransform()->SetAnchoredPosition({0.f, 150.f});
    auto window = frame.root->AddComponent<LeaguesResultScreen>();
    window->SetRewardParts(
        RewardBlock(frame.panel, -250.f, badge->GetComponent<Core::UI::StateViewContainer>()));
    window->SetPlayerView(row->GetComponent<Game::Leaderboards::LeaderboardUserView>());
    ContinueButton(frame.panel, window);
    return frame.root;
}

}  // namespace

void LeaguesWindowTemplates::Register() {
    auto& registry = Engine::Scene::TemplateRegistry::Instance();
    // Builders are passed as function pointers, so no window is built at this point. A new window
    // needs its address both here and in Unregister.
    registry.Register(InfoAddress, &BuildInfoWindow);
    registry.Register(LeadersAddress, &BuildLeadersWindow);
    registry.Register(LeagueAddress, &BuildLeagueWindow);
    registry.Register(ResultAddress, &BuildResultWindow);
}

void LeaguesWindowTemplates::Unregister() {
    auto& registry = Engine::Scene::TemplateRegistry::Instance();
    for (const char* address : {InfoAddress, LeadersAddress, LeagueAddress, ResultAddress})
        registry.Unregister(address);
}

}  // namespace Game::Tournaments::Leagues
