/*
 * Keeps one label showing the text of its key. Binding a manager, a new key or new parameters each
 * lead to Localize, which the manager also calls when its tables change. Localize does nothing
 * unless a key, a manager and a living label are all present.
 */
#include "Core/Localization/LocalizationModule.h"

#include "Engine/Container/Injector.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Text.h"

namespace Core::Localization {

using Core::Interface::Localization::ILocalizationManager;
using Core::Interface::Localization::LocalizationParameter;

void LocalizationModule::Inject(Engine::Container::Injector& injector) {
    SetLocalizationManager(injector.TryGet<ILocalizationManager>());
}

void LocalizationModule::SetLocalizationManager(std::shared_ptr<ILocalizationManager> manager) {
    if (_manager == manager) return;
    auto self = SharedFromThis<LocalizationModule>();
    // Leaves the old manager first, or both would go on localizing this label. AddLocalizable does
    // not localize the newcomer, so the Localize call at the end fills the label.
    if (_manager) _manager->RemoveLocalizable(self);
    _manager = std::move(manager);
    if (_manager) _manager->AddLocalizable(self);
    Localize();
}

void LocalizationModule::Awake() {
    FindTarget();
}

void LocalizationModule::OnDestroy() {
    // Moving the pointer out leaves _manager null, so a later Localize returns early.
    if (auto manager = std::move(_manager)) manager->RemoveLocalizable(SharedFromThis<LocalizationModule>());
}

std::shared_ptr<Engine::UI::Text> LocalizationModule::FindTarget() {
    auto target = _target.lock();
    if (!target) {
        target = GetComponent<Engine::UI::Text>();
        _target = target;
    }
    return target;
}

void LocalizationModule::UpdateKey(std::string key, std::vector<LocalizationParameter> parameters) {
    // Stored first, so the one Localize call in UpdateParameters sees the new key together with
    // its parameters.
    _key = std::move(key);
    UpdateParameters(std::move(parameters));
}

void LocalizationModule::UpdateKey(const Core::Interface::Localization::LocalizationText& text) {
    UpdateKey(text.Key(), text.Parameters());
}

void LocalizationModule::UpdateParameters(std::vector<LocalizationParameter> parameters) {
    _parameters = std::move(parameters);
    Localize();
}

void LocalizationModule::UpdateText(std::string text) {
    _key.clear();
    if (auto target = FindTarget(); Engine::Scene::IsAlive(target)) target->SetText(std::move(text));
}

void LocalizationModule::Localize() {
    if (_key.empty() || !_manager) return;
    const auto target = FindTarget();
    if (!Engine::Scene::IsAlive(target)) return;
    // The manager may call back into other views; hold this one while it runs.
    auto self = SharedFromThis<LocalizationModule>();
    auto manager = _manager;
    target->SetText(manager->Localize(_key, _parameters));
    // Not raised on the early returns above, when the label was left as it was.
    Localized.Invoke();
}

}  // namespace Core::Localization
