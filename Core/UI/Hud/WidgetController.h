#pragma once

#include <memory>
#include <vector>

#include "Core/UI/Hud/IWidgetController.h"
#include "Core/UI/Hud/IWidgetSettings.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Scene/Component.h"

namespace Core::UI {

class WidgetManager;

// On a window: while its object is enabled, the HUD widgets take the states of its settings
// (the first entry of a widget's id, compared exactly); widgets it does not list keep theirs.
class WidgetController : public Engine::Scene::Component,
                         public IWidgetController,
                         public Engine::Container::IInjectable {
public:
    void Inject(Engine::Container::Injector& injector) override;

    void SetSettings(std::vector<std::shared_ptr<IWidgetSettings>> settings) {
        _settings = std::move(settings);
    }
    const std::vector<std::shared_ptr<IWidgetSettings>>& Settings() const { return _settings; }

    void UpdateWidget(Widget& widget) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<WidgetManager> _widgetManager;
    std::vector<std::shared_ptr<IWidgetSettings>> _settings;
    bool _registered = false;
};

}  // namespace Core::UI
