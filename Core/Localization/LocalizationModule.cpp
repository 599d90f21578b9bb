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
    if (_manager) _manager->RemoveLocalizable(self);
    _manager = std::move(manager);
    if (_manager) _manager->AddLocalizable(self);
    Localize();
}

void LocalizationModule::Awake() {
    if (!_target) _target = GetComponent<Engine::UI::Text>();
}

void LocalizationModule::OnDestroy() {
    if (auto manager = std::move(_manager)) manager->RemoveLocalizable(SharedFromThis<LocalizationModule>());
    // A label on this very object holds the object, which holds this module: let go.
    _target.reset();
}

void LocalizationModule::UpdateKey(std::string key, std::vector<LocalizationParameter> parameters) {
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
    if (!_target) _target = GetComponent<Engine::UI::Text>();
    if (Engine::Scene::IsAlive(_target.get())) _target->SetText(std::move(text));
}

void LocalizationModule::Localize() {
    if (_key.empty() || !_manager) return;
    if (!_target) _target = GetComponent<Engine::UI::Text>();
    if (!Engine::Scene::IsAlive(_target.get())) return;
    // The manager may call back into other views; hold this one while it runs.
    auto self = SharedFromThis<LocalizationModule>();
    auto manager = _manager;
    _target->SetText(manager->Localize(_key, _parameters));
    Localized.Invoke();
}

}  // namespace Core::Localization
