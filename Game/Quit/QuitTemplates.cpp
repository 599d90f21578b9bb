#include "Game/Quit/QuitTemplates.h"

#include <memory>

#include "Core/UI/Windows/TemplateParts.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/UI/Button.h"
#include "Game/Quit/QuitWindow.h"

namespace Game::Quit {

namespace {

namespace TemplateParts = Core::UI::TemplateParts;
using Engine::Scene::GameObject;

// A dimmed screen; the white panel with its title band and close cross, the question, and
// "Yes" (red: it ends the game) beside "No" (green).
std::shared_ptr<GameObject> BuildQuitWindow() {
    auto dialog = TemplateParts::Dialog(
        "QuitWindow", 640.f, 460.f,
        {"quit.title", "Leaving already?", "quit.description", "Do you want to quit the game?"}, true);
    auto yes = TemplateParts::KitButton(dialog.panel, "Yes", {-190.f, 130.f}, {340.f, 128.f}, "#FF4D6D",
                                        "#C43250", "button.yes", "Yes", 40.f);
    auto no = TemplateParts::KitButton(dialog.panel, "No", {190.f, 130.f}, {340.f, 128.f}, "#3DC25B",
                                       "#2E9A47", "button.no", "No", 40.f);
    auto window = dialog.root->AddComponent<QuitWindow>();
    TemplateParts::OnClickCall<QuitWindow>(yes, window, &QuitWindow::Exit);
    TemplateParts::OnClickCall<QuitWindow>(no, window, &QuitWindow::Stay);
    return dialog.root;
}

}  // namespace

void QuitTemplates::Register() {
    Engine::Scene::TemplateRegistry::Instance().Register(QuitWindowModel::Address, &BuildQuitWindow);
}

}  // namespace Game::Quit
