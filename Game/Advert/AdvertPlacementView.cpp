/*
 * Keeps an advert placement's status by polling: Update counts unscaled time down, and Refresh
 * restarts the countdown, asks the placement and signals only a changed status. Initialize and
 * OnEnable go through the same Refresh.
 */
#include "Game/Advert/AdvertPlacementView.h"

#include <utility>

#include "Engine/Runtime/Time.h"

namespace Game::Advert {

using Core::Interface::Advert::AdvertStatus;

void AdvertPlacementView::Initialize(std::shared_ptr<Core::Interface::Advert::IAdvertPlacement> placement) {
    _placement = std::move(placement);
    Refresh();
}

void AdvertPlacementView::Display() {
    // Held across the call: a display handler may re-initialise the view.
    auto placement = _placement;
    if (placement) placement->Display(_status);
}

void AdvertPlacementView::Refresh() {
    _countdown = RefreshSeconds;
    AdvertStatus status = AdvertStatus::Unready;
    if (_placement) _placement->IsReady(status);
    if (status == _status) return;
    // Stored before the signal, so a handler that reads Status() or calls Display() gets the new
    // value.
    _status = status;
    OnStatusChanged.Invoke(status);
}

void AdvertPlacementView::OnEnable() {
    Refresh();
}

void AdvertPlacementView::Update() {
    _countdown -= Engine::Runtime::Time::UnscaledDeltaTime();
    if (_countdown <= 0.0) Refresh();
}

}  // namespace Game::Advert
