/*
 * Builds the object trees of both loading screens in code and registers the builders under their
 * template names. The small helpers set up rects, labels and shapes; each builder starts from an
 * inactive root canvas, adds its screen component and hands it the views it will drive.
 * PlaceInitialScreen registers the templates and makes the first screen at once, injected,
 * inactive and kept across scene loads. Positions are in units of a 1080 by 1920 layout.
 */
#include "Core/Transitions/TransitionTemplates.h"

#include <memory>
#include <string>

#include "Core/Transitions/DefaultLoadingScreen.h"
#include "Core/Transitions/GradientImage.h"
#include "Core/Transitions/InitialLoadingScreen.h"
#include "Core/UI/Windows/UIHole.h"
#include "Engine/Container/Container.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/Vertex.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Core::Transitions {

namespace {

using Engine::Scene::Color;
using Engine::Scene::GameObject;
using Engine::Scene::RectTransform;
using Engine::Scene::Vec2;

Color Hex(const char* hex) {
    return Engine::Render::ColorFromHex(hex);
}

// A child rect anchored at one point of its parent.
std::shared_ptr<GameObject> Place(const std::string& name, const std::shared_ptr<GameObject>& parent,
                                  Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size) {
    auto object = GameObject::CreateUI(name, parent);
    auto rect = object->GetRectTransform();
    // With both anchors at one point the size delta is the size itself, and the position runs from
    // that point to the pivot.
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetPivot(pivot);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return object;
}

// A child that covers its parent: the anchors sit on the parent's corners, and a zero size delta
// adds no margin.
std::shared_ptr<GameObject> Stretch(const std::string& name, const std::shared_ptr<GameObject>& parent) {
    auto object = GameObject::CreateUI(name, parent);
    auto rect = object->GetRectTransform();
    rect->SetAnchorMin({0.f, 0.f});
    rect->SetAnchorMax({1.f, 1.f});
    rect->SetSizeDelta({0.f, 0.f});
    return object;
}

std::shared_ptr<GameObject> ScreenRoot(const std::string& name) {
    auto root = GameObject::CreateUI(name);
    root->AddComponent<Engine::UI::Canvas>();
    auto scaler = root->AddComponent<Engine::UI::CanvasScaler>();
    scaler->SetReferenceResolution({1080.f, 1920.f});
    // Zero scales by width alone: a 540 wide screen draws at half size whatever its height, and a
    // taller one gains room between the parts anchored at the bottom and the centre.
    scaler->SetMatchWidthOrHeight(0.f);
    root->AddComponent<Engine::UI::CanvasGroup>();
    // Shown by the transition, which wakes it.
    root->SetActive(false);
    return root;
}

std::shared_ptr<Engine::UI::Text> Label(const std::shared_ptr<GameObject>& object, int size,
                                        Engine::Render::FontStyle style, Engine::UI::TextAnchor alignment,
                                        Color color, std::string text = {}) {
    auto label = object->AddComponent<Engine::UI::Text>();
    label->SetFontSize(size);
    label->SetFontStyle(style);
    label->SetAlignment(alignment);
    label->SetColor(color);
    // Labels take no taps, so they do not shield what lies beneath them.
    label->SetRaycastTarget(false);
    label->SetText(std::move(text));
    return label;
}

// A radius of half the height rounds the ends fully: 144 on the 288 square gives a disc, 24 on the
// 48 high bar a pill.
std::shared_ptr<Engine::UI::Image> Shape(const std::shared_ptr<GameObject>& object, Color color,
                                         float radius) {
    auto image = object->AddComponent<Engine::UI::Image>();
    image->SetColor(color);
    image->SetCornerRadius(radius);
    image->SetRaycastTarget(false);
    return image;
}

std::shared_ptr<GameObject> BuildInitialScreen() {
    using Engine::Render::FontStyle;
    using Engine::UI::TextAnchor;
    auto root = ScreenRoot("InitialScreen");
    auto screen = root->AddComponent<InitialLoadingScreen>();

    // Added before the other children, so they draw over it.
    auto background = Stretch("Background", root);
    background->AddComponent<GradientImage>()->SetColors(Hex("#2B2D6E"), Hex("#4B3F9E"));
    // Takes every tap while the game starts.
    background->GetComponent<GradientImage>()->SetRaycastTarget(true);

    // The cleaner piece as the mark of the game.
    auto rim = Place("Logo", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 160.f}, {288.f, 288.f});
    Shape(rim, Hex("#E0A800"), 144.f);
    auto piece = Place("Piece", rim, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 6.f}, {264.f, 264.f});
    Shape(piece, Hex("#FFD23F"), 132.f);

    auto percent = Place("Percent", root, {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 500.f}, {600.f, 80.f});
    auto text = Label(percent, 56, FontStyle::Bold, TextAnchor::MiddleCenter, Color::White(), "0%");

    // The pivot is the bar's middle, so it covers 416 to 464 above the bottom edge, below the
    // percent label that starts at 500.
    auto bar = Place("Bar", root, {0.5f, 0.f}, {0.5f, 0.5f}, {0.f, 440.f}, {720.f, 48.f});
    Shape(bar, Hex("#1E1F4A"), 24.f);
    auto fill = GameObject::CreateUI("Fill", bar);
    auto fillRect = fill->GetRectTransform();
    // Pinned to the bar's left edge over its full height, with the pivot on that edge, so the
    // width alone sets the progress and grows to the right. Zero is an empty bar; 360 would fill
    // half of the 720.
    fillRect->SetAnchorMin({0.f, 0.f});
    fillRect->SetAnchorMax({0.f, 1.f});
    fillRect->SetPivot({0.f, 0.5f});
    fillRect->SetSizeDelta({0.f, 0.f});
    Shape(fill, Hex("#6EE7C8"), 24.f);

    // Hung from its top edge, 380 above the bottom, so longer hints grow downwards, away from the
    // bar.
    auto hint = Place("Hint", root, {0.5f, 0.f}, {0.5f, 1.f}, {0.f, 380.f}, {900.f, 160.f});
    auto hintText = Label(hint, 44, FontStyle::Regular, TextAnchor::UpperCenter, Hex("#E9ECF5"));

    const Color muted = Hex("#C9CEE0");
    // Two small lines inside the bottom margin: the version over the user id.
    auto version = Place("Version", root, {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 100.f}, {984.f, 48.f});
    auto versionText = Label(version, 34, FontStyle::Regular, TextAnchor::LowerCenter, muted);
    // Covers 48 to 96 above the bottom, leaving 4 units below the version line, which starts at
    // 100.
    auto vendor = Place("VendorID", root, {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 48.f}, {984.f, 48.f});
    auto vendorText = Label(vendor, 34, FontStyle::Regular, TextAnchor::LowerCenter, muted);
    // Each line has a height of 48 for a font of 34, so a wrapped second line would not fit.
    versionText->SetWrap(false);
    vendorText->SetWrap(false);

    // Filled by position: the two small labels, the fill rect, the percent text, the hint label
    // and then the hint keys. Swapping labels of the same type would still compile.
    screen->SetViews({versionText,
                      vendorText,
                      fillRect,
                      text,
                      hintText,
                      {"loading_hint_1", "loading_hint_2", "loading_hint_3"}});
    return root;
}

// The screen of the default transition: one veil over everything, whose hole the screen component
// opens and closes.
std::shared_ptr<GameObject> BuildLoadingScreen() {
    auto root = ScreenRoot("LoadingScreen");
    auto screen = root->AddComponent<DefaultLoadingScreen>();
    auto veil = Stretch("Hole", root);
    auto hole = veil->AddComponent<Core::UI::UIHole>();
    hole->SetColor(Hex("#1E1F4A"));
    // Taps are off while it shows (the transition blocks the input).
    screen->SetHole(hole);
    return root;
}

}  // namespace

// Stores the builders without running them; a tree is made when its template is instantiated. This
// has to come before the first request for either name.
void TransitionTemplates::Register() {
    auto& templates = Engine::Scene::TemplateRegistry::Instance();
    templates.Register(InitialScreen, &BuildInitialScreen);
    templates.Register(LoadingScreen, &BuildLoadingScreen);
}

// Makes the boot screen ahead of the first transition, which then has to wake it rather than build
// it. The container is used for injection during this call.
std::shared_ptr<GameObject> TransitionTemplates::PlaceInitialScreen(Engine::Container::Container& container) {
    Register();
    auto root = Engine::Scene::TemplateRegistry::Instance().Instantiate(
        InitialScreen, nullptr, [&container](const std::shared_ptr<GameObject>& tree) {
            // Switched off before the injection, so no component wakes without its dependencies.
            tree->SetActive(false);
            for (auto& component : tree->GetComponentsInChildren<Engine::Scene::Component>(true)) {
                // Transforms are skipped; the other components, inactive children included, go
                // through the container.
                if (dynamic_cast<Engine::Scene::Transform*>(component.get())) continue;
                container.Inject(component);
            }
        });
    // The screen has to survive scene loads, since the first real state's transition takes over
    // this same object.
    Engine::Scene::DontDestroyOnLoad(root);
    return root;
}

}  // namespace Core::Transitions
