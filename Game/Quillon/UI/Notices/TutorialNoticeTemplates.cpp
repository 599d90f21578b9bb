#include "Game/Quillon/UI/Notices/TutorialNoticeTemplates.h"

#include <memory>
#include <string>
#include <vector>

#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/Base/TemplateShapes.h"
#include "Core/UI/StateViews/StateViewActivity.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Core/UI/StateViews/StateViewTransform.h"
#include "Engine/Render/Font.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Advisor/TutorialCoverFade.h"
#include "Game/Quillon/Hints/TrickHintNotice.h"
#include "Game/Quillon/Hints/TrickHintNoticeModel.h"
#include "Game/Quillon/Hints/TutorialHint.h"
#include "Game/Quillon/Hints/TutorialHintModel.h"
#include "Game/Quillon/Hints/TutorialSwipeHint.h"
#include "Game/Quillon/Hints/TutorialSwipeHintModel.h"

namespace Game::Quillon {

namespace {

using Core::UI::TemplateShapes::Hex;
using Core::UI::TemplateShapes::Place;
using Core::UI::TemplateShapes::Shape;
using Engine::Scene::GameObject;
using Engine::Scene::Vec2;

// A full-screen root that lets every tap through: hints never block play. A window opened over
// a hint hides it.
std::shared_ptr<GameObject> Root(const char* name) {
    auto root = Place(name, nullptr, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    auto group = root->AddComponent<Engine::UI::CanvasGroup>();
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);
    root->AddComponent<Game::Advisor::TutorialCoverFade>();
    return root;
}

// A rounded panel with a soft shadow and a localized label inside, placed on the root.
std::shared_ptr<Core::Localization::LocalizationModule> Panel(const std::shared_ptr<GameObject>& root,
                                                              Vec2 anchor, Vec2 position, Vec2 size,
                                                              const char* fill, const char* rim,
                                                              const char* textColor, int fontSize) {
    auto slot = Place("Slot", root, anchor, anchor, {0.5f, anchor.y}, position, size);
    auto shadow = Place("Shadow", slot, {0.f, 0.f}, {1.f, 1.f}, {0.f, -8.f}, {24.f, 24.f});
    Shape(shadow, Hex("#00000040"), 48.f);
    auto border = Place("Rim", slot, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {12.f, 12.f});
    Shape(border, Hex(rim), 42.f);
    auto panel = Place("Panel", slot, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    Shape(panel, Hex(fill), 36.f);
    auto textObject = Place("Text", panel, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {-96.f, -48.f});
    auto text = textObject->AddComponent<Engine::UI::Text>();
    text->SetFontSize(fontSize);
    text->SetFontStyle(Engine::Render::FontStyle::Regular);
    text->SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
    text->SetColor(Hex(textColor));
    text->SetAutoSize(true, 34, fontSize);
    text->SetRaycastTarget(false);
    // On the panel, not beside the label: a module that holds a label of its own object would
    // keep that object alive for ever.
    auto locale = panel->AddComponent<Core::Localization::LocalizationModule>();
    locale->SetTarget(text);
    return locale;
}

// Below the top bar of the level's HUD.
std::shared_ptr<GameObject> BuildTopHint() {
    auto root = Root("TutorialTopHint");
    auto hint = root->AddComponent<TutorialHint>();
    hint->SetText(
        Panel(root, {0.5f, 1.f}, {0.f, -340.f}, {984.f, 220.f}, "#FFFFFFF5", "#5A4FCF", "#2A2A40", 44));
    return root;
}

// Where the trick buttons stand, which a bottom hint hides while it shows.
std::shared_ptr<GameObject> BuildBottomHint() {
    auto root = Root("TutorialBottomHint");
    auto hint = root->AddComponent<TutorialHint>();
    hint->SetText(
        Panel(root, {0.5f, 0.f}, {0.f, 96.f}, {984.f, 220.f}, "#FFFFFFF5", "#5A4FCF", "#2A2A40", 44));
    return root;
}

// Just above the trick buttons, in the title band's violet.
std::shared_ptr<GameObject> BuildTrickHint() {
    auto root = Root("TrickHintNotice");
    auto notice = root->AddComponent<TrickHintNotice>();
    notice->SetText(
        Panel(root, {0.5f, 0.f}, {0.f, 400.f}, {720.f, 150.f}, "#5A4FCF", "#FFFFFF", "#FFFFFF", 40));
    return root;
}

Core::UI::StateViewTransformData Turn(const char* state, float degrees) {
    Core::UI::StateViewTransformData data;
    data.SetStates({state});
    data.LocalRotation = {0.f, 0.f, degrees};
    return data;
}

// A translucent violet disc over the lower board with a white arrow that turns to the direction; without a
// direction the arrow is hidden.
std::shared_ptr<GameObject> BuildSwipeHint() {
    auto root = Root("TutorialSwipeHint");
    auto hint = root->AddComponent<TutorialSwipeHint>();
    auto groupObject = Place("Group", root, {0.5f, 0.3f}, {0.5f, 0.3f}, {0.f, 0.f}, {280.f, 280.f});
    auto group = groupObject->AddComponent<Engine::UI::CanvasGroup>();
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);
    Shape(groupObject, Hex("#5A4FCF99"), 140.f);
    // Points up before it turns; the rims first, so the parts read as one outline.
    auto arrow = Place("Arrow", groupObject, {0.5f, 0.5f}, {0.f, 0.f}, {0.f, 0.f});
    struct Part {
        const char* name;
        Vec2 position;
        Vec2 size;
        float rotation;
    };
    const std::vector<Part> parts = {{"Shaft", {0.f, -36.f}, {44.f, 128.f}, 0.f},
                                     {"Head", {0.f, 30.f}, {96.f, 96.f}, 45.f}};
    for (bool rim : {true, false}) {
        for (const auto& part : parts) {
            const float grow = rim ? 16.f : 0.f;
            auto object = Place(std::string(part.name) + (rim ? "Rim" : ""), arrow, {0.5f, 0.5f},
                                part.position, {part.size.x + grow, part.size.y + grow});
            if (part.rotation != 0.f)
                object->GetRectTransform()->SetLocalEulerAngles({0.f, 0.f, part.rotation});
            Shape(object, Hex(rim ? "#5A4FCF" : "#FFFFFF"), rim ? 20.f : 12.f);
        }
    }
    auto states = groupObject->AddComponent<Core::UI::StateViewContainer>();
    states->SetStates({"Up", "Down", "Left", "Right"});
    auto turn = arrow->AddComponent<Core::UI::StateViewTransform>();
    turn->SetData({Turn("Up", 0.f), Turn("Down", 180.f), Turn("Left", 90.f), Turn("Right", -90.f)});
    auto shown = arrow->AddComponent<Core::UI::StateViewActivity>();
    Core::UI::StateViewActivityData on;
    on.SetStates({"Up", "Down", "Left", "Right"});
    on.Active = true;
    shown->SetData({on});
    states->Validate();
    hint->SetViews(states, group);
    return root;
}

}  // namespace

void TutorialNoticeTemplates::Register() {
    auto& templates = Engine::Scene::TemplateRegistry::Instance();
    templates.Register(TutorialHintModel::TopAddress, &BuildTopHint);
    templates.Register(TutorialHintModel::BottomAddress, &BuildBottomHint);
    templates.Register(TutorialSwipeHintModel::Address, &BuildSwipeHint);
    templates.Register(TrickHintNoticeModel::Address, &BuildTrickHint);
}

}  // namespace Game::Quillon
