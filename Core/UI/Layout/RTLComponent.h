#pragma once

#include <memory>

#include "Core/Interface/Localization/ILocalizable.h"
#include "Core/Interface/Localization/ILocalizationManager.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Scene/Component.h"

namespace Core::UI {

// A view part that follows the reading direction: it registers as a localizable when the
// manager is injected and validates itself only when the direction changes (Arabic is the
// one right-to-left locale).
class RTLComponent : public Engine::Scene::Component,
                     public Engine::Container::IInjectable,
                     public Core::Interface::Localization::ILocalizable {
public:
    void Inject(Engine::Container::Injector& injector) override;
    // The same by hand (views built outside a container).
    void SetLocalizationManager(std::shared_ptr<Core::Interface::Localization::ILocalizationManager> manager);
    void Localize() override;
    bool IsRightToLeft() const { return _rtl; }

protected:
    virtual void Validate(bool rtl) = 0;
    void OnDestroy() override;

private:
    std::shared_ptr<Core::Interface::Localization::ILocalizationManager> _manager;
    bool _rtl = false;
};

}  // namespace Core::UI
