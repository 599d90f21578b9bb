#pragma once

#include <memory>

#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/UI/Base/UIComponent.h"
#include "Engine/Tasks/CancellationTokenSource.h"

namespace Core::UI {

class OverlayEvent;
class UIModuleInjector;

// The view on the overlay layer into which any feature puts a module by event
// ("OverlayEvent.INJECT", "OverlayEvent.REJECT") without knowing the view.
class Overlay : public UIComponent<>, public Core::Events::HandlesEvents<Overlay> {
public:
    static void DeclareHandlers(Core::Events::HandlerTable<Overlay>& t);

    void SetInjector(const std::shared_ptr<UIModuleInjector>& injector) { _injector = injector; }
    void OnInject(const OverlayEvent& event);
    void OnReject(const OverlayEvent& event);

protected:
    void OnDestroy() override;

private:
    // In the overlay's own tree.
    std::weak_ptr<UIModuleInjector> _injector;
    std::shared_ptr<Engine::Tasks::CancellationTokenSource> _destroy =
        std::make_shared<Engine::Tasks::CancellationTokenSource>();
};

}  // namespace Core::UI
