/*
 * Builds the object trees for the text tooltip and its two kinds of content, and registers the
 * builders under the keys the models and injections use. The tooltip tree holds an empty content
 * area marked as a module root; text and button are separate trees meant to be placed in such an
 * area. Each builder creates its objects, adds components, then wires them together, so a
 * component has to exist before the setter that receives it.
 */
#include "Core/UI/Tooltips/TooltipTemplates.h"

#include <memory>
#include <string>

#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/Base/ClickHandler.h"
#include "Core/UI/Base/TemplateShapes.h"
#include "Core/UI/Injection/UIModuleInjector.h"
#include "Core/UI/Injection/UIModuleRoot.h"
#include "Core/UI/Layout/LayoutElementConstraint.h"
#include "Core/UI/Tooltips/Tooltip.h"
#include "Core/UI/Tooltips/TooltipContentButton.h"
#include "Core/UI/Tooltips/TooltipContentButtonInjection.h"
#include "Core/UI/Tooltips/TooltipContentText.h"
#include "Core/UI/Tooltips/TooltipContentTextInjection.h"
#include "Core/UI/Tooltips/TooltipModel.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Core::UI {

namespace {

using Engine::Scene::Color;
using Engine::Scene::GameObject;
using Engine::Scene::Vec2;
using TemplateShapes::Hex;
using TemplateShapes::Place;
using TemplateShapes::Shape;

constexpr float BubbleWidth = 640.f;
constexpr float BubbleHeight = 168.f;
constexpr float ArrowSize = 36.f;

// A small rounded tab on one edge of the bubble, half inside it, pointing at the target.
std::shared_ptr<Engine::Scene::RectTransform> Arrow(const char* name,
                                                    const std::shared_ptr<GameObject>& bubble, Vec2 anchor,
                                                    Vec2 outward) {
    // The same anchor serves as both corners, so the arrow keeps its 36 by 36 size and follows its
    // edge when the bubble is resized. The offset is 36 * 0.35 = 12.6 units along the outward
    // direction.
    auto arrow = Place(name, bubble, anchor, anchor, outward * (ArrowSize * 0.35f), {ArrowSize, ArrowSize});
    Shape(arrow, Hex("#FFFFFFF5"), 10.f);
    // All four arrows start inactive; the tooltip is handed their transforms and none shows until
    // it is activated.
    arrow->SetActive(false);
    return arrow->GetRectTransform();
}

// The whole screen is the area the bubble stays inside; taps pass through to the game.
std::shared_ptr<GameObject> BuildTextTooltip() {
    // Anchors from (0, 0) to (1, 1) stretch an object over its parent, and the last argument is
    // then added to the parent's size instead of being a size of its own.
    auto root = Place("TextTooltip", nullptr, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    auto tooltip = root->AddComponent<Tooltip>();
    auto bubble = Place("Bubble", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {BubbleWidth, BubbleHeight});
    // Caps the bubble's size by the tooltip's maximum width and height.
    auto constraint = bubble->AddComponent<LayoutElementConstraint>();
    // Grows the bubble's area by 24 each way and moves it down by 8, so the shadow shows 12 at the
    // sides, 4 above and 20 below. It is created before the arrows and the panel so that it lies
    // beneath them.
    auto shadow = Place("Shadow", bubble, {0.f, 0.f}, {1.f, 1.f}, {0.f, -8.f}, {24.f, 24.f});
    Shape(shadow, Hex("#00000040"), 48.f);
    Tooltip::Arrows arrows;
    arrows.left = Arrow("ArrowLeft", bubble, {0.f, 0.5f}, {-1.f, 0.f});
    arrows.top = Arrow("ArrowTop", bubble, {0.5f, 1.f}, {0.f, 1.f});
    arrows.right = Arrow("ArrowRight", bubble, {1.f, 0.5f}, {1.f, 0.f});
    arrows.bottom = Arrow("ArrowBottom", bubble, {0.5f, 0.f}, {0.f, -1.f});
    // Created after the arrows, so the panel covers the part of each arrow that reaches into the
    // bubble.
    auto panel = Place("Panel", bubble, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    Shape(panel, Hex("#FFFFFFF5"), 36.f);

    // Negative sizes make a margin: in a bubble of 640 by 168 the content area is 576 by 128, with
    // 32 free at each side and 20 above and below.
    auto content = Place("Content", panel, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {-64.f, -40.f});
    auto moduleRoot = content->AddComponent<UIModuleRoot>();
    // This id ties the area to the text injections, which name the same constant as their root;
    // with another id their texts would have no matching place here.
    moduleRoot->SetID(TooltipContentTextInjection::Root);
    auto injector = root->AddComponent<UIModuleInjector>();
    // The injector knows just the roots listed here, so a further content area has to be added to
    // this list as well.
    injector->SetRoots({moduleRoot});
    tooltip->SetViews(bubble->GetRectTransform(), arrows, injector);
    tooltip->SetConstraint(constraint);
    if (auto group = tooltip->CanvasGroup()) group->SetBlocksRaycasts(false);
    return root;
}

// One centred line of body text filling the bubble's content area.
std::shared_ptr<GameObject> BuildTextContent() {
    auto root = Place("TooltipContentText", nullptr, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    auto module = root->AddComponent<TooltipContentText>();
    // The same key the builder is registered under in Register; the two have to change together.
    module->SetAssetKey(TooltipContentTextInjection::DefaultKey);
    auto label = Place("Text", root, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    auto text = label->AddComponent<Engine::UI::Text>();
    text->SetFontSize(44);
    text->SetFontStyle(Engine::Render::FontStyle::Regular);
    text->SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
    text->SetColor(Hex("#2A2A40"));
    // The size adapts between 34 and 44, so a long translation shrinks down to 34 at the least.
    text->SetAutoSize(true, 34, 44);
    text->SetRaycastTarget(false);
    // On the module's object, not beside the label (see the notice template).
    auto locale = root->AddComponent<Core::Localization::LocalizationModule>();
    locale->SetTarget(text);
    module->SetText(locale);
    return root;
}

// A pill button along the bottom of the bubble's content area.
std::shared_ptr<GameObject> BuildButtonContent() {
    // Anchored to the middle of the bottom edge. The offset of 44 is half the height of 88, which
    // rests the button's lower edge on the bottom of the area.
    auto root = Place("TooltipContentButton", nullptr, {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 44.f}, {320.f, 88.f});
    auto module = root->AddComponent<TooltipContentButton>();
    module->SetAssetKey(TooltipContentButtonInjection::DefaultKey);
    auto edge = root->AddComponent<Engine::UI::Image>();
    edge->SetColor(Hex("#2E9A48"));
    edge->SetCornerRadius(26.f);
    // The face is 6 shorter than the root and raised by 3, so the tops line up and a strip of 6 of
    // the darker edge stays visible below.
    auto face = Place("Face", root, {0.f, 0.f}, {1.f, 1.f}, {0.f, 3.f}, {0.f, -6.f});
    Shape(face, Hex("#3DC25B"), 26.f);
    auto label = Place("Label", face, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {-32.f, 0.f});
    auto text = label->AddComponent<Engine::UI::Text>();
    text->SetFontSize(40);
    text->SetFontStyle(Engine::Render::FontStyle::Bold);
    text->SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
    text->SetColor(Color::White());
    text->SetAutoSize(true, 28, 40);
    // Keeps the label out of hit testing, so a tap on the words goes to the button's graphics.
    text->SetRaycastTarget(false);
    auto locale = root->AddComponent<Core::Localization::LocalizationModule>();
    locale->SetTarget(text);
    auto button = root->AddComponent<Engine::UI::Button>();
    // The edge image sits on the button's own object, so the button's visual states act on it and
    // not on the face.
    button->SetTargetGraphic(edge);
    auto handler = root->AddComponent<ClickHandler>();
    // The handler is bound to the button first and then given to the module, which gets its taps
    // through the handler instead of the button.
    handler->Bind(button);
    module->SetViews(locale, handler);
    return root;
}

}  // namespace

// Passes on builder functions, not finished objects. A model from CreateTextTooltip carries
// TextTooltipAddress, the key BuildTextTooltip is stored under.
void TooltipTemplates::Register() {
    auto& registry = Engine::Scene::TemplateRegistry::Instance();
    registry.Register(TooltipModel::TextTooltipAddress, &BuildTextTooltip);
    registry.Register(TooltipContentTextInjection::DefaultKey, &BuildTextContent);
    registry.Register(TooltipContentButtonInjection::DefaultKey, &BuildButtonContent);
}

}  // namespace Core::UI
