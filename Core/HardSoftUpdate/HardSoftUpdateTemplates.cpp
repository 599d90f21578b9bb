/*
 * Builds the update window's object tree in code and registers the builder under the default
 * window address. The tree carries a HardSoftUpdateWindow component, which is given the body text
 * to fill and receives the store button's click. One template serves both kinds of window; the
 * component adapts it to the model when shown.
 */
#include "Core/HardSoftUpdate/HardSoftUpdateTemplates.h"

#include <memory>

#include "Core/HardSoftUpdate/HardSoftUpdateSettings.h"
#include "Core/HardSoftUpdate/HardSoftUpdateWindow.h"
#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/Base/TemplateShapes.h"
#include "Core/UI/Windows/TemplateParts.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"

namespace Core::HardSoftUpdate {

namespace {

namespace TemplateParts = Core::UI::TemplateParts;
using Core::UI::TemplateShapes::Place;
using Engine::Scene::Color;
using Engine::Scene::GameObject;

// A dimmed screen; the white panel with its title band and close cross, the model's text
// and the green store button.
std::shared_ptr<GameObject> BuildUpdateWindow() {
    // The soft text is only the initial body; ShowInitiation replaces it with the key from the
    // model.
    auto dialog = TemplateParts::Dialog(
        "UpdateWindow", 760.f, 400.f,
        {"update.title", "New version", "update.soft.text", "A new version of the game is out."}, true);
    auto panel = dialog.panel;

    // Anchored to the middle of the panel's bottom edge.
    auto store = Place("Update", panel, {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 140.f}, {600.f, 128.f});
    auto [face, button] = TemplateParts::AddLippedButton(store, "#3DC25B", "#2E9A47");
    // Stretched over the button face, less 48 units of width to keep the caption off the edges.
    TemplateParts::LocalizedText(Place("Caption", face, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {-48.f, 0.f}), 56,
                                 Engine::Render::FontStyle::Bold, Color::White(), "update.button", "Update",
                                 true);

    auto window = dialog.root->AddComponent<HardSoftUpdateWindow>();
    // Without this link the window would keep the initial text, as it skips the update when it has
    // none.
    window->SetText(dialog.body);
    TemplateParts::OnClickCall<HardSoftUpdateWindow>(button, window, &HardSoftUpdateWindow::GoToStore);
    return dialog.root;
}

}  // namespace

void HardSoftUpdateTemplates::Register() {
    // Settings that name another window address do not reach this builder.
    Engine::Scene::TemplateRegistry::Instance().Register(HardSoftUpdateSettings::DefaultWindow,
                                                         &BuildUpdateWindow);
}

}  // namespace Core::HardSoftUpdate
