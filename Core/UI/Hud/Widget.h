#pragma once

#include <memory>
#include <string>

#include "Core/UI/Base/UIBase.h"
#include "Core/UI/Hud/WidgetState.h"

namespace Core::UI {

class WidgetManager;

// A HUD element by id whose state the widget manager sets: it registers under its id while
// its object is enabled. Subclasses present a new state in OnUpdateState; a widget that is
// not active in the hierarchy only stores it and presents it when it shows again.
class Widget : public UIBase {
public:
    void Inject(Engine::Container::Injector& injector) override;

    virtual std::string ID() const = 0;
    WidgetState State() const { return _state; }
    void UpdateState(WidgetState state, bool instant);

protected:
    virtual void OnUpdateState(bool /*instant*/) {}

    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<WidgetManager> _widgetManager;
    // The id registered at enable, so that a later id change cannot unregister another's.
    std::string _registeredID;
    WidgetState _state = WidgetState::BackgroundFull;
};

}  // namespace Core::UI
