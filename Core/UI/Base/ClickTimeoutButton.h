#pragma once

#include <limits>

#include "Engine/UI/Button.h"

namespace Core::UI {

// A button that ignores clicks for half a second of real time after an accepted one, so a
// double tap does not run its action twice. Runs during pause (unscaled time).
class ClickTimeoutButton : public Engine::UI::Button {
public:
    static constexpr double CLICK_TIMEOUT = 0.5;

    void OnPointerClick(Engine::UI::PointerEventData& data) override;
    void OnSubmit() override;
    // The gate for callers that handle clicks themselves; an accepted click arms it.
    bool TryHandleClick();

private:
    double _nextClickTime = -std::numeric_limits<double>::infinity();
};

}  // namespace Core::UI
