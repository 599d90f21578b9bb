/*
 * Builds the sample window from shared template parts and registers the builder under the model's
 * address. The registry keeps the function, so a new object tree is made each time it is called.
 */
#include "Game/Admin/MasterWindow.h"

#include "Core/UI/Windows/TemplateParts.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/UI/Button.h"

namespace Game::UI {

namespace {

namespace TemplateParts = Core::UI::TemplateParts;

std::shared_ptr<Engine::Scene::GameObject> BuildMasterWindow() {
    auto dialog =
        TemplateParts::Dialog("MasterWindow", 560.f, 300.f,
                              {"master.title", "Sample window", "master.text", "A window for tests."}, true);
    auto ok = TemplateParts::KitButton(dialog.panel, "Ok", {0.f, 110.f}, {340.f, 128.f}, "#3DC25B", "#2E9A47",
                                       "button.ok", "OK", 40.f);
    // The component has to exist before the click is bound, because the binding needs both the
    // button and the window whose Ok it calls.
    auto window = dialog.root->AddComponent<MasterWindow>();
    TemplateParts::OnClickCall<MasterWindow>(ok, window, &MasterWindow::Ok);
    return dialog.root;
}

}  // namespace

void MasterWindow::RegisterTemplate() {
    // The same Address is used by the model, so showing a MasterWindowModel leads to this builder;
    // unregistering must use it too.
    Engine::Scene::TemplateRegistry::Instance().Register(MasterWindowModel::Address, &BuildMasterWindow);
}

void MasterWindow::UnregisterTemplate() {
    Engine::Scene::TemplateRegistry::Instance().Unregister(MasterWindowModel::Address);
}

}  // namespace Game::UI
