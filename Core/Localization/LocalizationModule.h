#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Interface/Localization/ILocalizable.h"
#include "Core/Interface/Localization/ILocalizationManager.h"
#include "Core/Interface/Localization/LocalizationText.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Runtime/Signal.h"
#include "Engine/Scene/Component.h"

namespace Engine::UI {
class Text;
}

namespace Core::Localization {

// Binds one text label of a view to a localization key and its parameters; the label is
// localized when the component is injected and again whenever the tables change. Without
// a bound manager the label keeps the text its view was built with.
class LocalizationModule final : public Engine::Scene::Component,
                                 public Engine::Container::IInjectable,
                                 public Core::Interface::Localization::ILocalizable {
public:
    void Inject(Engine::Container::Injector& injector) override;
    // The same by hand (views built outside a container).
    void SetLocalizationManager(std::shared_ptr<Core::Interface::Localization::ILocalizationManager> manager);

    // The label; a module without one takes the text label of its own object. Held weakly: it
    // sits on this object or in its tree, which a strong hold would keep in memory (an object that
    // never became active gets no OnDestroy to let go).
    void SetTarget(const std::shared_ptr<Engine::UI::Text>& target) { _target = target; }
    std::shared_ptr<Engine::UI::Text> Target() const { return _target.lock(); }
    // The key as configured in the view (no localization yet).
    void SetKey(std::string key) { _key = std::move(key); }
    const std::string& Key() const { return _key; }
    const std::vector<Core::Interface::Localization::LocalizationParameter>& Parameters() const {
        return _parameters;
    }

    void UpdateKey(std::string key,
                   std::vector<Core::Interface::Localization::LocalizationParameter> parameters = {});
    void UpdateKey(const Core::Interface::Localization::LocalizationText& text);
    void UpdateParameters(std::vector<Core::Interface::Localization::LocalizationParameter> parameters);
    // A plain text; the key is cleared, so later localizations leave the label alone.
    void UpdateText(std::string text);
    void Localize() override;

    // After every localization of the label.
    Engine::Runtime::Signal<> Localized;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The label, looked up on this object when none is set or it is gone.
    std::shared_ptr<Engine::UI::Text> FindTarget();

    std::shared_ptr<Core::Interface::Localization::ILocalizationManager> _manager;
    std::weak_ptr<Engine::UI::Text> _target;
    std::string _key;
    std::vector<Core::Interface::Localization::LocalizationParameter> _parameters;
};

}  // namespace Core::Localization
