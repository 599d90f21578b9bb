/*
 * Builds the object trees of two dialogs in code and hands their builder functions to the template
 * registry. Each builder makes the frame and its buttons, puts the window component on the frame's
 * root and ties every button to a method of that component. Registration matters beyond building:
 * RateUsWindow looks up the support template in the same registry before it offers that window.
 */
#include "Game/RateUs/RateUsTemplates.h"

#include <memory>

#include "Core/UI/Windows/TemplateParts.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/UI/Button.h"
#include "Game/RateUs/RateUsSettings.h"
#include "Game/RateUs/RateUsWindow.h"

namespace Game::RateUs {

namespace {

namespace TemplateParts = Core::UI::TemplateParts;
using Engine::Scene::GameObject;

std::shared_ptr<GameObject> BuildRateUsWindow() {
    // The third argument is the second less 500, so it is 400 here and 260 in the support dialog.
    auto frame = TemplateParts::Dialog("RateUsWindow", 900.f, 900.f - 500.f,
                                       {"rateUs.title", "Enjoying the game?", "rateUs.text",
                                        "Tell us what you think: a rating in the store helps a lot."},
                                       true);
    auto rate = TemplateParts::KitButton(frame.panel, "Rate", {0.f, 260.f}, {600.f, 128.f}, "#3DC25B",
                                         "#2E9A47", "rateUs.rate", "Rate");
    auto later = TemplateParts::KitButton(frame.panel, "Later", {0.f, 110.f}, {600.f, 128.f}, "#3D8BFF",
                                          "#2E6BC4", "rateUs.later", "Later");
    // The component has to exist before the wiring, since the click calls take the window instance
    // as their target.
    auto window = frame.root->AddComponent<RateUsWindow>();
    TemplateParts::OnClickCall<RateUsWindow>(rate, window, &RateUsWindow::Rate);
    TemplateParts::OnClickCall<RateUsWindow>(later, window, &RateUsWindow::Later);
    return frame.root;
}

std::shared_ptr<GameObject> BuildTechSupportWindow() {
    auto frame = TemplateParts::Dialog("TechSupportWindow", 760.f, 760.f - 500.f,
                                       {"techSupport.title", "Need help?", "techSupport.text",
                                        "Something not right? Our support team will help."},
                                       true);
    auto contact = TemplateParts::KitButton(frame.panel, "Contact", {0.f, 140.f}, {600.f, 128.f}, "#3DC25B",
                                            "#2E9A47", "techSupport.button", "Contact support");
    auto window = frame.root->AddComponent<TechSupportWindow>();
    TemplateParts::OnClickCall<TechSupportWindow>(contact, window, &TechSupportWindow::ConnectToSupport);
    return frame.root;
}

}  // namespace

void RateUsTemplates::Register() {
    auto& registry = Engine::Scene::TemplateRegistry::Instance();
    // Only function addresses are passed, so no dialog is built at this point. Settings that name
    // another address do not reach these builders.
    registry.Register(RateUsSettings::DefaultRateUsWindow, &BuildRateUsWindow);
    registry.Register(RateUsSettings::DefaultTechSupportWindow, &BuildTechSupportWindow);
}

}  // namespace Game::RateUs
