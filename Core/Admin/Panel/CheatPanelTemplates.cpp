/*
 * Builds the cheat panel's object tree in code and puts the builder in the template registry under
 * the model's address. Drawing order follows creation order, so the veil comes before the content,
 * and the shadow before the panel that covers it. The rows object is left without rows and with
 * zero height. The close handler, scroll view, module root and injector are then handed to the
 * container and to the panel component, which is added last.
 */
#include "Core/Admin/Panel/CheatPanelTemplates.h"

#include <memory>

#include "Core/Admin/Panel/CheatPanel.h"
#include "Core/Admin/Panel/CheatPanelModel.h"
#include "Core/Admin/Panel/CheatRowBuilder.h"
#include "Core/Admin/Panel/PanelDrawing.h"
#include "Core/UI/Base/ClickHandler.h"
#include "Core/UI/Base/UIContainer.h"
#include "Core/UI/Injection/UIModuleInjector.h"
#include "Core/UI/Injection/UIModuleRoot.h"
#include "Core/UI/Windows/UIVeil.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"

namespace Core::Admin::Panel {

namespace {

using Engine::Render::FontStyle;
using Engine::Scene::Color;
using Engine::Scene::GameObject;
using D = PanelDrawing;
using T = CheatPanelTemplates;

std::shared_ptr<GameObject> BuildPanel() {
    auto root = D::Fill("CheatPanel", nullptr);

    // The veil dims the screen and takes every tap behind the panel.
    auto veilObject = D::Fill("Veil", root);
    // Raycasts are on here because the button beneath this image gets its taps through it.
    auto veilImage = D::Shape(veilObject, D::Hex("#10113ACC"), 0.f, true);
    auto veilButton = veilObject->AddComponent<Engine::UI::Button>();
    veilButton->SetTransition(Engine::UI::SelectableTransition::None);
    auto veil = veilObject->AddComponent<Core::UI::UIVeil>();
    veil->SetViews(veilButton, veilImage);
    // The image still has its tinted colour while SetViews runs and is cleared only afterwards, so
    // the panel starts without dimming.
    veilImage->SetColor(Color::Clear());

    // Centred with a fixed size: on a 1080 x 1920 canvas that leaves 48 at each side and 120 above
    // and below.
    auto content =
        D::Anchored("Root", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {T::PanelWidth, T::PanelHeight});
    // Grown by 24 in all, so 12 per side, then moved 8 down: it shows 20 below the panel but only
    // 4 above it.
    D::Shape(D::Anchored("Shadow", content, {0.f, 0.f}, {1.f, 1.f}, {0.f, -8.f}, {24.f, 24.f}),
             D::Hex("#00000040"), 48.f);
    auto panel = D::Fill("Panel", content);
    D::Shape(panel, D::Hex("#FFFFFFF5"), 36.f, true);
    // Anchored pivots at the centre, so a band 160 high has to move down by 80 for its top to meet
    // the panel's top.
    auto band = D::Anchored("TitleBand", panel, {0.f, 1.f}, {1.f, 1.f}, {0.f, -T::TitleHeight / 2.f},
                            {0.f, T::TitleHeight});
    D::Shape(band, D::Hex("#5A4FCF"), 36.f);
    // The label ends 120 short of each side of the band. The close button covers 22 to 118 from
    // the right edge, so the title stays clear of it and is still centred.
    D::Label(D::Anchored("Title", band, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {-240.f, 0.f}), "Cheats", 72,
             FontStyle::Bold, Color::White(), true)
        ->SetOutline(D::Hex("#1E1F4A"), 4.f);

    auto closeObject = D::Anchored("Close", band, {1.f, 0.5f}, {1.f, 0.5f}, {-70.f, 0.f}, {96.f, 96.f});
    auto closeFace = D::Shape(closeObject, D::Hex("#FF4D6D"), 48.f, true);
    auto closeButton = closeObject->AddComponent<Engine::UI::Button>();
    closeButton->SetTargetGraphic(closeFace);
    D::Label(D::Fill("Cross", closeObject), "X", 56, FontStyle::Bold, Color::White(), true);
    auto close = closeObject->AddComponent<Core::UI::ClickHandler>();
    close->Bind(closeButton);

    // The scroll view below the band; its clear image takes the drags between the rows.
    auto viewport = D::Anchored("Viewport", panel, {0.f, 0.f}, {1.f, 1.f}, {0.f, -T::TitleHeight / 2.f},
                                {0.f, -T::TitleHeight});
    // The viewport is 160 shorter than the panel and moved down by 80, so it starts right under
    // the band and ends at the panel's bottom.
    D::Shape(viewport, Color::Clear(), 0.f, true);
    viewport->AddComponent<Engine::UI::Mask>()->SetShowMaskGraphic(false);
    auto rows = GameObject::CreateUI("Content", viewport);
    auto rowsRect = rows->GetRectTransform();
    rowsRect->SetAnchorMin({0.5f, 1.f});
    rowsRect->SetAnchorMax({0.5f, 1.f});
    // With anchor and pivot both at the top, the content grows downwards when its height is set
    // and the first row keeps its place.
    rowsRect->SetPivot({0.5f, 1.f});
    rowsRect->SetAnchoredPosition({0.f, 0.f});
    rowsRect->SetSizeDelta({T::PanelWidth, 0.f});
    auto scroll = viewport->AddComponent<Engine::UI::ScrollRect>();
    scroll->SetContent(rowsRect);
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);
    scroll->SetMovementType(Engine::UI::MovementType::Clamped);

    // The admin modules' root, hung from the top left of the rows; the panel places it.
    auto modules = GameObject::CreateUI("Modules", rows);
    auto modulesRect = modules->GetRectTransform();
    modulesRect->SetAnchorMin({0.f, 1.f});
    modulesRect->SetAnchorMax({0.f, 1.f});
    // The same corner anchoring as PanelDrawing::TopLeft, so a position here is measured like that
    // of a row.
    modulesRect->SetPivot({0.f, 1.f});
    auto moduleRoot = modules->AddComponent<Core::UI::UIModuleRoot>();
    moduleRoot->SetID(CheatPanel::ModulesRoot);
    auto layout = modules->AddComponent<Engine::UI::VerticalLayoutGroup>();
    layout->SetSpacing(CheatRowBuilder::Gap);
    layout->SetChildControlWidth(true);
    // Modules are stretched to the root's width but keep the heights they set themselves.
    layout->SetChildControlHeight(false);
    auto injector = root->AddComponent<Core::UI::UIModuleInjector>();
    injector->SetRoots({moduleRoot});

    root->AddComponent<Core::UI::UIContainer>()->SetParts(content->GetRectTransform(), veil, nullptr, close);
    // Last, so that it wakes with its parts in place.
    auto window = root->AddComponent<CheatPanel>();
    window->SetParts(scroll, rowsRect);
    window->SetModuleParts(injector, modulesRect);
    return root;
}

}  // namespace

// Hands over the function, not a finished panel: nothing is built at this point.
void CheatPanelTemplates::Register() {
    Engine::Scene::TemplateRegistry::Instance().Register(CheatPanelModel::Address, &BuildPanel);
}

void CheatPanelTemplates::Unregister() {
    Engine::Scene::TemplateRegistry::Instance().Unregister(CheatPanelModel::Address);
}

}  // namespace Core::Admin::Panel
