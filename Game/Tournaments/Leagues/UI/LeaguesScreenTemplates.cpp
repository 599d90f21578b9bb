#include "Game/Tournaments/Leagues/UI/LeaguesScreenTemplates.h"

#include <memory>
#include <string>

#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/Base/Layered.h"
#include "Core/UI/Base/TemplateShapes.h"
#include "Core/UI/Windows/TemplateParts.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Leaderboards/View/LeaderboardUserView.h"
#include "Game/Tournaments/Leagues/LeaguesActions.h"
#include "Game/Tournaments/Leagues/UI/LeaguesPlaceholderView.h"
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
    static const auto controller = [] {
        constexpr float Length = 0.9f;
        Anim::AnimationClip clip{LeaguesPlaceholderView::ActiveState, Length, false, {}};
        const Anim::AnimationCurve swell{{0.f, 1.f}, {0.3f, 1.08f}, {Length, 1.f}};
        clip.tracks.push_back({"Row", Anim::AnimatedProperty::LocalScaleX, swell});
        clip.tracks.push_back({"Row", Anim::AnimatedProperty::LocalScaleY, swell});
        clip.tracks.push_back({"Row/Glow", Anim::AnimatedProperty::Alpha,
                               Anim::AnimationCurve{{0.f, 0.f}, {0.3f, 0.6f}, {Length, 0.f}}});
        auto built = std::make_shared<Anim::AnimatorController>();
        built->name = "LeaguesPlaceholder";
        Anim::AnimatorLayer layer;
        layer.name = "Base";
        layer.defaultState = "Idle";
        layer.states.push_back({"Idle", std::nullopt, 1.f, {}});
        layer.states.push_back({LeaguesPlaceholderView::ActiveState, clip, 1.f, {}});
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
    auto row = Place("Row", root, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    // Shadow, rim and sweep lie under and over the face on purpose.
    auto shadow = Place("Shadow", row, {0.f, 0.f}, {1.f, 1.f}, {0.f, -8.f}, {16.f, 16.f});
    shadow->AddComponent<Core::UI::Layered>();
    Shape(shadow, Hex("#00000040"), 40.f);
    auto rim = Place("Rim", row, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    rim->AddComponent<Core::UI::Layered>();
    Shape(rim, Hex("#E0A800"), 36.f);
    auto face = Place("Face", row, {0.f, 0.f}, {1.f, 1.f}, {0.f, 3.f}, {-12.f, -18.f});
    Shape(face, Hex("#FFD23F"), 32.f);
    auto glow = Place("Glow", row, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    glow->AddComponent<Core::UI::Layered>();
    Shape(glow, Hex("#FFFFFF00"), 36.f);

    const Color ink = Hex("#2A2A40");
    Game::Leaderboards::LeaderboardUserViewBase::Parts parts;
    auto disc = Place("PlaceDisc", face, {0.f, 0.5f}, {64.f, 0.f}, {100.f, 100.f});
    Shape(disc, Hex("#E0A800"), 50.f);
    parts.place = Figure(disc, "Place", {0.5f, 0.5f}, {0.f, 0.f}, {90.f, 70.f}, 44, Color::White(),
                         Engine::UI::TextAnchor::MiddleCenter);
    auto back = Place("AvatarBack", face, {0.f, 0.5f}, {189.f, 0.f}, {116.f, 116.f});
    Shape(back, Hex("#E9ECF5"), 58.f);
    auto avatar = Place("Avatar", back, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {-20.f, -20.f});
    parts.avatar = avatar->AddComponent<Engine::UI::Image>();
    parts.avatar->SetColor(Color::Clear());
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
    root->AddComponent<Anim::Animator>(PlaceholderController());
    auto module = root->AddComponent<LeaguesPlaceholderView>();
    module->SetAssetKey(LeaguesScreenTemplates::PlaceholderAddress);
    module->SetRow(view);
    return root;
}

// A caption over the new place in large digits.
std::shared_ptr<GameObject> BuildTooltipContent() {
    auto root = Place("TooltipContentLeaguesUpdate", nullptr, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    auto module = root->AddComponent<TooltipContentLeaguesUpdate>();
    module->SetAssetKey(TooltipContentLeaguesUpdateInjection::DefaultKey);
    Core::UI::TemplateParts::Label(root, "Caption", {0.5f, 1.f}, {0.f, -22.f}, {520.f, 44.f}, 34,
                                   Engine::Render::FontStyle::Regular, Hex("#6B6F8A"))
        ->SetKey("leagues.update.place");
    module->SetPlace(Figure(root, "Place", {0.5f, 0.f}, {0.f, 36.f}, {300.f, 72.f}, 56, Hex("#5A4FCF"),
                            Engine::UI::TextAnchor::MiddleCenter));
    return root;
}

}  // namespace

void LeaguesScreenTemplates::Register() {
    auto& registry = Engine::Scene::TemplateRegistry::Instance();
    registry.Register(PlaceholderAddress, &BuildPlaceholder);
    registry.Register(TooltipContentLeaguesUpdateInjection::DefaultKey, &BuildTooltipContent);
}

void LeaguesScreenTemplates::Unregister() {
    auto& registry = Engine::Scene::TemplateRegistry::Instance();
    registry.Unregister(PlaceholderAddress);
    registry.Unregister(TooltipContentLeaguesUpdateInjection::DefaultKey);
}

}  // namespace Game::Tournaments::Leagues
