/*
 * Builds the feature unlock window as a tree of scene objects and registers the builder under the
 * model's address. The builder lays out veil, panel, title band, icon, description and button,
 * then attaches the container and the window component to the root. The title, description and
 * icon start without content, which the window fills in when it is shown.
 */
#include "Game/Quillon/FeatureUnlock/FeatureUnlockWindowTemplates.h"

#include <memory>

#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/Base/ClickHandler.h"
#include "Core/UI/Base/TemplateShapes.h"
#include "Core/UI/Base/UIContainer.h"
#include "Core/UI/Windows/TemplateParts.h"
#include "Core/UI/Windows/UIVeil.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Quillon/FeatureUnlock/FeatureUnlockWindow.h"
#include "Game/Quillon/FeatureUnlock/FeatureUnlockWindowModel.h"

namespace Game::Quillon::FeatureUnlock {

namespace {

namespace TemplateParts = Core::UI::TemplateParts;
using Core::UI::TemplateShapes::Hex;
using Core::UI::TemplateShapes::Place;
using Core::UI::TemplateShapes::Shape;
using Engine::Scene::Color;
using Engine::Scene::GameObject;

constexpr float PanelWidth = 860.f;
constexpr float PanelHeight = 980.f;

std::shared_ptr<GameObject> BuildFeatureUnlockWindow() {
    // Anchored from corner to corner with no offsets, so the root covers its whole parent.
    auto root = Place("FeatureUnlockWindow", nullptr, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    auto veil = TemplateParts::FadingVeil(root, Hex("#10113ACC"));

    // Both anchors are at the centre, so the content keeps its fixed size whatever the screen's
    // size.
    auto content = Place("Root", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {PanelWidth, PanelHeight});
    auto panel = TemplateParts::Panel(content);
    auto band = TemplateParts::TitleBand(panel, "TitleBand", 160.f);
    auto title = TemplateParts::Label(band, "Title", {0.5f, 0.5f}, {0.f, 0.f}, {640.f, 120.f}, 64,
                                      Engine::Render::FontStyle::Bold, Color::White());
    title->Target()->SetOutline(Hex("#1E1F4A"), 4.f);
    auto close = TemplateParts::CloseCross(band);

    auto halo = Place("IconHalo", panel, {0.5f, 1.f}, {0.f, -390.f}, {340.f, 340.f});
    Shape(halo, Hex("#FFE7A3"), 170.f);
    // The icon is 260 wide in a halo of 340, which leaves 40 units of halo visible on either side.
    auto iconObject = Place("Icon", halo, {0.5f, 0.5f}, {0.f, 0.f}, {260.f, 260.f});
    auto icon = iconObject->AddComponent<Engine::UI::Image>();
    // Sprites that are not square keep their proportions inside the square frame.
    icon->SetPreserveAspect(true);
    // The icon is decoration and takes no pointer input.
    icon->SetRaycastTarget(false);

    // At 760 wide in the 860 panel the text keeps a margin of 50 on both sides.
    auto description = TemplateParts::Label(panel, "Description", {0.5f, 0.f}, {0.f, 330.f}, {760.f, 200.f},
                                            44, Engine::Render::FontStyle::Regular, Hex("#2A2A40"));

    auto okObject = Place("Ok", panel, {0.5f, 0.f}, {0.f, 120.f}, {420.f, 128.f});
    auto ok = TemplateParts::AddEdgedButton(okObject, "#3DC25B", "#2E9A47");
    TemplateParts::Label(okObject, "Label", {0.5f, 0.5f}, {0.f, 0.f}, {380.f, 100.f}, 56,
                         Engine::Render::FontStyle::Bold, Color::White())
        ->SetKey("feature_unlock.ok");

    auto parts = root->AddComponent<Core::UI::UIContainer>();
    parts->SetParts(content->GetRectTransform(), veil, nullptr, close);
    // Last, so that it wakes with its parts in place.
    auto window = root->AddComponent<FeatureUnlockWindow>();
    // The window holds these weakly; the tree under the root is what keeps them alive.
    window->SetViews({title, description, icon});
    // The button belongs to the window's own tree, so capturing a shared_ptr would make a cycle
    // that keeps the window from being freed.
    std::weak_ptr<FeatureUnlockWindow> weak = window;
    ok.button->OnClick().AddListener([weak] {
        if (auto shown = weak.lock(); shown && Engine::Scene::IsAlive(shown)) shown->OnCloseClick();
    });
    return root;
}

}  // namespace

void FeatureUnlockWindowTemplates::Register() {
    // Only the function's address is stored here; no window is built by registering.
    Engine::Scene::TemplateRegistry::Instance().Register(FeatureUnlockWindowModel::Address,
                                                         &BuildFeatureUnlockWindow);
}

}  // namespace Game::Quillon::FeatureUnlock
