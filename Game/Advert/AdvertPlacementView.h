#pragma once

#include <memory>

#include "Core/Interface/Advert/AdvertStatus.h"
#include "Core/Interface/Advert/IAdvertPlacement.h"
#include "Engine/Runtime/Signal.h"
#include "Engine/Scene/Component.h"

namespace Game::Advert {

// Binds an advert button to a placement and keeps its status: refreshed when the view is
// enabled, on Initialize, and each time its countdown ends (every RefreshSeconds of
// unscaled time while enabled), so an ad that loads later makes the button ready. Without
// a placement the status is Unready. OnStatusChanged reports each change.
class AdvertPlacementView : public Engine::Scene::Component {
public:
    static constexpr double RefreshSeconds = 1.0;

    void Initialize(std::shared_ptr<Core::Interface::Advert::IAdvertPlacement> placement);
    const std::shared_ptr<Core::Interface::Advert::IAdvertPlacement>& Placement() const { return _placement; }
    Core::Interface::Advert::AdvertStatus Status() const { return _status; }
    // Reports the placement's offer as shown, with the view's status; nothing without a placement.
    void Display();
    void Refresh();

    Engine::Runtime::Signal<Core::Interface::Advert::AdvertStatus> OnStatusChanged;

    void OnEnable() override;
    void Update() override;

private:
    std::shared_ptr<Core::Interface::Advert::IAdvertPlacement> _placement;
    Core::Interface::Advert::AdvertStatus _status = Core::Interface::Advert::AdvertStatus::Unready;
    double _countdown = RefreshSeconds;
};

}  // namespace Game::Advert
