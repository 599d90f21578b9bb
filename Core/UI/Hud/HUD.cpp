/*
 * Runs a HUD through its show and hide phases. Each phase sends a HUDEvent through the dispatcher,
 * and the two animated ones block input around the animator's work. Widget injections are passed
 * on to the module injector in the HUD's tree, and the back button is turned into a quit prompt.
 * The coroutines take a strong handle to the HUD first, so that it outlives their awaits even if
 * its owner lets go meanwhile.
 */
#include "Core/UI/Hud/HUD.h"

#include "Core/Events/EventDispatcher.h"
#include "Core/Events/TypeNames.h"
#include "Core/Interface/UI/IUIModuleInitializable.h"
#include "Core/UI/Animation/UIAnimator.h"
#include "Core/UI/Hud/HUDEvent.h"
#include "Core/UI/Injection/UIModuleInjector.h"
#include "Engine/Container/Injector.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Tasks/WhenAll.h"
#include "Engine/UI/Canvas.h"

namespace Core::UI {

using Core::Common::EventSystemContainer;
using Engine::Tasks::CancellationToken;
using Engine::Tasks::Task;
using InjectionPtr = std::shared_ptr<Core::Interface::UI::IUIModuleInjection>;

// Both services are optional: a missing one leaves a null pointer, and the code that uses it then
// does nothing.
void HUD::Inject(Engine::Container::Injector& injector) {
    _dispatcher = injector.TryGet<Core::Events::EventDispatcher>();
    _quitManager = injector.TryGet<Core::Interface::Quit::IQuitManager>();
}

Task<> HUD::InjectWidget(InjectionPtr injection) {
    auto self = SharedFromThis<HUD>();
    auto injector = self->ModuleInjector();
    if (!injector || !injection) co_return;
    co_await injector->Inject(std::move(injection));
}

// Takes the list by value so that the coroutine owns it. Completes when the injections have all
// finished; null entries finish at once.
Task<> HUD::InjectWidgets(std::vector<InjectionPtr> list) {
    auto self = SharedFromThis<HUD>();
    std::vector<Task<>> tasks;
    tasks.reserve(list.size());
    for (auto& injection : list) tasks.push_back(self->InjectWidget(injection));
    co_await Engine::Tasks::WhenAll(std::move(tasks));
}

void HUD::RejectWidget(const InjectionPtr& injection) {
    auto injector = ModuleInjector();
    if (injector && injection) injector->Reject(injection);
}

void HUD::RejectWidgets(const std::vector<InjectionPtr>& list) {
    for (const auto& injection : list) RejectWidget(injection);
}

void HUD::OnBackButton() {
    auto quit = _quitManager;
    if (!quit) return;
    // typeid on the dereferenced object gives the runtime class, so a subclass passes its own
    // name. The task is not awaited, as this handler returns nothing.
    quit->Show(Core::Events::SimpleTypeName(typeid(*this))).Forget();
}

void HUD::Dispatch(const char* type) const {
    if (auto dispatcher = _dispatcher) dispatcher->Dispatch(HUDEvent(type));
}

void HUD::SetInteractable(bool on) const {
    if (auto group = CanvasGroup()) group->SetInteractable(on);
}

Task<> HUD::ShowInitiation(CancellationToken token) {
    auto self = SharedFromThis<HUD>();
    if (auto events = EventSystemContainer::Instance())
        events->RegisterBackButtonListener(std::static_pointer_cast<IBackButtonListener>(self));
    // Announced before the modules are initialised, so listeners cannot count on module data yet.
    self->Dispatch(HUDEvent::SHOW_INITIATION);
    // The HUD's own object is still inactive here: what counts is whether each component is
    // enabled on an object that is active below the HUD.
    std::vector<Task<>> tasks;
    const auto* root = &self->Owner();
    auto activeBelowRoot = [root](const Engine::Scene::GameObject* object) {
        // Stops before testing the root itself. For root > panel > icon with the panel switched
        // off, the icon passes, the panel fails and the icon's components are skipped.
        for (; object && object != root; object = object->Parent().get())
            if (!object->ActiveSelf()) return false;
        return true;
    };
    for (auto& component : self->GetComponentsInChildren<Engine::Scene::Component>(true)) {
        if (!component->Enabled() || !activeBelowRoot(&component->Owner())) continue;
        if (auto module = std::dynamic_pointer_cast<Core::Interface::UI::IUIModuleInitializable>(component))
            tasks.push_back(module->Initialize(token));
    }
    // The initiation phase lasts until the slowest module is ready.
    co_await Engine::Tasks::WhenAll(std::move(tasks));
}

Task<> HUD::ShowCompletion(CancellationToken token) {
    auto self = SharedFromThis<HUD>();
    self->SetInteractable(false);
    if (auto animator = self->_animator.lock()) co_await animator->Show(token);
    self->SetInteractable(true);
    // Sent after input is back on, so a listener finds the HUD usable.
    self->Dispatch(HUDEvent::SHOW_COMPLETION);
}

Task<> HUD::HideInitiation(CancellationToken token) {
    auto self = SharedFromThis<HUD>();
    self->Dispatch(HUDEvent::HIDE_INITIATION);
    self->SetInteractable(false);
    if (auto animator = self->_animator.lock()) co_await animator->Hide(token);
    self->SetInteractable(true);
}

// Not a coroutine: the listener is removed and the event sent before the call returns an already
// completed task.
Task<> HUD::HideCompletion(CancellationToken) {
    if (auto events = EventSystemContainer::Instance())
        events->UnregisterBackButtonListener(SharedFromThis<HUD>());
    Dispatch(HUDEvent::HIDE_COMPLETION);
    return Engine::Tasks::CompletedTask();
}

}  // namespace Core::UI
