/*
 * Turns an alert model into what its view shows. Apply swaps the injected module first and waits
 * for it, then sets texts and buttons in one go without further waiting. The weak view handles are
 * locked at the moment of use, and a missing or dead part is skipped, so one routine serves views
 * with different parts.
 */
#include "Core/UI/Windows/AlertBehaviour.h"

#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/Injection/UIModuleInjector.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Core/UI/Windows/AbstractAlertWindowModel.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Button.h"

namespace Core::UI {

using Core::Interface::Localization::LocalizationText;

namespace {

void Activate(const std::shared_ptr<Engine::Scene::Component>& component, bool on) {
    if (!component || !Engine::Scene::IsAlive(component)) return;
    if (auto object = component->GetGameObject(); Engine::Scene::IsAlive(object)) object->SetActive(on);
}

// The text decides whether the button shows: an invalid one hides it and leaves its mode
// untouched. The model's default Decline is invalid, so an alert that sets no decline text shows
// the confirm button alone.
void ApplyButton(const std::shared_ptr<StateViewContainer>& button,
                 const std::shared_ptr<Core::Localization::LocalizationModule>& label,
                 const LocalizationText& text, ButtonMode mode) {
    if (!button || !Engine::Scene::IsAlive(button)) return;
    if (!text.IsValid()) {
        Activate(button, false);
        return;
    }
    Activate(button, true);
    AlertBehaviour::SetButtonState(button, ButtonModeName(mode));
    if (label && Engine::Scene::IsAlive(label)) label->UpdateKey(text);
}

}  // namespace

void AlertBehaviour::SetText(const std::shared_ptr<Core::Localization::LocalizationModule>& label,
                             const LocalizationText& text) {
    if (!label || !Engine::Scene::IsAlive(label)) return;
    if (!text.IsValid()) {
        Activate(label, false);
        return;
    }
    label->UpdateKey(text);
    Activate(label, true);
}

void AlertBehaviour::SetButtonState(const std::shared_ptr<StateViewContainer>& button,
                                    const std::string& state) {
    if (!button || !Engine::Scene::IsAlive(button)) return;
    button->SetState(state);
    // Clicks follow the state name on every call, so a later call with another mode makes a
    // disabled button clickable again.
    if (auto object = button->GetGameObject())
        if (auto clickable = object->GetComponent<Engine::UI::Button>())
            clickable->SetInteractable(state != ButtonModeName(ButtonMode::Disabled));
}

// Views and model are taken by value: the coroutine may still be waiting for the injection when
// the caller's own variables are gone.
Engine::Tasks::Task<> AlertBehaviour::Apply(AlertViews views, std::shared_ptr<AbstractAlertWindowModel> model,
                                            Engine::Tasks::CancellationToken token) {
    if (!model) co_return;
    if (auto injector = views.injector.lock(); injector && Engine::Scene::IsAlive(injector)) {
        // Runs even when the model brings no module, so that a view shown again does not keep the
        // module of its previous alert.
        injector->Clear();
        if (model->Injection) co_await injector->Inject(model->Injection, token);
        // A show cancelled during the injection stops here, before texts and buttons change.
        token.ThrowIfCancellationRequested();
    }
    SetText(views.title.lock(), model->Title());
    SetText(views.description.lock(), model->Description());
    ApplyButton(views.confirmButton.lock(), views.confirmLabel.lock(), model->Confirm, model->ConfirmState);
    ApplyButton(views.declineButton.lock(), views.declineText.lock(), model->Decline, model->DeclineState);
}

}  // namespace Core::UI
