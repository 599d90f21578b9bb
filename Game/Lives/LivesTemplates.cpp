/*
 * Builds the restore window and the forfeit icon as object trees in code and registers the two
 * builders under their template addresses. The window builder gathers the parts that change at run
 * time in a LivesRestoreViews, then hands them to the LivesRestoreWindow component and wires the
 * button to it. The numbers and the title's final wording come later, from that component's
 * Refresh.
 */
#include "Game/Lives/LivesTemplates.h"

#include <memory>
#include <string>
#include <vector>

#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/Base/ButtonMode.h"
#include "Core/UI/Base/ClickHandler.h"
#include "Core/UI/Base/TemplateShapes.h"
#include "Core/UI/Base/Timer.h"
#include "Core/UI/Base/UIContainer.h"
#include "Core/UI/Hud/WidgetController.h"
#include "Core/UI/Injection/UIModule.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Core/UI/StateViews/StateViewGraphicColor.h"
#include "Core/UI/Windows/TemplateParts.h"
#include "Core/UI/Windows/UIVeil.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Interface/Lives/LivesForfeit.h"
#include "Game/Lives/LivesRestoreWindow.h"

namespace Game::Lives {

namespace {

namespace TemplateParts = Core::UI::TemplateParts;
using Core::UI::TemplateShapes::Hex;
using Core::UI::TemplateShapes::Place;
using Core::UI::TemplateShapes::Shape;
using Engine::Scene::Color;
using Engine::Scene::GameObject;
using Engine::Scene::Vec2;

// Bold and centred; localised when it has a key.
std::shared_ptr<Engine::UI::Text> Text(const std::shared_ptr<GameObject>& parent, const std::string& name,
                                       Vec2 position, Vec2 size, int fontSize, Color color,
                                       const std::string& key = {}) {
    // Without a key the text stays plain, for numbers set from code. With one, a localised label
    // is made and its target returned, so callers get a Text either way.
    if (key.empty()) {
        return TemplateParts::Text(Place(name, parent, {0.5f, 0.5f}, position, size), fontSize,
                                   Engine::Render::FontStyle::Bold, color);
    }
    auto locale = TemplateParts::Label(parent, name, {0.5f, 0.5f}, position, size, fontSize,
                                       Engine::Render::FontStyle::Bold, color);
    locale->SetKey(key);
    return locale->Target();
}

std::shared_ptr<GameObject> BuildRestoreWindow() {
    auto root = Place("LivesRestoreWindow", nullptr, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    auto veil = TemplateParts::FadingVeil(root, Hex("#10113ACC"));

    auto content = Place("Root", root, {0.5f, 0.5f}, {0.f, 0.f}, {880.f, 900.f});
    auto panel = TemplateParts::Panel(content);
    auto band = TemplateParts::TitleBand(panel, "TitleBand", 160.f);
    LivesRestoreViews views;
    views.title = TemplateParts::Label(band, "Title", {0.5f, 0.5f}, {0.f, 0.f}, {640.f, 120.f}, 72,
                                       Engine::Render::FontStyle::Bold, Color::White());
    // Only a starting value: Refresh swaps it for the refill title when lives are held, and leaves
    // it when none is.
    views.title->SetKey(LivesRestoreWindow::TitleOutOfLives);
    views.title->Target()->SetOutline(Hex("#1E1F4A"), 4.f);

    auto close = TemplateParts::CloseCross(band);

    // A heart of lives (the danger colour) holding the current count, "+N" beside it.
    auto heart = Place("Lives", panel, {0.5f, 0.5f}, {-120.f, 130.f}, {220.f, 220.f});
    // The radius is half the 220 side, which rounds the square into a disc. The gem (40 of 80),
    // the rim (60 of 120) and the icon's heart (54 of 108) follow the same rule, so a new size
    // needs a new radius.
    Shape(heart, Hex("#FF4D6D"), 110.f);
    // Left empty here, like the restore count and the price; Refresh writes them before the window
    // shows.
    views.currentCount = Text(heart, "Current", {0.f, 0.f}, {200.f, 140.f}, 96, Color::White());
    views.restoreCount = Text(panel, "Restore", {150.f, 130.f}, {240.f, 140.f}, 96, Hex("#2A2A40"));
    Text(panel, "Next", {0.f, -40.f}, {600.f, 60.f}, 34, Hex("#6B6F8A"), "livesRestore.next");
    auto timerText = Text(panel, "Timer", {0.f, -100.f}, {300.f, 70.f}, 44, Hex("#2A2A40"));
    // The timer sits on the text's own object and writes to it. It has nothing to count until
    // StartTimer gives it its callbacks.
    views.timer = timerText->GetGameObject()->AddComponent<Core::UI::Timer>();
    views.timer->SetTarget(timerText);

    // Green while there are lives to refill, grey once none is missing.
    auto buttonObject = Place("Restore", panel, {0.5f, 0.f}, {0.f, 120.f}, {460.f, 128.f});
    auto restore = TemplateParts::AddEdgedButton(buttonObject, "#3DC25B", "#2E9A47");
    // The names come from ButtonModeName, as in Refresh, so the states set there match the ones
    // listed here.
    const std::vector<std::string> modes = {Core::UI::ButtonModeName(Core::UI::ButtonMode::Positive),
                                            Core::UI::ButtonModeName(Core::UI::ButtonMode::Negative)};
    views.button = buttonObject->AddComponent<Core::UI::StateViewContainer>();
    views.button->SetStates(modes);
    // Colours pair with modes by position: Positive takes "#3DC25B" for the face and "#2E9A47" for
    // the edge, Negative the second of each. Reordering the modes means reordering both colour
    // lists.
    views.button->SetViews({TemplateParts::Tint(buttonObject, restore.face, modes, {"#3DC25B", "#B8BCCF"}),
                            TemplateParts::Tint(buttonObject, restore.edge, modes, {"#2E9A47", "#9397AD"})});
    views.button->SetState(modes[0]);
    const auto& button = restore.button;
    // The price in hard currency: a gem disc and the amount.
    auto gem = Place("Gem", buttonObject, {0.5f, 0.5f}, {-90.f, 0.f}, {80.f, 80.f});
    Shape(gem, Hex("#37D0FF"), 40.f);
    views.restorePrice = Text(buttonObject, "Price", {50.f, 0.f}, {200.f, 100.f}, 56, Color::White());

    root->AddComponent<Core::UI::UIContainer>()->SetParts(content->GetRectTransform(), veil, nullptr, close);
    auto controller = root->AddComponent<Core::UI::WidgetController>();
    // ShowInitiation enables it once the lives widget's settings are in place.
    controller->SetEnabled(false);
    views.controller = controller;
    auto window = root->AddComponent<LivesRestoreWindow>();
    // The window gets a copy, so each handle, the controller's included, must be in the struct by
    // now. One assigned later would not reach the window.
    window->SetViews(views);
    // The button belongs to the window's own tree, so a strong capture would let the two keep each
    // other alive. The lock can still succeed after the object is destroyed, hence the extra
    // IsAlive check on a click.
    std::weak_ptr<LivesRestoreWindow> weak = window;
    button->OnClick().AddListener([weak] {
        if (auto held = weak.lock(); held && Engine::Scene::IsAlive(held)) held->RestoreLives();
    });
    return root;
}

// The leave-level alert's icon: the heart of lives with "-1" on it and a dark rim, saying that
// the life in play is lost. It fits the alert's content row (120 high).
std::shared_ptr<GameObject> BuildForfeitIcon() {
    // The same address names the root, serves as the module's asset key below and is the key in
    // Register, so the three must stay equal.
    auto root = Place(Game::Interface::Lives::LivesForfeit::TemplateAddress, nullptr, {0.5f, 0.5f},
                      {0.f, 0.f}, {760.f, 120.f});
    auto rim = Place("Rim", root, {0.5f, 0.5f}, {0.f, 0.f}, {120.f, 120.f});
    Shape(rim, Hex("#C9304F"), 60.f);
    // 108 inside 120 leaves a rim of 6 on each side.
    auto heart = Place("Heart", rim, {0.5f, 0.5f}, {0.f, 0.f}, {108.f, 108.f});
    Shape(heart, Hex("#FF4D6D"), 54.f);
    auto loss = Text(heart, "Loss", {0.f, 0.f}, {100.f, 80.f}, 56, Color::White());
    // Set directly and without a key, as "-1" needs no translation.
    loss->SetText("-1");
    loss->SetOutline(Hex("#1E1F4A"), 4.f);
    root->AddComponent<Core::UI::UIModule<>>()->SetAssetKey(
        Game::Interface::Lives::LivesForfeit::TemplateAddress);
    return root;
}

}  // namespace

void LivesTemplates::Register() {
    auto& registry = Engine::Scene::TemplateRegistry::Instance();
    // Only the builder functions are handed over; no object is made at this point.
    registry.Register(LivesRestoreWindowModel::Template, &BuildRestoreWindow);
    registry.Register(Game::Interface::Lives::LivesForfeit::TemplateAddress, &BuildForfeitIcon);
}

void LivesTemplates::Unregister() {
    auto& registry = Engine::Scene::TemplateRegistry::Instance();
    // Mirrors Register: a template added there needs its line here too, or its builder stays in
    // the registry.
    registry.Unregister(LivesRestoreWindowModel::Template);
    registry.Unregister(Game::Interface::Lives::LivesForfeit::TemplateAddress);
}

}  // namespace Game::Lives
