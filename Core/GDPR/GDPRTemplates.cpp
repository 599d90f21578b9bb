#include "Core/GDPR/GDPRTemplates.h"

#include <memory>

#include "Core/GDPR/GDPRWindow.h"
#include "Core/UI/Windows/TemplateParts.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/UI/Button.h"

namespace Core::GDPR {

namespace {

namespace TemplateParts = Core::UI::TemplateParts;
using Engine::Scene::GameObject;

// A dimmed screen, a white panel with the title band, one sentence, the accept button and
// the privacy-policy button under it.
std::shared_ptr<GameObject> BuildConsentWindow() {
    auto dialog = TemplateParts::Dialog("ConsentWindow", 820.f, 520.f,
                                        {"consent.title", "Your privacy", "consent.text",
                                         "We use your data to show you ads that suit you.", 44},
                                        false);
    auto accept = TemplateParts::KitButton(dialog.panel, "Accept", {0.f, 250.f}, {600.f, 128.f}, "#3DC25B",
                                           "#2E9A47", "consent.accept", "Accept");
    auto privacy = TemplateParts::KitButton(dialog.panel, "Privacy", {0.f, 100.f}, {600.f, 128.f}, "#3D8BFF",
                                            "#2E6BC4", "consent.privacy", "Privacy policy");
    auto window = dialog.root->AddComponent<GDPRWindow>();
    TemplateParts::OnClickCall<GDPRWindow>(accept, window, &GDPRWindow::Accept);
    TemplateParts::OnClickCall<GDPRWindow>(privacy, window, &GDPRWindow::ShowPrivacy);
    return dialog.root;
}

}  // namespace

void GDPRTemplates::Register() {
    Engine::Scene::TemplateRegistry::Instance().Register(GDPRWindowModel::Address, &BuildConsentWindow);
}

}  // namespace Core::GDPR
