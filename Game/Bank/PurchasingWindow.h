#pragma once

#include <memory>

#include "Core/Purchasing/IPurchasingWindow.h"
#include "Engine/Container/IInjectable.h"

namespace Core::UI {
class WindowManager;
}

namespace Game::Bank {

// The blocking purchasing window: the kit's timeout screen with the purchase texts, shown
// at once over everything; the player may leave it after 30 seconds.
class PurchasingWindow : public Core::Purchasing::IPurchasingWindow, public Engine::Container::IInjectable {
public:
    static constexpr const char* AwaitKey = "bank.purchasing";
    static constexpr const char* AbortKey = "bank.purchasing_abort";

    void Inject(Engine::Container::Injector& injector) override;
    void Set(std::shared_ptr<Core::UI::WindowManager> windows) { _windows = std::move(windows); }

    std::shared_ptr<Core::Interface::UI::ITimeoutLifecycle> Open() override;

private:
    std::shared_ptr<Core::UI::WindowManager> _windows;
};

}  // namespace Game::Bank
