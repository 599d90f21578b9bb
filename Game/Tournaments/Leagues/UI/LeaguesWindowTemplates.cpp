#include "Game/Tournaments/Leagues/UI/LeaguesWindowTemplates.h"

#include <memory>

#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/Base/TemplateShapes.h"
#include "Core/UI/Windows/TemplateParts.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Game/Tournaments/Leagues/UI/LeaguesScreens.h"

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
    auto strip = [&](const char* name, float y, const char* colour, const char* key, const char* text) {
        auto object = Place(name, frame.panel, {0.5f, 0.f}, {0.f, y}, {820.f, 180.f});
        Shape(object, Hex(colour), 28.f);
        return TemplateParts::LocalizedText(
            Place("Text", object, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {-60.f, -20.f}), 44, FontStyle::Bold,
            Engine::Scene::Color::White(), key, text, false);
    };
    auto info2 = strip("Promotion", 380.f, "#3DC25B", "leagues.info.text2", "The top {0} move up a league.");
    auto info3 = strip("Rewards", 170.f, "#5A4FCF", "leagues.info.text3", "Places 1 to {0} win a reward.");
    frame.root->AddComponent<LeaguesInfoScreenLeague>()->SetTexts(info2, info3);
    return frame.root;
}

}  // namespace

void LeaguesWindowTemplates::Register() {
    auto& registry = Engine::Scene::TemplateRegistry::Instance();
    registry.Register(InfoAddress, &BuildInfoWindow);
}

void LeaguesWindowTemplates::Unregister() {
    auto& registry = Engine::Scene::TemplateRegistry::Instance();
    registry.Unregister(InfoAddress);
}

}  // namespace Game::Tournaments::Leagues
