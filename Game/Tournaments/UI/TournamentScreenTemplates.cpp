/*
 * Builds the two tournament windows as trees of game objects and lists their build functions in
 * the shared template registry under the addresses the header declares. Each builder ends by
 * putting the screen component on the root it returns, so an instantiated address is already a
 * complete window. The leaderboard builder also hands its screen the view to fill, which the
 * screen's show step relies on.
 */
#include "Game/Tournaments/UI/TournamentScreenTemplates.h"

#include <memory>

#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/Base/TemplateShapes.h"
#include "Core/UI/Base/UIContainer.h"
#include "Core/UI/Windows/TemplateParts.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/UI/Text.h"
#include "Game/Leaderboards/View/LeaderboardView.h"
#include "Game/Leaderboards/View/LeaderboardViewTemplates.h"
#include "Game/Tournaments/UI/TournamentScreens.h"

namespace Game::Tournaments {

namespace {

using Core::UI::TemplateShapes::Hex;
using Core::UI::TemplateShapes::Place;
using Engine::Scene::Color;
using Engine::Scene::GameObject;

// The board's size and offset are worked out from these, so changing one moves the board with the
// panel and band.
constexpr float PanelWidth = 960.f;
constexpr float PanelHeight = 1560.f;
constexpr float BandHeight = 160.f;

// The dimmed screen, the white panel under its title band with the close cross, and the
// board filling the panel below the band.
std::shared_ptr<GameObject> BuildLeaderboardWindow() {
    auto root = Place("TournamentLeaderboardWindow", nullptr, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    auto veil = Core::UI::TemplateParts::FadingVeil(root, Hex("#10113ACC"));
    auto content = Place("Root", root, {0.5f, 0.5f}, {0.f, 0.f}, {PanelWidth, PanelHeight});
    auto panel = Core::UI::TemplateParts::Panel(content);
    auto band = Core::UI::TemplateParts::TitleBand(panel, "TitleBand", BandHeight);
    auto title = Core::UI::TemplateParts::Label(band, "Title", {0.5f, 0.5f}, {0.f, 0.f}, {620.f, 120.f}, 72,
                                                Engine::Render::FontStyle::Bold, Color::White());
    title->SetKey("tournament.leaderboard.title");
    // The title stays on one line; the check covers a label that has no text target.
    if (auto text = title->Target()) text->SetWrap(false);
    auto close = Core::UI::TemplateParts::CloseCross(band);
    // The board is 960 - 60 = 900 wide, 30 clear at each side, and 1560 - 160 - 70 = 1330 high.
    auto board = Game::Leaderboards::LeaderboardViewTemplates::Build(
        panel, {PanelWidth - 60.f, PanelHeight - BandHeight - 70.f});
    // Half the band's height down centres the board in the space below the band, and 10 back up
    // gives -70: that leaves 25 free under the band and 45 at the panel's foot.
    board->GetRectTransform()->SetAnchoredPosition({0.f, -BandHeight / 2.f + 10.f});

    root->AddComponent<Core::UI::UIContainer>()->SetParts(content->GetRectTransform(), veil, nullptr, close);
    auto window = root->AddComponent<TournamentLeaderboardScreen>();
    // A null view here would not fail at once: the window would still open, but its board would
    // stay unfilled.
    window->SetView(board->GetComponent<Game::Leaderboards::LeaderboardView>());
    return root;
}

std::shared_ptr<GameObject> BuildInfoWindow() {
    auto frame = Core::UI::TemplateParts::Dialog(
        "TournamentInfoWindow", 900.f, 900.f - 560.f,
        {"tournament.info.header", "Tournament", "tournament.info.text",
         "Win levels to earn points and climb the board. The best places win rewards when the "
         "tournament ends."},
        true);
    frame.root->AddComponent<TournamentInfoScreen>();
    return frame.root;
}

}  // namespace

// Hands over the functions themselves, so no window is built at this point.
void TournamentScreenTemplates::Register() {
    auto& registry = Engine::Scene::TemplateRegistry::Instance();
    registry.Register(LeaderboardAddress, &BuildLeaderboardWindow);
    registry.Register(InfoAddress, &BuildInfoWindow);
}

// Must name the same addresses as Register, or a builder stays behind in the shared registry.
void TournamentScreenTemplates::Unregister() {
    auto& registry = Engine::Scene::TemplateRegistry::Instance();
    registry.Unregister(LeaderboardAddress);
    registry.Unregister(InfoAddress);
}

}  // namespace Game::Tournaments
