#pragma once

#include <memory>

#include "Core/Interface/UI/ITimeoutLifecycle.h"

namespace Core::Purchasing {

// The blocking window shown while a purchase runs; the player may leave it after its
// timeout (its lifecycle's token is then cancelled). Null when no window can be shown.
class IPurchasingWindow {
public:
    static constexpr int TimeoutSeconds = 30;

    virtual ~IPurchasingWindow() = default;
    virtual std::shared_ptr<Core::Interface::UI::ITimeoutLifecycle> Open() = 0;
};

}  // namespace Core::Purchasing
