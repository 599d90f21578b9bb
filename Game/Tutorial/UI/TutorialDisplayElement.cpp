/*
 * Links one screen element to the tutorial display manager, which decides whether the element is
 * seen. Injection registers it, destruction unregisters it, and in between the manager calls
 * SetVisible, which switches the target object on or off.
 */
#include "Game/Tutorial/UI/TutorialDisplayElement.h"

#include "Core/Events/TypeNames.h"
#include "Engine/Container/Injector.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Tutorial/UI/TutorialDisplayManager.h"

namespace Game::Tutorial::UI {

void TutorialDisplayElement::Inject(Engine::Container::Injector& injector) {
    auto manager = injector.TryGet<TutorialDisplayManager>();
    auto self = std::static_pointer_cast<ITutorialDisplayElement>(SharedFromThis<TutorialDisplayElement>());
    // The pool injects a reused view on every spawn: one registration per manager.
    if (_displayManager && _displayManager->IsRegistered(self)) {
        // RegisterElement throws for an element it already has, so injection with the same manager
        // stops here. With another manager, or none, the old registration is removed first.
        if (_displayManager == manager) return;
        _displayManager->UnregisterElement(self);
    }
    _displayManager = std::move(manager);
    if (_displayManager) _displayManager->RegisterElement(self);
}

std::shared_ptr<Engine::Scene::GameObject> TutorialDisplayElement::Target() const {
    // A target that was set but has since died gives null, not the element's own object, so
    // SetVisible then does nothing instead of hiding the wrong object.
    if (!_targetSet) return GetGameObject();
    auto target = _target.lock();
    return Engine::Scene::IsAlive(target) ? target : nullptr;
}

void TutorialDisplayElement::SetVisible(bool visible) {
    if (auto target = Target(); Engine::Scene::IsAlive(target)) target->SetActive(visible);
}

std::string TutorialDisplayElement::ToString() const {
    auto object = GetGameObject();
    return (object ? object->Name() : std::string("null")) + " (" + Core::Events::TypeName(typeid(*this)) +
           ")";
}

// Moving the pointer out first leaves the member empty, so a second call would do nothing.
void TutorialDisplayElement::OnDestroy() {
    if (auto manager = std::move(_displayManager))
        manager->UnregisterElement(
            std::static_pointer_cast<ITutorialDisplayElement>(SharedFromThis<TutorialDisplayElement>()));
}

}  // namespace Game::Tutorial::UI
