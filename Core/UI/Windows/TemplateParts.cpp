/*
 * Builds window pieces in code, from single texts up to a whole dialog, by placing child objects
 * and adding components to them. Larger parts are made of the smaller ones: Dialog calls
 * SolidVeil, Panel, TitleBand, LocalizedText and CloseCross, and KitButton calls AddLippedButton.
 * Creation order is drawing order, so whatever lies beneath is placed first. Where a part's two
 * anchors differ on an axis, its size on that axis is added to the parent's; where they are equal,
 * it is the real size.
 */
#include "Core/UI/Windows/TemplateParts.h"

#include <cstddef>

#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/Base/ButtonMode.h"
#include "Core/UI/Base/ClickHandler.h"
#include "Core/UI/Base/Layered.h"
#include "Core/UI/Base/TemplateShapes.h"
#include "Core/UI/Base/UIContainer.h"
#include "Core/UI/StateViews/StateViewGraphicColor.h"
#include "Core/UI/Windows/UIVeil.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"

namespace Core::UI::TemplateParts {

using Engine::Scene::Color;
using Engine::Scene::GameObject;
using TemplateShapes::Hex;
using TemplateShapes::Place;
using TemplateShapes::Shape;

std::shared_ptr<Engine::UI::Text> Text(const std::shared_ptr<GameObject>& object, int fontSize,
                                       Engine::Render::FontStyle style, Color color,
                                       Engine::UI::TextAnchor alignment, bool autoSize) {
    auto text = object->AddComponent<Engine::UI::Text>();
    text->SetFontSize(fontSize);
    text->SetFontStyle(style);
    text->SetAlignment(alignment);
    text->SetColor(color);
    // Multiplying before dividing keeps the integer result useful: size 56 may shrink to 112 / 3 =
    // 37, whereas 2 / 3 on its own would be 0.
    if (autoSize) text->SetAutoSize(true, fontSize * 2 / 3, fontSize);
    text->SetRaycastTarget(false);
    return text;
}

// Sets neither a key nor a text; the caller gives the key through the returned module.
std::shared_ptr<Core::Localization::LocalizationModule> Label(
    const std::shared_ptr<GameObject>& parent, const std::string& name, Engine::Scene::Vec2 anchor,
    Engine::Scene::Vec2 position, Engine::Scene::Vec2 size, int fontSize, Engine::Render::FontStyle style,
    Color color, Engine::UI::TextAnchor alignment) {
    auto object = Place(name, parent, anchor, position, size);
    auto text = Text(object, fontSize, style, color, alignment);
    auto locale = object->AddComponent<Core::Localization::LocalizationModule>();
    locale->SetTarget(text);
    return locale;
}

std::shared_ptr<Core::Localization::LocalizationModule> LocalizedText(
    const std::shared_ptr<GameObject>& object, int fontSize, Engine::Render::FontStyle style, Color color,
    const char* key, const char* text, bool oneLine) {
    // Automatic sizing is off here because a wrapping sentence keeps its size. The one-line case
    // turns it on below with a lower floor than Text uses, half the size: 72 may go down to 36.
    auto label = Text(object, fontSize, style, color, Engine::UI::TextAnchor::MiddleCenter, false);
    label->SetText(text);
    if (oneLine) {
        // Without wrapping, a long text has to shrink rather than break onto a second line.
        label->SetWrap(false);
        label->SetAutoSize(true, fontSize / 2, fontSize);
    }
    auto locale = object->AddComponent<Core::Localization::LocalizationModule>();
    locale->SetTarget(label);
    locale->SetKey(key);
    return locale;
}

std::shared_ptr<Engine::UI::Button> KitButton(const std::shared_ptr<GameObject>& parent, const char* name,
                                              Engine::Scene::Vec2 position, Engine::Scene::Vec2 size,
                                              const char* face, const char* edge, const char* key,
                                              const char* text, float captionInset) {
    // Both anchors are the bottom centre, so `size` is the button's real size.
    auto object = Place(name, parent, {0.5f, 0.f}, {0.5f, 0.f}, position, size);
    auto [faceObject, button] = AddLippedButton(object, face, edge);
    // The caption is a child of the face and stretches with it. The default inset of 48 makes it
    // 48 narrower in all, so a face 400 wide leaves 352 for the text.
    LocalizedText(Place("Caption", faceObject, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {-captionInset, 0.f}), 56,
                  Engine::Render::FontStyle::Bold, Color::White(), key, text);
    return button;
}

std::shared_ptr<UIVeil> FadingVeil(const std::shared_ptr<GameObject>& root, Color color) {
    auto object = Place("Veil", root, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    object->AddComponent<Layered>();
    auto image = Shape(object, color, 0.f, true);
    auto button = object->AddComponent<Engine::UI::Button>();
    button->SetTransition(Engine::UI::SelectableTransition::None);
    auto veil = object->AddComponent<UIVeil>();
    veil->SetViews(button, image);
    // Cleared only after SetViews, so the veil is handed an image that still has its full colour,
    // and nothing shows before the fade starts.
    image->SetColor(Color::Clear());
    return veil;
}

std::shared_ptr<UIVeil> SolidVeil(const std::shared_ptr<GameObject>& root, Color color) {
    auto object = Place("Veil", root, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    object->AddComponent<Layered>();
    auto button = object->AddComponent<Engine::UI::Button>();
    auto image = Shape(object, color, 0.f, true);
    button->SetTargetGraphic(image);
    // With no transition, a press does not change the look of the veil.
    button->SetTransition(Engine::UI::SelectableTransition::None);
    auto veil = object->AddComponent<UIVeil>();
    veil->SetViews(button, image);
    return veil;
}

std::shared_ptr<GameObject> Panel(const std::shared_ptr<GameObject>& slot) {
    // The shadow is placed before the panel to lie under it. It is 24 larger each way, 12 a side,
    // and its radius of 48 is the panel's 36 plus those 12, so the two outlines stay parallel. The
    // shift of -8 shows more of it below than above.
    auto shadow = Place("Shadow", slot, {0.f, 0.f}, {1.f, 1.f}, {0.f, -8.f}, {24.f, 24.f});
    shadow->AddComponent<Layered>();
    Shape(shadow, Hex("#00000040"), 48.f);
    auto panel = Place("Panel", slot, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    Shape(panel, Hex("#FFFFFFF5"), 36.f, true);
    return panel;
}

std::shared_ptr<GameObject> TitleBand(const std::shared_ptr<GameObject>& panel, const std::string& name,
                                      float height) {
    // The pivot is on the top edge, so the band hangs down from the panel's top by `height` and
    // takes the panel's full width.
    auto band = Place(name, panel, {0.f, 1.f}, {1.f, 1.f}, {0.5f, 1.f}, {0.f, 0.f}, {0.f, height});
    // The same radius as the panel's, so that the top corners coincide.
    Shape(band, Hex("#5A4FCF"), 36.f);
    return band;
}

// Unlike AddLippedButton, this puts edge and face in two sibling children and gives the object
// itself no shape. The edge is as large as the face but 6 lower, so its lip reaches 6 below the
// object's own rectangle.
EdgedButton AddEdgedButton(const std::shared_ptr<GameObject>& object, const char* face, const char* edge,
                           float radius) {
    // Children draw after their parent: the edge first, the face over it.
    auto edgeObject = Place("Edge", object, {0.f, 0.f}, {1.f, 1.f}, {0.f, -6.f}, {0.f, 0.f});
    edgeObject->AddComponent<Layered>();
    auto edgeImage = Shape(edgeObject, Hex(edge), radius);
    // The caption and icon placed beside the face lie on it.
    auto faceObject = Place("Face", object, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    faceObject->AddComponent<Layered>();
    auto faceImage = Shape(faceObject, Hex(face), radius, true);
    auto button = object->AddComponent<Engine::UI::Button>();
    button->SetTargetGraphic(faceImage);
    // Both images are returned so that a caller can tint each by state.
    return {edgeImage, faceImage, button};
}

LippedButton AddLippedButton(const std::shared_ptr<GameObject>& object, const char* face, const char* edge,
                             float radius) {
    auto edgeImage = Shape(object, Hex(edge), radius, true);
    // The face is 6 shorter and its centre 3 higher, which keeps the tops level and leaves the
    // whole lip below. On an object 120 tall the face covers 6 to 120, and the button stays within
    // its rectangle.
    auto faceObject = Place("Face", object, {0.f, 0.f}, {1.f, 1.f}, {0.f, 3.f}, {0.f, -6.f});
    Shape(faceObject, Hex(face), radius);
    auto button = object->AddComponent<Engine::UI::Button>();
    // The edge covers the whole object, so a tap on the lip counts as well.
    button->SetTargetGraphic(edgeImage);
    return {faceObject, button};
}

std::shared_ptr<ClickHandler> CloseCross(const std::shared_ptr<GameObject>& band) {
    // Centred 70 in from the band's right end, the 96 wide button covers 22 to 118 from that end.
    // The radius of 48 is half its size, which makes it a circle.
    auto object = Place("Close", band, {1.f, 0.5f}, {-70.f, 0.f}, {96.f, 96.f});
    auto face = Shape(object, Hex("#FF4D6D"), 48.f, true);
    auto button = object->AddComponent<Engine::UI::Button>();
    button->SetTargetGraphic(face);
    auto cross = Place("Cross", object, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    Text(cross, 56, Engine::Render::FontStyle::Bold, Color::White())->SetText("X");
    auto close = object->AddComponent<ClickHandler>();
    close->Bind(button);
    return close;
}

KitDialog Dialog(const char* name, float height, float bodyInset, const KitDialogText& text, bool closable) {
    // The root has no parent; placing it in a scene is left to the caller. The veil comes before
    // the slot so that the panel is drawn over it.
    auto root = Place(name, nullptr, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    auto veil = SolidVeil(root, Hex("#10113ACC"));
    auto slot = Place("Slot", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {900.f, height});
    auto panel = Panel(slot);
    // Band and panel are 900 wide, like the slot. With a cross the title gets 600 and stops 150
    // short of the right end, clear of the cross, which reaches 118 in; without one it gets 804.
    auto band = TitleBand(panel, "Title", 160.f);
    // The title keeps clear of the cross.
    LocalizedText(Place("Text", band, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {closable ? -300.f : -96.f, 0.f}),
                  72, Engine::Render::FontStyle::Bold, Color::White(), text.titleKey, text.title, true);
    auto close = closable ? CloseCross(band) : nullptr;
    // The body hangs from the panel's top, starting 190 down, 30 below the band. With a height of
    // 700 and an inset of 400 it is 300 tall and ends at 490, leaving 210 for buttons. An inset
    // under 190 would push it past the panel's bottom.
    auto body = LocalizedText(
        Place("Body", panel, {0.f, 0.f}, {1.f, 1.f}, {0.5f, 1.f}, {0.f, -190.f}, {-120.f, -bodyInset}),
        text.bodySize, Engine::Render::FontStyle::Regular, Hex("#2A2A40"), text.bodyKey, text.body, false);
    // The container gets a null cross when the dialog is not closable.
    root->AddComponent<UIContainer>()->SetParts(slot->GetRectTransform(), veil, nullptr, close);
    return {root, panel, body};
}

std::shared_ptr<StateViewGraphicColor> Tint(const std::shared_ptr<GameObject>& object,
                                            const std::shared_ptr<Engine::UI::Image>& image,
                                            const std::vector<std::string>& states,
                                            const std::vector<const char*>& colours) {
    auto view = object->AddComponent<StateViewGraphicColor>();
    view->SetTarget(image);
    // States and colours pair by index up to the end of the shorter list. With three states and
    // two colours the third gets no entry of its own and is left to the default.
    for (std::size_t i = 0; i < states.size() && i < colours.size(); ++i) {
        StateViewGraphicColorData data;
        data.SetStates({states[i]});
        data.Color = Hex(colours[i]);
        view->Data().push_back(data);
    }
    StateViewGraphicColorData fallback;
    // An empty colour list leaves the default entry with its initial colour.
    if (!colours.empty()) fallback.Color = Hex(colours[0]);
    view->SetDefault(fallback);
    return view;
}

// The order is shared with ModeFaceColours and ModeEdgeColours, since Tint matches by position:
// Disabled is third, so it gets #B8BCCF for the face and #9397AD for the edge. Reordering one list
// means reordering all three.
std::vector<std::string> ButtonModes() {
    return {ButtonModeName(ButtonMode::Positive), ButtonModeName(ButtonMode::Negative),
            ButtonModeName(ButtonMode::Disabled)};
}

std::vector<const char*> ModeFaceColours() {
    // The pointers are to string literals, so they stay valid after the vector is gone.
    return {"#3DC25B", "#FF4D6D", "#B8BCCF"};
}

std::vector<const char*> ModeEdgeColours() {
    return {"#2E9A47", "#C93A55", "#9397AD"};
}

}  // namespace Core::UI::TemplateParts
