#include "Core/UI/Notices/NoticeTemplates.h"

#include <memory>
#include <string>

#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/Base/Layered.h"
#include "Core/UI/Base/TemplateShapes.h"
#include "Core/UI/Notices/TextNotice.h"
#include "Core/UI/Notices/TextNoticeModel.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/TemplateRegistry.h"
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

// A white rounded panel with a soft shadow in the upper third of the screen, one body line
// of dark text inside; it lets every tap through.
std::shared_ptr<GameObject> BuildTextNotice() {
    auto root = Place("TextNotice", nullptr, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    auto notice = root->AddComponent<TextNotice>();
    // The slot fixes where the notice rests; the group slides inside it.
    auto slot = Place("Slot", root, {0.5f, 0.7f}, {0.5f, 0.7f}, {0.f, 0.f}, {888.f, 200.f});
    auto groupObject = Place("Group", slot, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {888.f, 200.f});
    auto group = groupObject->AddComponent<Engine::UI::CanvasGroup>();
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);

    auto shadow = Place("Shadow", groupObject, {0.f, 0.f}, {1.f, 1.f}, {0.f, -8.f}, {24.f, 24.f});
    shadow->AddComponent<Layered>();
    Shape(shadow, Hex("#00000040"), 48.f);
    auto panel = Place("Panel", groupObject, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    Shape(panel, Hex("#FFFFFFF5"), 36.f);

    auto textObject = Place("Text", panel, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {-96.f, -48.f});
    auto text = textObject->AddComponent<Engine::UI::Text>();
    text->SetFontSize(44);
    text->SetFontStyle(Engine::Render::FontStyle::Regular);
    text->SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
    text->SetColor(Hex("#2A2A40"));
    text->SetAutoSize(true, 34, 44);
    text->SetRaycastTarget(false);
    // On the panel, not beside the label: a module that holds a label of its own object would
    // keep that object alive for ever.
    auto locale = panel->AddComponent<Core::Localization::LocalizationModule>();
    locale->SetTarget(text);

    notice->SetViews(locale, group);
    notice->SetShowYPosition(-120.f);
    return root;
}

}  // namespace

void NoticeTemplates::Register() {
    Engine::Scene::TemplateRegistry::Instance().Register(TextNoticeModel::Address, &BuildTextNotice);
}

}  // namespace Core::UI
