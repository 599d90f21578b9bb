/*
 * Builds UI object trees in code: a list row and a carousel dot as templates, and a list panel and
 * a dot row that use them. Register files the two builders under their addresses. BuildListPanel
 * and BuildDotRow hand only an address to their views, so Register has to run before a view
 * creates elements from it.
 */
#include "Core/UI/Layout/LayoutTemplates.h"

#include <string>

#include "Core/Common/Assets/TemplateReference.h"
#include "Core/UI/Base/TemplateShapes.h"
#include "Core/UI/Lists/InfiniteDotProgressView.h"
#include "Core/UI/Lists/InfiniteScrollProgressView.h"
#include "Core/UI/Lists/ListView.h"
#include "Core/UI/Lists/TextListElement.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Core/UI/StateViews/StateViewGraphicColor.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/Text.h"

namespace Core::UI {

namespace {

using Engine::Scene::Color;
using Engine::Scene::GameObject;
using Engine::Scene::Vec2;
using TemplateShapes::Hex;
using TemplateShapes::Place;
using TemplateShapes::Shape;

std::shared_ptr<Engine::UI::Text> Label(const std::shared_ptr<GameObject>& object, int size,
                                        Engine::Render::FontStyle style, Engine::UI::TextAnchor alignment,
                                        Color color) {
    auto text = object->AddComponent<Engine::UI::Text>();
    text->SetFontSize(size);
    text->SetFontStyle(style);
    text->SetAlignment(alignment);
    text->SetColor(color);
    // A label must not catch taps meant for what lies under it.
    text->SetRaycastTarget(false);
    return text;
}

// A row 160 high: a white rounded panel with a coin-coloured disc and one body line.
std::shared_ptr<GameObject> BuildListRow() {
    auto root = Place("ListRow", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {888.f, 160.f});
    auto element = root->AddComponent<TextListElement>();
    auto layout = root->AddComponent<Engine::UI::LayoutElement>();
    // A column that controls its children's height, as in BuildListPanel, takes the row's height
    // from here and not from the root's rect.
    layout->SetPreferredHeight(160.f);
    auto panel = Place("Panel", root, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    Shape(panel, Hex("#FFFFFFF5"), 36.f);
    auto icon = Place("Icon", panel, {0.f, 0.5f}, {0.f, 0.5f}, {96.f, 0.f}, {96.f, 96.f});
    Shape(icon, Hex("#FFC83D"), 48.f);
    // In a row 888 wide the text is 616 wide and its centre moves right by 88, so it spans 224 to
    // 840, clear of the icon that ends at 144.
    auto textObject = Place("Text", panel, {0.f, 0.f}, {1.f, 1.f}, {88.f, 0.f}, {-272.f, -32.f});
    auto text = Label(textObject, 44, Engine::Render::FontStyle::Regular, Engine::UI::TextAnchor::MiddleLeft,
                      Hex("#2A2A40"));
    text->SetAutoSize(true, 34, 44);
    element->SetLabel(text);
    return root;
}

std::shared_ptr<GameObject> BuildCarouselDot() {
    auto root = Place("CarouselDot", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {40.f, 40.f});
    auto dot = root->AddComponent<InfiniteDotProgressView>();
    auto image = Shape(root, Hex("#FFFFFF66"), 20.f);
    // The button sits on this same object, so the image has to catch its taps.
    image->SetRaycastTarget(true);
    auto button = root->AddComponent<Engine::UI::Button>();
    auto container = root->AddComponent<StateViewContainer>();
    // These names have to match the states given to the colour data below.
    container->SetStates({"on", "off"});
    auto look = root->AddComponent<StateViewGraphicColor>();
    StateViewGraphicColorData on;
    on.SetStates({"on"});
    on.Color = Hex("#FFFFFF");
    StateViewGraphicColorData off;
    off.SetStates({"off"});
    // The same colour the image starts with, so a dot looks "off" before any state is set.
    off.Color = Hex("#FFFFFF66");
    look->SetData({on, off});
    container->Validate();
    dot->SetContainer(container);
    dot->SetButton(button);
    return root;
}

}  // namespace

void LayoutTemplates::Register() {
    auto& templates = Engine::Scene::TemplateRegistry::Instance();
    templates.Register(std::string(ListRowAddress), &BuildListRow);
    templates.Register(std::string(CarouselDotAddress), &BuildCarouselDot);
}

// Returns the list on the inner body, not the panel's root: a caller that wants to move or remove
// the whole panel has to climb from List through Panel to ListPanel.
std::shared_ptr<ListView> LayoutTemplates::BuildListPanel(const std::shared_ptr<GameObject>& parent,
                                                          std::string_view title) {
    auto root = Place("ListPanel", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {960.f, 880.f});
    // Created before the panel, so it is the earlier sibling and lies behind it, 24 larger and 8
    // lower.
    auto shadow = Place("Shadow", root, {0.f, 0.f}, {1.f, 1.f}, {0.f, -8.f}, {24.f, 24.f});
    Shape(shadow, Hex("#00000040"), 48.f);
    auto panel = Place("Panel", root, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    Shape(panel, Hex("#E9ECF5"), 36.f);
    auto band = Place("TitleBand", panel, {0.f, 1.f}, {1.f, 1.f}, {0.f, -80.f}, {0.f, 160.f});
    Shape(band, Hex("#5A4FCF"), 36.f);
    auto titleObject = Place("Title", band, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {-96.f, 0.f});
    auto text = Label(titleObject, 72, Engine::Render::FontStyle::Bold, Engine::UI::TextAnchor::MiddleCenter,
                      Hex("#FFFFFF"));
    text->SetOutline(Hex("#1E1F4A"), 4.f);
    text->SetText(std::string(title));

    // The title band takes the top 160 of the panel's 880. A body of 888 x 648 moved down by 80
    // leaves 36 free below the band, at the bottom and at each side.
    auto body = Place("List", panel, {0.f, 0.f}, {1.f, 1.f}, {0.f, -80.f}, {-72.f, -232.f});
    auto column = body->AddComponent<Engine::UI::VerticalLayoutGroup>();
    column->SetSpacing(24.f);
    column->SetChildControlHeight(true);
    column->SetChildControlWidth(true);
    // A few rows keep their own height and are not stretched to fill the body.
    column->SetChildForceExpandHeight(false);
    auto list = body->AddComponent<ListView>();
    list->SetElement(Core::Common::TemplateReference(std::string(ListRowAddress)));
    return list;
}

std::shared_ptr<InfiniteScrollProgressView> LayoutTemplates::BuildDotRow(
    const std::shared_ptr<GameObject>& parent) {
    // Dots 40 wide with 24 between them: six take 360 of the 400, a seventh would need 424.
    auto root = Place("Dots", parent, {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 120.f}, {400.f, 40.f});
    auto row = root->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    row->SetSpacing(24.f);
    row->SetChildForceExpandWidth(false);
    row->SetAlignment(Engine::UI::ChildAlignment::MiddleCenter);
    auto view = root->AddComponent<InfiniteScrollProgressView>();
    view->SetTemplate(std::string(CarouselDotAddress));
    return view;
}

}  // namespace Core::UI
